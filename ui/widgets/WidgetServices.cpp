#include "ui/widgets/WidgetServices.h"

std::function<void(int)> WidgetServices::playButtonSound;
std::function<void(engine::Image*, const std::string&, bool)> WidgetServices::attachImage;
std::function<bool(engine::GameObject&, const std::string&)> WidgetServices::applyCachedMaterial;
std::function<engine::GameObject*(engine::GameObject&)> WidgetServices::instantiate;

void WidgetServices::PlayButtonSound(int music)
{
    if (playButtonSound) playButtonSound(music);
}
