#pragma once

// Registers the component types the panel templates name: the engine's UI types, the widgets
// and the camera marker. Start-up and tests call it before templates are instantiated;
// calling it again changes nothing.
void RegisterPanelComponentTypes();
