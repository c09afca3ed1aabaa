#pragma once

// Registers the screens' own component types that templates name (the loading screen of
// the start scene, the top bar inside its hosts). Safe to call more than once.
void RegisterScreenTypes();
