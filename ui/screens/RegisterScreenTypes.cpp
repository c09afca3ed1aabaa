#include "ui/screens/RegisterScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UITopBar.h"

void RegisterScreenTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<UITopBar>("UITopBar");
    r.Register<UILoadingController>("UILoadingController")
        .Field("Camera", &UILoadingController::Camera)
        .Field("spriteLogIcon", &UILoadingController::spriteLogIcon)
        .Field("spriteLogIconEnglish", &UILoadingController::spriteLogIconEnglish)
        .Field("spriteBg", &UILoadingController::spriteBg)
        .Field("spriteBgEnglish", &UILoadingController::spriteBgEnglish);
}
