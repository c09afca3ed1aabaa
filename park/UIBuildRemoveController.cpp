/*
 * Asks how to remove a building and carries the removal out. Both routes end in Remove: one button
 * calls it directly, the other plays an advert and gets there through OnAdResult if the advert
 * finished. Remove sends the hide event, requests the destruction from the server and, once
 * answered, shows the refund, closes the dialog and announces the freed slot. Advert and request
 * both finish later, so their callbacks hold a Ref to the dialog and check it before use.
 */
#include "park/UIBuildRemoveController.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemNumData.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "park/BuildingMoneyPanelEventData.h"
#include "park/BuildingScreenTools.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr BuildingScreenTools::BuildingHead Head{"Anchor/constructionData/build/name", "Anchor/constructionData/build/lv",
                                                 "Anchor/constructionData/Icon"};
constexpr const char* Describe = "Anchor/lab_describe";
constexpr const char* RefundIcon = "Anchor/lab_describe/icon";
constexpr const char* BtnRefuse = "Anchor/btn_Refuse";
constexpr const char* BtnAccept = "Anchor/btn_Accept";
constexpr const char* BtnClosed = "Anchor/btn_closed";

}  // namespace

const std::vector<PanelPath>& UIBuildRemoveController::BoundPaths()
{
    static const std::vector<PanelPath> paths = BuildingScreenTools::BuildingPaths(Head, {
                                                                                           {Describe, "Text"},
                                                                                           {RefundIcon, "Image"},
                                                                                           {BtnRefuse, "Button"},
                                                                                           {BtnAccept, "Button"},
                                                                                           {BtnClosed, "Button"},
                                                                                       });
    return paths;
}

void UIBuildRemoveController::Awake()
{
    engine::GameObject* root = GetGameObject();
    if (auto* b = PanelChild<engine::Button>(root, BtnClosed)) {
        UITools::onAddClick(b, [this] { OnBtnClosedClick(); });
    }
    // Whatever its path suggests, btn_Refuse removes the building at once and merely skips the
    // advert. The button that leaves the building standing is btn_closed.
    if (auto* b = PanelChild<engine::Button>(root, BtnRefuse)) {
        UITools::onAddClick(b, [this] { OnBtnClick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnAccept)) {
        UITools::onAddClick(b, [this] { OnBtnAD(); });
    }
}

void UIBuildRemoveController::OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building)
{
    game = g;
    buildingInfo = std::move(building);
    auto row = buildingInfo ? buildingInfo->data() : nullptr;
    // Without a building or its config row there is nothing to describe, so the widgets keep their
    // content. The building is stored already, and the buttons still act on it.
    if (!row) {
        return;
    }
    engine::GameObject* root = GetGameObject();
    BuildingScreenTools::ShowBuilding(root, Head, *buildingInfo);
    // The spaces leave room for the currency icon before the amount.
    const std::string amount = "    " + std::to_string(buildingInfo->GetBackCost().num);
    // The amount is the argument of the configured text: a refund of 500 is passed in as four
    // spaces followed by "500".
    UITools::setLabelText(PanelChild<engine::Text>(root, Describe),
                          TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("UIBuildRemove_Desc"), amount));
}

void UIBuildRemoveController::OnBtnClosedClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UIBuildRemoveController::OnBtnClick() { Remove(); }

void UIBuildRemoveController::OnBtnAD()
{
    if (!game || !game->adManager) {
        return;
    }
    // The music stops before the advert starts and is resumed in the callback below, ahead of the
    // dialog check, so it comes back even if the dialog is gone by then.
    ClientTools::DoStopBgMusic();
    auto ad = game->adManager->PlayAdVideo(AdPlacement);
    if (game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    // The callback captures a Ref instead of this because the dialog may be destroyed while the
    // advert plays. In that case the result is dropped and nothing is removed.
    engine::Ref<UIBuildRemoveController> self(this);
    ad.Then([self](const AdVideoPlayResult& result) {
        ClientTools::DoPlayBgMusic();
        if (UIBuildRemoveController* dialog = self.Get()) {
            dialog->OnAdResult(result);
        }
    });
}

void UIBuildRemoveController::OnAdResult(AdVideoPlayResult result)
{
    switch (result) {
    case AdVideoPlayResult::Finished:
        Remove();
        break;
    case AdVideoPlayResult::Cancalled:
        BuildingScreenTools::Tip(game, "Txt_Tips_ad_1");
        break;
    case AdVideoPlayResult::Failed:
        BuildingScreenTools::Tip(game, "Txt_Tips_ad_2");
        break;
    // Other results neither remove the building nor show a tip.
    default:
        break;
    }
}

void UIBuildRemoveController::Remove()
{
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    if (!player || !buildingInfo) {
        return;
    }
    BuildingMoneyPanelEventData hide;
    hide.buildInfo = buildingInfo;
    hide.caoId = buildingInfo->Slot;
    // The type is read only if the building has its config data; otherwise 0 is sent, which
    // matches none of the named building types.
    hide.buildingType = buildingInfo->buildingData() ? static_cast<int>(buildingInfo->buildingType()) : 0;
    // On the shared-state hub: the gold bubble itself goes only when the removal is answered
    // (with the building's removal event), so a refused removal leaves it standing.
    GameDataManager::GetInstance().SendEvent(GameDataType::HideBuildingMoneyPanel, hide);
    GameApplication* g = game;
    // The answer may arrive after the dialog is gone, so the callback holds its own share of the
    // building, whose slot it still needs.
    std::shared_ptr<GDBuilding> building = buildingInfo;
    engine::Ref<UIBuildRemoveController> self(this);
    player->RequestDestroyBuilding(building->Id)
        .Then([g, self, building, type = hide.buildingType](const auto& resp) {
            // The refund flies out from the icon in the dialog. Its position has to be read before
            // ClosePanel; if the dialog is already gone, the origin is used.
            engine::Vector3 from(0.0f);
            if (UIBuildRemoveController* dialog = self.Get()) {
                if (engine::GameObject* icon = PanelChildObject(dialog->GetGameObject(), RefundIcon)) {
                    from = icon->GetTransform()->Position();
                }
            }
            BuildingScreenTools::ShowAwards(g, resp ? resp->Awards : nullptr, from);
            // The Ref is resolved again because ShowAwards ran in between and the earlier pointer
            // may no longer be valid.
            if (UIBuildRemoveController* dialog = self.Get(); dialog && g->guiManager) {
                g->guiManager->ClosePanel(dialog);
            }
            // Sent whether or not the dialog survived. The type travels as id and the slot as num,
            // and UIBuildingMoneyPanel rebuilds its key from them: type 1 and slot 2 hide
            // "Commom_2".
            EventManager::GetInstance().SendEvent(IEventType::BuildingDestory, ItemNumData(type, building->Slot));
            BuildingScreenTools::Tip(g, "Txt_Tips_BuildingDestorySucc");
        },
        [g](std::exception_ptr ex) { BuildingScreenTools::NetworkError(g, ex); });
}
