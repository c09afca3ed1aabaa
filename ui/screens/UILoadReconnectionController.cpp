/*
 * Runs a simulated bar that gains a fixed step on each Update, whatever real work is going on.
 * OnShow resets the value and picks the artwork for the saved language; Update then advances it,
 * draws it through ShowValue, and at the end closes the panel and runs the caller's continuation.
 */
#include "ui/screens/UILoadReconnectionController.h"

#include <cmath>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/TextFormat.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/LoadingBackground.h"
#include "ui/widgets/UITools.h"

void UILoadReconnectionController::OnShow(GameApplication* g, std::shared_ptr<UILoadReconnectionControllerData> d)
{
    game = g;
    data = std::move(d);
    progress = 0.0f;
    ShowValue(progress);
    auto* bg = UITools::GetImage(GetGameObject(), Paths[0]);
    auto* icon = UITools::GetImage(GetGameObject(), Paths[1]);
    LoadingBackground::Cover(bg, false);
    // Any stored language other than 1 counts as not English and is written back as 0.
    const bool english = PlayerPrefsManager::GetInstance().GetLanguage() == 1;
    PlayerPrefsManager::GetInstance().OnSaveLanguage(english ? 1 : 0);
    if (icon && (english ? spriteLogIconEnglish : spriteLogIcon)) icon->sprite = english ? spriteLogIconEnglish : spriteLogIcon;
    if (bg && (english ? spriteBgEnglish : spriteBg)) bg->sprite = english ? spriteBgEnglish : spriteBg;
}

void UILoadReconnectionController::Update()
{
    if (isLoadOver) {
        return;
    }
    // The 33rd step reaches about 0.99, so the last text drawn is 99%; the next Update closes the
    // panel.
    if (progress <= 0.96f) {
        progress += 0.03f;
    } else {
        // Set before closing, so a later Update returns early and the continuation cannot run
        // twice.
        isLoadOver = true;
        ClientTools::DebugLog("完成加载");
        // The local copy keeps the continuation alive even if closing the panel releases its
        // members.
        auto d = data;
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
        if (d && d->func) {
            d->func();
        }
        return;
    }
    ShowValue(progress);
}

void UILoadReconnectionController::ShowValue(float v)
{
    // Cut to whole percents; the small allowance keeps a sum of float steps that lands a
    // hair under a percent (0.03 x 33 = 0.98999953) on that percent.
    const int percent = static_cast<int>(std::floor(static_cast<double>(v) * 100.0 + 1e-4));
    v = static_cast<float>(percent) / 100.0f;
    UITools::setLabelText(UITools::GetText(GetGameObject(), Paths[2]),
                          TextFormat::Format("loading... {0}%", percent));
    UITools::setWidth(UITools::GetImage(GetGameObject(), Paths[3]), static_cast<int>(v * BarWidth));
}
