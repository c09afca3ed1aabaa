#pragma once

// Fills the widget layer's service seams from the application's services: button sounds
// through the music manager, sprites by name through the atlas dictionary. Copies of
// scene objects keep the widget layer's own default. Start-up calls this once the root
// exists; calling it again installs the same bindings.
void InstallWidgetServices();
