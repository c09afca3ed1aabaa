#pragma once

// Registers the custom-stage screens' components. Safe to call more than once.
void RegisterCustomStageTypes();
