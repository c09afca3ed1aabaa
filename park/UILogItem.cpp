/*
 * Fills one row of the challenge log from a GDChallengeLog entry. Awake binds the labels and icons
 * by name; SetData stores the entry and the game, then UpdateData writes the coloured gold amount,
 * the challenger's name and avatar, and the description. Each call with an entry rewrites all of
 * these, so a pooled row can be handed a new entry.
 */
#include "park/UILogItem.h"

#include <array>
#include <string>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDChallengeLog.h"
#include "data/entities/GDUserInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/PlayerIcon.h"
#include "ui/widgets/UITools.h"

namespace {

// Awake looks up these same five names, so a renamed child must be changed in both places.
constexpr std::array<PanelPath, 5> kPaths = {{
    {"rewardNum", "Text"},
    {"rewardIcon", "Image"},
    {"labDesc", "Text"},
    {"labPlayerName", "Text"},
    {"playerIcon", "PlayerIcon"},
}};

}  // namespace

std::span<const PanelPath> UILogItem::Paths() { return kPaths; }

void UILogItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    rewardNum = PanelChild<engine::Text>(root, "rewardNum");
    rewardIcon = PanelChild<engine::Image>(root, "rewardIcon");
    labDesc = PanelChild<engine::Text>(root, "labDesc");
    labPlayerName = PanelChild<engine::Text>(root, "labPlayerName");
    playerIcon = PanelChild<PlayerIcon>(root, "playerIcon");
}

void UILogItem::SetData(std::shared_ptr<GDChallengeLog> entry, GameApplication* g)
{
    info = std::move(entry);
    game = g;
    UpdateData();
}

void UILogItem::UpdateData()
{
    if (!info) {
        return;
    }
    const int64_t gold = info->GotGold;
    std::string amount;
    // For example, 250 gives +250 in WinColor, -40 gives -40 in LoseColor, and 0 stays a plain 0
    // with no colour.
    if (gold > 0) {
        amount = UITools::GetColorStr("+" + std::to_string(gold), WinColor);
    } else if (gold < 0) {
        // The magnitude as unsigned, so the lowest value keeps one minus sign too.
        amount = UITools::GetColorStr("-" + std::to_string(0 - static_cast<uint64_t>(gold)), LoseColor);
    } else {
        amount = "0";
    }
    if (engine::Text* t = rewardNum.Get()) {
        // Needed for the colour markup from GetColorStr to be drawn as colour.
        t->supportRichText = true;
        t->setText(amount);
    }

    // A challenger whose profile has not been mirrored shows no name and the default avatar.
    auto profile = game && game->gameData ? game->gameData->GetGDUserInfoById(info->ChallengerUserInfo) : nullptr;
    if (engine::Text* name = labPlayerName.Get()) {
        // A player's name shows as typed, never as markup.
        name->supportRichText = false;
        name->setText(profile ? StringConfDataProvider::GetInstance().GetValue(profile->Name) : std::string());
    }
    if (PlayerIcon* icon = playerIcon.Get()) {
        icon->SetIcon(profile ? profile->Img : std::string());
    }
    // Times fills {0} and LostGold fills {1} of the looked-up template, so a reworded text must
    // keep those places.
    UITools::setLabelText(labDesc.Get(), TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("Txt_UILog_ItemDesc"),
                                                            info->Times, info->LostGold));
}
