/*
 * Draws one ranking row from either of two sources: SetData takes a board entry and looks its
 * profile up by user id, SetMe takes the player's own score and place with the local profile. Both
 * pass through ShowPlayer, and ShowRank chooses between medal picture and number. A row can be
 * filled again with other data, so the rank widgets are switched both on and off on each fill.
 * game has to be set before either call, or empty strings are passed for name and avatar.
 */
#include "cars/IUIRankItem.h"

#include "app/AtlasManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "cars/ProgressionScreens.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDGlobalRankItem.h"
#include "data/entities/GDUserInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/PlayerIcon.h"
#include "ui/widgets/TextExtension.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 6>& IUIRankItem::Paths()
{
    static const std::array<BoundPath, 6> paths = {{
        {"icon/icon", HasComponent<PlayerIcon>},
        {"name", HasComponent<engine::Text>},
        {"score", HasComponent<engine::Text>},
        {"rank_num", HasComponent<engine::Text>},
        {"rank", HasComponent<engine::Image>},
        {"win", HasComponent<engine::Text>},
    }};
    return paths;
}

void IUIRankItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    playerIcon = progression::Child<PlayerIcon>(root, p[0].path);
    labPlayer = progression::Child<engine::Text>(root, p[1].path);
    labScore = progression::Child<engine::Text>(root, p[2].path);
    labRank = progression::Child<engine::Text>(root, p[3].path);
    imgRank = progression::Child<engine::Image>(root, p[4].path);
    labWeiRank = progression::Child<engine::Text>(root, p[5].path);
    // Names are the players' own: braces and tags in them are shown as they were typed.
    if (labPlayer) {
        labPlayer->supportRichText = false;
    }
}

void IUIRankItem::ShowRank(int rank)
{
    UITools::setLabelText(labRank, rank);
    // Ranks 1 to 3 have a picture, so rank 2 attaches icon_no2 and hides the number; rank 4 hides
    // the picture and shows 4.
    const bool medal = rank >= 1 && rank <= 3;
    if (medal) {
        AtlasManager::GetInstance().AttachImage(imgRank, "icon_no" + std::to_string(rank), true);
    }
    UITools::SetActive(imgRank, medal);
    UITools::SetActive(labRank, !medal);
}

void IUIRankItem::ShowPlayer(const std::string& name, const std::string& img, int rank)
{
    if (playerIcon) {
        playerIcon->SetIcon(img);
    }
    // The string table's entry when the name is one of its keys, else the name itself;
    // never used as a format.
    TextExtension::SetTextWithEllipsis(labPlayer, StringConfDataProvider::GetInstance().GetValue(name));
    if (labPlayer) {
        // The unranked own row arrives with rank 0 and so gets the colour of the rest.
        labPlayer->color = rank == 1 ? colorRank1 : rank == 2 ? colorRank2 : rank == 3 ? colorRank3 : colorRank;
    }
}

void IUIRankItem::SetData(const GDGlobalRankItem& gd)
{
    // Index counts from 0: the entry with Index 0 is shown as rank 1.
    const int rank = gd.Index + 1;
    ShowRank(rank);
    UITools::SetActive(labWeiRank, false);
    auto profile = game && game->gameData ? game->gameData->GetGDUserInfoById(gd.UserInfo) : nullptr;
    ShowPlayer(profile ? profile->Name : std::string(), profile ? profile->Img : std::string(), rank);
    UITools::setLabelText(labScore, gd.Score);
}

void IUIRankItem::SetMe(int score, int index, bool isInRank)
{
    // Stays 0 off the board, where index is not used.
    int rank = 0;
    if (isInRank) {
        UITools::SetActive(labWeiRank, false);
        rank = index + 1;
        ShowRank(rank);
    } else {
        // ShowRank is skipped here, so both rank widgets that an earlier ranked showing may have
        // left on are hidden directly.
        UITools::SetActive(imgRank, false);
        UITools::SetActive(labRank, false);
        UITools::SetActive(labWeiRank, true);
    }
    auto profile = game && game->gameData ? game->gameData->UserInfo() : nullptr;
    ShowPlayer(profile ? profile->Name : std::string(), profile ? profile->Img : std::string(), rank);
    UITools::setLabelText(labScore, score);
}
