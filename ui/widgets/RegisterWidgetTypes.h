#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the game's widget and effect components (after the engine's own UI types,
// which they build on) with the component registry; calling it again does nothing more.
void RegisterWidgetTypes();
// The same into another registry (tests).
void RegisterWidgetTypes(engine::ComponentRegistry& registry);
