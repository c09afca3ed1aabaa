/*
 * Defines the shared static hooks, which start empty, and two wrappers that check their hook
 * before calling it.
 */
#include "ui/widgets/WidgetServices.h"

#include "engine/Log.h"
#include "engine/assets/Instantiate.h"
#include "ui/widgets/RegisterWidgetTypes.h"

std::function<void(int)> WidgetServices::playButtonSound;
std::function<void(engine::Image*, const std::string&, bool)> WidgetServices::attachImage;
std::function<bool(engine::GameObject&, const std::string&)> WidgetServices::applyCachedMaterial;
std::function<engine::GameObject*(engine::GameObject&)> WidgetServices::instantiate;

void WidgetServices::PlayButtonSound(int music)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (playButtonSound) playButtonSound(music);
}

engine::GameObject* WidgetServices::Instantiate(engine::GameObject& original)
{
    // A null from the hook is returned as is, without trying the fallback.
    if (instantiate) return instantiate(original);
    RegisterWidgetTypes();
    try {
        return engine::Instantiate(original);
    } catch (const engine::AssetError& e) {
        // Only AssetError becomes a null result; other exceptions reach the caller.
        engine::LogErrorF("copy of \"{}\" failed: {}", original.Name(), e.what());
        return nullptr;
    }
}
