/*
 * Places one gold button over its building and collects the gold on a tap. UIBuildingMoneyPanel
 * creates the item and calls SetData, which stores the building and converts its screen point into
 * the layer's space. OnClick then sends the collect request and shows the returned awards flying
 * from the button.
 */
#include "park/UIBuildingMoneyItem.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "park/UIBuildingMoneyPanel.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

void UIBuildingMoneyItem::Awake()
{
    if (!btnMoney) {
        btnMoney = GetComponent<engine::Button>();
    }
    // The flag keeps a repeated Awake from adding a second listener, which would send two requests
    // for one tap.
    if (btnMoney && !bound_) {
        bound_ = true;
        UITools::onAddClick(btnMoney.Get(), [this] { OnClick(); });
    }
}

void UIBuildingMoneyItem::SetData(GameApplication* g, std::shared_ptr<GDBuilding> building,
                                  const engine::Vector3& screenPoint, UIBuildingMoneyPanel* layer)
{
    game = g;
    buildInfo = std::move(building);
    parentScript = layer;
    if (!layer || !btnMoney) {
        return;
    }
    const engine::Vector2 p = layer->GetCurrMousePosition({screenPoint.x, screenPoint.y});
    // The button sits 100 units above the point: a local point of (20, 50) puts it at (20, 150).
    btnMoney->GetTransform()->SetLocalPosition({p.x, p.y + 100.0f, 0.0f});
}

void UIBuildingMoneyItem::OnClick()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player || !buildInfo) {
        return;
    }
    // The callbacks use these local copies, not the item, which may be destroyed before the answer
    // arrives.
    GameApplication* app = game;
    const engine::Vector3 from = btnMoney ? btnMoney->GetTransform()->Position() : GetTransform()->Position();
    player->RequestCollectBuildingGold(buildInfo->Id)
        .Then([app, from](const auto& resp) {
            if (!resp || !resp->Awards || !app->awardManager) {
                return;
            }
            AwardManager::Awards awards;
            for (const auto& [id, award] : *resp->Awards) {
                if (award) {
                    awards.push_back(award);
                }
            }
            app->awardManager->ShowAwards(awards, from);
        },
        [app](std::exception_ptr ex) {
            if (app->guiManager) {
                app->guiManager->CommonNetworkErrorHandler(ex);
            }
        });
}
