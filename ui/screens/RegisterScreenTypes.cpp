/*
 * Binds text names to C++ types in two separate tables: the component registry, for types that
 * templates refer to, and the panel manager, for screens opened by name. A caller such as the GM
 * panel pushes "UIConfirm" together with UIConfirmController, so name and type have to agree with
 * the pair listed here. Neither function calls the other, so start-up code needs both.
 */
#include "ui/screens/RegisterScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/UIRealNameController.h"
#include "ui/screens/UIAgreementController.h"
#include "ui/screens/UIAgeTipsController.h"
#include "ui/screens/UILoadReconnectionController.h"
#include "ui/screens/UIWaitController.h"
#include "ui/screens/UILoginController.h"
#include "ui/screens/UIGetMoneyExController.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UIMaskController.h"
#include "ui/screens/UITipsController.h"
#include "ui/screens/UIGameTipsController.h"
#include "ui/screens/UIGMController.h"
#include "ui/screens/UIReconnectController.h"
#include "ui/screens/UISetingController.h"
#include "ui/screens/IUIMainController.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/UIGuideController.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UITopBar.h"

void RegisterScreenTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<UITopBar>("UITopBar");
    // Each Field ties a text name to a member pointer. Renaming the member in C++ fails to compile
    // here, while a changed string still compiles, so the strings have to be kept equal to the
    // names used by the templates.
    r.Register<UILoadingController>("UILoadingController")
        .Field("Camera", &UILoadingController::Camera)
        .Field("spriteLogIcon", &UILoadingController::spriteLogIcon)
        .Field("spriteLogIconEnglish", &UILoadingController::spriteLogIconEnglish)
        .Field("spriteBg", &UILoadingController::spriteBg)
        .Field("spriteBgEnglish", &UILoadingController::spriteBgEnglish);
}

void RegisterSystemScreens()
{
    GUIManager::RegisterScreen<UIRealNameController>("UIRealName");
    GUIManager::RegisterScreen<UIAgreementController>("UIAgreement");
    GUIManager::RegisterScreen<UIAgeTipsController>("UIAgeTips");
    GUIManager::RegisterScreen<UILoadReconnectionController>("UILoadReconnection");
    GUIManager::RegisterScreen<UIWaitController>("UIWait");
    GUIManager::RegisterScreen<UILoginController>("UILogin");
    GUIManager::RegisterScreen<UIGetMoneyExController>("UIGetMoneyEx");
    GUIManager::RegisterScreen<UIConfirmController>("UIConfirm");
    GUIManager::RegisterScreen<UIMaskController>("UIMask");
    GUIManager::RegisterScreen<UITipsController>("UITips");
    GUIManager::RegisterScreen<UIGameTipsController>("UIGameTips");
    GUIManager::RegisterScreen<UIGMController>("UIGM");
    GUIManager::RegisterScreen<UIReconnectController>("UIReconnect");
    GUIManager::RegisterScreen<UISetingController>("UISeting");
    // IUIGuide and UIGuide are two classes under two names that differ by one letter; swapping
    // them would still compile.
    GUIManager::RegisterScreen<IUIMainController>("IUIMain");
    GUIManager::RegisterScreen<IUIGuideController>("IUIGuide");
    GUIManager::RegisterScreen<UIGuideController>("UIGuide");
}
