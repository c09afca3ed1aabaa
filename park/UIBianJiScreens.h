#pragma once

// Registers the park editor's component types (the editor, the validation drive, their
// dialogs and widgets). Safe to call more than once.
void RegisterParkEditorTypes();
