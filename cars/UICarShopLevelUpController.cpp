/*
 * Shows what the next car-box level brings and performs the step. SetUI reads the player's current
 * shop row and the row after it, then fills the preview, the price or the unmet condition, and the
 * car cards. OnLevelUp repeats the checks, sends the request, and on success either redraws
 * through SetUI or closes at the top level. isWaitMes allows one request at a time, and the answer
 * reaches the panel through a Ref because it may be closed by then.
 */
#include "cars/UICarShopLevelUpController.h"

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/PlayerPrefsManager.h"
#include "cars/CarTexts.h"
#include "cars/ProgressionScreens.h"
#include "cars/RenderModelController.h"
#include "cars/UICarItem.h"
#include "data/config/CarBoxDataProvider.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDAward.h"
#include "data/entities/GDPlayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

namespace {

// Gives null when the game, its playerSource or the player is missing, so callers need a single
// check.
std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->playerSource ? game->playerSource() : nullptr;
}

}  // namespace

// Awake reads these by index. Entry 12, the card inside the item template, isn't bound there;
// SetUI looks it up by name on each copy instead.
const std::array<BoundPath, 14>& UICarShopLevelUpController::Paths()
{
    static const std::array<BoundPath, 14> paths = {{
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/labName", HasComponent<engine::Text>},
        {"Anchor/labLv", HasComponent<engine::Text>},
        {"Anchor/labLvEnglish", HasComponent<engine::Text>},
        {"Anchor/rawImage", HasComponent<engine::RawImage>},
        {"Anchor/labReward", HasComponent<engine::Text>},
        {"Anchor/labDelayTime", HasComponent<engine::Text>},
        {"Anchor/btn", HasComponent<engine::Button>},
        {"Anchor/btn/labCost", HasComponent<engine::Text>},
        {"Anchor/btn/iconCost", HasComponent<engine::Image>},
        {"Anchor/cars", HasComponent<engine::RectTransform>},
        {"Anchor/cars/item", HasComponent<engine::RectTransform>},
        {"Anchor/cars/item/UICarItem", HasComponent<UICarItem>},
        {"Anchor/access/labAccess", HasComponent<engine::Text>},
    }};
    return paths;
}

void UICarShopLevelUpController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btnClosed = progression::Child<engine::Button>(root, p[0].path);
    labName = progression::Child<engine::Text>(root, p[1].path);
    labLv = progression::Child<engine::Text>(root, p[2].path);
    labLvEnglish = progression::Child<engine::Text>(root, p[3].path);
    rawImage = progression::Child<engine::RawImage>(root, p[4].path);
    labReward = progression::Child<engine::Text>(root, p[5].path);
    labDelayTime = progression::Child<engine::Text>(root, p[6].path);
    btn = progression::Child<engine::Button>(root, p[7].path);
    labCost = progression::Child<engine::Text>(root, p[8].path);
    iconCost = progression::Child<engine::Image>(root, p[9].path);
    parent = progression::Child<engine::RectTransform>(root, p[10].path);
    item = progression::Child<engine::RectTransform>(root, p[11].path);
    labAccess = progression::Child<engine::Text>(root, p[13].path);
    UITools::onAddClick(btn, [this] { OnLevelUp(); });
    // The handler reads game at click time, since Awake may run before OnShow has set it.
    UITools::onAddClick(btnClosed, [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
}

void UICarShopLevelUpController::OnShow(GameApplication* g, std::shared_ptr<UICarShopLevelUpData>)
{
    game = g;
    // Reset on each show, so a request begun in an earlier showing doesn't block this one.
    isWaitMes = false;
    SetUI();
}

// Redraws everything from the player's present shop row, so it can be called again after a
// level-up. With no player or row it leaves the panel untouched.
void UICarShopLevelUpController::SetUI()
{
    auto player = PlayerOf(game);
    auto current = player ? player->CarShopConfig() : nullptr;
    if (!current) {
        return;
    }
    // With the current row at Id 3 this asks for level 4. At the top level there is no such row,
    // and the name, level, picture and purchase price keep their former content.
    auto next = CarBoxDataProvider::GetInstance().GetDataByLv(current->Id + 1);
    if (next) {
        UITools::setLabelText(labName, next->GetName());
        const bool english = PlayerPrefsManager::GetInstance().GetLanguage() == 1;
        // Both labels get the same text, and the language setting decides which one is visible.
        UITools::SetActive(labLvEnglish, english);
        UITools::SetActive(labLv, !english);
        UITools::setLabelText(labLvEnglish, next->GetLv());
        UITools::setLabelText(labLv, next->GetLv());
        RenderModelController* pictures = RenderModelController::Find(game);
        if (pictures && rawImage) {
            auto texture = pictures->LoadTex(game, UITools::getWidth(rawImage), UITools::getHeight(rawImage), next);
            // The replaced render texture is released here, but only when it differs from the new
            // one: releasing the same object would destroy the picture about to be shown. Other
            // texture kinds fail the cast and are left alone.
            if (auto old = std::dynamic_pointer_cast<engine::RenderTexture>(rawImage->texture); old && old != texture) {
                old->Release();
            }
            rawImage->texture = texture;
        }
        UITools::setLabelText(labReward, std::to_string(next->GetCost_BuyCar().num));
    }
    // The price of a step is stored on the row being left, so it comes from current, not next;
    // OnLevelUp checks the same row's cost.
    const MoneyNumData cost = current->GetCost_LevelUp();
    UITools::setRewardObj(&cost, iconCost, labCost, "", false);
    // The label's parent object is switched, not just the label, so whatever surrounds the text
    // appears and disappears with it. It is null if the label is missing or has no parent.
    engine::GameObject* access = labAccess && labAccess->GetGameObject()->GetTransform()->Parent()
                                     ? labAccess->GetGameObject()->GetTransform()->Parent()->GetGameObject()
                                     : nullptr;
    // The button and the condition block exclude each other: one shows the step as possible, the
    // other why it isn't.
    if (player->CanUpgradeCarShop()) {
        UITools::SetActive(btn, true);
        UITools::SetActive(access, false);
    } else {
        UITools::SetActive(btn, false);
        UITools::SetActive(access, true);
        // The park level the step needs is the current level's condition: the one the
        // level-up is checked against (and the server holds it to).
        UITools::setLabelText(labAccess, car_texts::Fill("Txt_UICarShopLevelUp_Condition", std::to_string(current->Condition)));
    }
    // The template stays hidden and serves only as the source for copies. Earlier cards are hidden
    // before the list is refilled; going from five cars to three would otherwise leave two old
    // cards visible.
    UITools::SetActive(item, false);
    UITools::SetCachedItemHide(&items);
    for (int32_t id : current->ClientShow) {
        auto row = CarDataProvider::GetInstance().GetDataById(id);
        // An id without a config row is skipped, and the cards after it are still built.
        if (!row || !parent || !item) {
            continue;
        }
        engine::GameObject* go = UITools::GetOneCached(&items, parent->GetGameObject(), item->GetGameObject());
        if (!go) {
            continue;
        }
        if (engine::Transform* card = go->GetTransform()->Find("UICarItem")) {
            if (auto* carItem = card->GetGameObject()->GetComponent<UICarItem>()) {
                carItem->SetData(game, row, 1);
            }
        }
    }
    // Shows the length of the configured list, so ids skipped in the loop above are counted too.
    UITools::setLabelText(labDelayTime, std::to_string(current->ClientShow.size()));
}

// Checks run from cheapest to last: pending request, player, top level, upgrade condition, money.
// Only when all of them pass is the request sent.
void UICarShopLevelUpController::OnLevelUp()
{
    if (isWaitMes) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    // Tested before CanUpgradeCarShop so that the top level gets a tip and closes the panel,
    // rather than ending in the silent return below.
    if (player->IsCarShopLevelMax()) {
        ClientTools::ShowTips("Txt_Tips_CarShopIsMaxLevel");
        if (game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
        return;
    }
    if (!player->CanUpgradeCarShop()) {
        return;
    }
    auto current = player->CarShopConfig();
    if (!current || !player->CheckMoneyEnough(current->LevelUpCostId, current->LevelUpCostNum, true, true)) {
        return;
    }
    // Set after the last check that can return, because only the two callbacks and OnShow clear
    // it.
    isWaitMes = true;
    engine::Ref<UICarShopLevelUpController> self(this);
    GameApplication* app = game;
    player->RequestUpgradeCarShop().Then(
        [self, app](const std::shared_ptr<RespUpgradeCarShop>& answer) {
            UICarShopLevelUpController* dialog = self.Get();
            if (dialog) {
                dialog->isWaitMes = false;
            }
            // The tip and the awards don't depend on the dialog, so they are shown even if it was
            // closed while waiting.
            ClientTools::ShowTips("Txt_Tips_CarShopLevelUpSucc");
            if (answer && answer->Awards && app && app->awardManager) {
                AwardManager::Awards awards;
                for (const auto& [key, award] : *answer->Awards) {
                    awards.push_back(award);
                }
                app->awardManager->ShowAwards(awards);
            }
            if (!dialog) {
                return;
            }
            auto player = PlayerOf(app);
            // A player found here means app is not null, as PlayerOf returns null without a game;
            // that is why app->guiManager needs no check of app itself. With no player the other
            // branch runs and SetUI returns early.
            if (player && player->IsCarShopLevelMax()) {
                if (app->guiManager) {
                    app->guiManager->ClosePanel(dialog);
                }
            } else {
                dialog->SetUI();
            }
        },
        [self](std::exception_ptr) {
            // A failed request unlocks the button if the panel still exists, and the tip to try
            // again is shown either way.
            if (UICarShopLevelUpController* dialog = self.Get()) {
                dialog->isWaitMes = false;
            }
            ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
        });
}
