/*
 * Runs a short popup for a finished task. Awake binds the effect with a callback that closes the
 * panel; OnShow fills in the texts and pictures, plays a sound and starts the effect; OnHide stops
 * it and then runs the caller's closedFunc. That order lets the caller continue once the effect
 * has stopped.
 */
#include "cars/UITaskCompleteController.h"

#include "app/AtlasManager.h"
#include "app/GameApplication.h"
#include "app/MusicManager.h"
#include "cars/ProgressionScreens.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 5>& UITaskCompleteController::Paths()
{
    static const std::array<BoundPath, 5> paths = {{
        {"Anchor/labTitle", HasComponent<engine::Text>},
        {"Anchor/labName", HasComponent<engine::Text>},
        {"Anchor/imageIcon", HasComponent<engine::Image>},
        {"Anchor/imageBg", HasComponent<engine::Image>},
        {"Anchor/spine", AnyObject},
    }};
    return paths;
}

void UITaskCompleteController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    labTitle = progression::Child<engine::Text>(root, p[0].path);
    labName = progression::Child<engine::Text>(root, p[1].path);
    imageIcon = progression::Child<engine::Image>(root, p[2].path);
    imageBg = progression::Child<engine::Image>(root, p[3].path);
    // The callback reads game when it runs, not when it is bound, because game is first set in
    // OnShow, after Awake.
    effect.Bind(this, progression::ChildObject(root, p[4].path), [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
}

void UITaskCompleteController::OnShow(GameApplication* g, std::shared_ptr<UITaskCompleteData> data)
{
    game = g;
    _data = std::move(data);
    // Hidden before the content changes, so a reused panel does not show the previous effect over
    // the new task; Play starts it again at the end.
    effect.Hide();
    if (_data && _data->data) {
        const auto& row = *_data->data;
        // Belong 1 is a daily task; another value takes the weekly text, colour and background.
        const bool daily = row.Belong == 1;
        UITools::setLabelText(labTitle, progression::Text(daily ? "Txt_UITaskFnised_Day" : "Txt_UITaskFnised_Week"),
                              daily ? "53AEE3" : "60D27A");
        AtlasManager::GetInstance().AttachImage(imageBg, daily ? "quest_bot_finish_01" : "quest_bot_finish_02", false);
        UITools::setLabelText(labName, row.GetName());
        AtlasManager::GetInstance().AttachImage(imageIcon, row.Icon, false);
    }
    // Outside the block above, so sound and effect run even when no task row was given.
    if (const auto& constants = ConstValueDataProvider::GetInstance()._BaseConfig) {
        MusicManager::GetInstance()->PlaySoundEffect(constants->Sound_chengjiu_task_succ, 0.0f, false, 0.5f);
    }
    effect.Play(g);
}

void UITaskCompleteController::OnHide()
{
    effect.Stop();
    if (_data && _data->closedFunc) {
        auto closed = _data->closedFunc;
        // The member is cleared before the call and the local copy keeps the function alive. If
        // closed() leads to another hide, or shows this panel with new data, the same callback
        // does not run twice.
        _data->closedFunc = nullptr;
        closed();
    }
}
