/*
 * Shows start-up progress with a bar that moves at its own pace and then holds near the end until
 * enough "End" events have been counted. LoadingManager reports through OnLoading, which only
 * counts; FixedUpdate compares the count, reveals the enter button and starts the entry chain. The
 * same chain runs again on a press of that button or on a reconnect event. It ends in
 * OpenMainMenu, which destroys this screen through the shared instance pointer.
 */
#include "ui/screens/UILoadingController.h"

#include <cmath>
#include <string>

#include "app/CommonEnum.h"
#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/StringDefine.h"
#include "data/config/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/MainCameraController.h"
#include "ui/screens/IUIMainController.h"
#include "ui/screens/LoadingBackground.h"
#include "ui/screens/UIAgeTipsController.h"
#include "ui/screens/UIAgreementController.h"
#include "ui/screens/UIRealNameController.h"
#include "ui/widgets/UITools.h"

UILoadingController* UILoadingController::instance = nullptr;

UILoadingController::UILoadingController()
{
    instance = this;
    // The callback captures this, so the destructor has to remove it by the same token.
    token_ = LoadingManager::GetInstance().AddChangeFunc([this](int kind, const std::any& payload) { OnLoading(kind, payload); });
}

UILoadingController::~UILoadingController()
{
    LoadingManager::GetInstance().RemoveChangeFunc(token_);
    // A newer screen may have taken over the pointer already; only the current owner clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

// Prefers the application held by the camera's follower and falls back to the global instance when
// the camera, the follower or its game is not set.
GameApplication* UILoadingController::Game() const
{
    if (engine::GameObject* camera = Camera.Get()) {
        if (auto* follower = camera->GetComponent<MainCameraController>(); follower && follower->game) {
            return follower->game;
        }
    }
    return GameApplication::Instance();
}

bool UILoadingController::EnterShown() const
{
    engine::Button* enter = UITools::GetButton(GetGameObject(), Paths[4]);
    return enter && enter->GetGameObject()->ActiveSelf();
}

void UILoadingController::Awake()
{
    mAllNum = LoadingManager::Count;
    engine::GameObject* root = GetGameObject();
    UITools::onAddClick(UITools::GetButton(root, Paths[4]), [this] { RunEntryChain(); });
    UITools::onAddClick(UITools::GetButton(root, Paths[5]), [this] {
        GameApplication* game = Game();
        if (game && game->guiManager) {
            game->guiManager->PushPanel<UIAgeTipsController>("UIAgeTips");
        }
    });
    // Hidden until loading is done, because ShowValue reads this button's active state as the sign
    // to show the enter text.
    UITools::SetActive(UITools::GetButton(root, Paths[4]), false);
}

void UILoadingController::Start()
{
    engine::GameObject* root = GetGameObject();
    auto* bg = UITools::GetImage(root, Paths[0]);
    auto* icon = UITools::GetImage(root, Paths[1]);
    const bool english = GameDataManager::GetInstance().LanguageUIType == CommonEnum::LanguageUIType::English;
    PlayerPrefsManager::GetInstance().OnSaveLanguage(english ? 1 : 0);
    // A sprite that was not assigned leaves the picture already on the image.
    if (icon && (english ? spriteLogIconEnglish : spriteLogIcon)) {
        icon->sprite = english ? spriteLogIconEnglish : spriteLogIcon;
        icon->SetNativeSize();
    }
    if (bg && (english ? spriteBgEnglish : spriteBg)) {
        bg->sprite = english ? spriteBgEnglish : spriteBg;
    }
    progress = 0.0f;
    ShowValue(progress);
    mLoadedNum = 0;
    LoadingBackground::Cover(bg, true);
}

void UILoadingController::FixedUpdate()
{
    // Steps of 0.0035 pass 0.99 after 283 ticks (283 x 0.0035 = 0.9905). From then on the bar
    // stands at 99% until the event count matches.
    if (progress <= 0.99f) {
        progress += 0.0035f;
    } else if (mLoadedNum == mAllNum) {
        // Moves the count off mAllNum, so this branch does not start the entry chain again on the
        // next tick.
        mLoadedNum = 6;
        // During a package download the bar keeps its 99% width, but the enter button still
        // appears.
        if (!downloadingApk) {
            progress = 1.0f;
        }
        UITools::SetActive(UITools::GetButton(GetGameObject(), Paths[4]), true);
        RunEntryChain();
    }
    ShowValue(progress);
}

void UILoadingController::ShowValue(float v)
{
    // Cut to whole percents; the small allowance keeps a sum of float steps that lands a
    // hair under a percent (0.03 x 33 = 0.98999953) on that percent.
    const int percent = static_cast<int>(std::floor(static_cast<double>(v) * 100.0 + 1e-4));
    v = static_cast<float>(percent) / 100.0f;
    auto* text = UITools::GetText(GetGameObject(), Paths[2]);
    if (EnterShown()) {
        // Once the button is visible its text replaces the percentage, even if the bar is not
        // full.
        UITools::setLabelText(text, EnterText);
    } else if (v != 1.0f) {
        // The exact comparison holds because v was rebuilt from a whole percent: 100 / 100.0f is
        // exactly 1.
        UITools::setLabelText(text, TextFormat::Format("loading... {0}%", percent));
    } else {
        UITools::SetActive(UITools::GetButton(GetGameObject(), Paths[4]), true);
        UITools::setLabelText(text, EnterText);
    }
    UITools::setWidth(UITools::GetImage(GetGameObject(), Paths[3]), static_cast<int>(v * BarWidth));
}

void UILoadingController::OnLoading(int kind, const std::any& payload)
{
    engine::GameObject* go = GetGameObject();
    // Without a game object the events are still counted, but no panel is opened. With one, an
    // inactive screen ignores them.
    const bool standalone = go == nullptr;
    if (!standalone && !go->ActiveInHierarchy()) {
        return;
    }
    if (kind == LoadingManager::Recontent) {
        ++recontentCount_;
        if (!standalone) {
            RunEntryChain();
        }
        return;
    }
    // The pointer form of any_cast gives null for a payload that is not a std::string, so such
    // events are passed over without an exception.
    const auto* text = std::any_cast<std::string>(&payload);
    if (text && *text == StringDefine::End) {
        // This total is never reset and feeds AllLoaded, while mLoadedNum is overwritten by Start
        // and FixedUpdate.
        ++endCount_;
        ++mLoadedNum;
    }
}

void UILoadingController::OpenMainMenu(GameApplication* game)
{
    if (!game || !game->guiManager) {
        return;
    }
    // Goes through instance because this may run from a panel's continuation after the screen is
    // gone; the pointer is then null and only the menu is opened.
    if (instance && instance->GetGameObject()) {
        engine::Destroy(instance->GetGameObject());
    }
    GUIManager* gui = game->guiManager;
    gui->PushPanel(UIName::IUIMain);
}

// Picks the first step still open. With the name check passed it goes straight to the menu; with
// only the agreement accepted it opens the name check; with neither it opens the agreement, whose
// continuation leads to the name check and then to the menu.
void UILoadingController::RunEntryChain()
{
    GameApplication* game = Game();
    if (!game || !game->guiManager) {
        return;
    }
    GUIManager* gui = game->guiManager;
    auto& prefs = PlayerPrefsManager::GetInstance();
    if (prefs.IsPlayerNameIdCardSucc()) {
        OpenMainMenu(game);
        return;
    }
    // The continuations may outlive this screen: they hold the root, not the screen.
    auto openRealName = [game, gui] {
        auto data = std::make_shared<UIRealNameData>();
        data->func = [game] { OpenMainMenu(game); };
        gui->PushPanel<UIRealNameController>("UIRealName", data);
    };
    if (prefs.IsShowUIXiuYiSucc()) {
        openRealName();
        return;
    }
    auto data = std::make_shared<UIAgreementData>();
    data->isShowBtns = true;
    data->func = openRealName;
    gui->PushPanel<UIAgreementController>("UIAgreement", data);
}
