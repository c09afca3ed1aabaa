/*
 * Fills the popup for one reached achievement, plays its effect and sound, and closes the panel
 * through the GUI manager. Awake binds the widgets and gives the effect a callback that closes the
 * panel; OnShow fills the texts and icon before it starts the effect. OnHide stops the effect and
 * runs the caller's closedFunc, so the follow-up hangs on hiding, not on the effect.
 */
#include "cars/UIAchievementCompleteController.h"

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

const std::array<BoundPath, 4>& UIAchievementCompleteController::Paths()
{
    static const std::array<BoundPath, 4> paths = {{
        {"Anchor/labTitle", HasComponent<engine::Text>},
        {"Anchor/labDesc", HasComponent<engine::Text>},
        {"Anchor/imageIcon", HasComponent<engine::Image>},
        {"Anchor/spine", AnyObject},
    }};
    return paths;
}

void UIAchievementCompleteController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    labTitle = progression::Child<engine::Text>(root, p[0].path);
    labDesc = progression::Child<engine::Text>(root, p[1].path);
    imageIcon = progression::Child<engine::Image>(root, p[2].path);
    effect.Bind(this, progression::ChildObject(root, p[3].path), [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
}

void UIAchievementCompleteController::OnShow(GameApplication* g, std::shared_ptr<UIAchievementCompleteData> data)
{
    game = g;
    _data = std::move(data);
    effect.Hide();
    if (_data && _data->data) {
        const auto& row = *_data->data;
        UITools::setLabelText(labDesc, row.GetDesc());
        AtlasManager::GetInstance().AttachImage(imageIcon, row.Icon, true);
        UITools::setLabelText(labTitle, progression::Text(row.ShowText));
    }
    // Sound and effect don't depend on the row: with no data the former texts stay, but both still
    // play.
    if (const auto& constants = ConstValueDataProvider::GetInstance()._BaseConfig) {
        MusicManager::GetInstance()->PlaySoundEffect(constants->Sound_chengjiu_task_succ, 0.0f, false, 0.5f);
    }
    effect.Play(g);
}

void UIAchievementCompleteController::OnHide()
{
    effect.Stop();
    if (_data && _data->closedFunc) {
        // The callback is copied out and cleared before it runs, so one that leads back into
        // OnHide finds nothing left to call.
        auto closed = _data->closedFunc;
        _data->closedFunc = nullptr;
        closed();
    }
}
