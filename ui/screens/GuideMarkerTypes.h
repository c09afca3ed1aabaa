#pragma once

// Registers the guide-target marker components with the template registry, so a screen's
// template can carry them.
void RegisterGuideMarkerTypes();
