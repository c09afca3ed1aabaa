#pragma once

// Registers the screens' own component types that templates name (the loading screen of
// the start scene, the top bar inside its hosts). Safe to call more than once.
void RegisterScreenTypes();

// Registers the system screens with the panel manager (the default panels, dialogs, start-up,
// account, settings and main-menu screens and the two tutorial overlays). Safe to call more
// than once.
void RegisterSystemScreens();
