#pragma once

// Registers the component types the panel templates name (rects, images, texts, buttons and
// the camera marker). Start-up and tests call it once before templates are instantiated;
// calling it again changes nothing.
void RegisterPanelComponentTypes();
