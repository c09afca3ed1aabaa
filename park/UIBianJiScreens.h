#pragma once

// Registers the park editor's component types (the editor, the validation drive, their
// dialogs and widgets) and installs their openers, so the hub and the race model open the
// real screens. Safe to call more than once.
void RegisterParkEditorTypes();
