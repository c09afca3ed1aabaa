// The global ranking as a player sees it against the emulator's boards: the list in rank
// order with medals, avatars and names as written, and the player's own row on and off
// the board.

#include "data/entities/GDStageRankItem.h"
#include "tests/cars/CarGameFixture.h"

#include "cars/IUIRankController.h"
#include "cars/IUIRankItem.h"
#include "data/entities/GDGlobalRankItem.h"
#include "data/entities/GDUserInfo.h"
#include "engine/Transform.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/emulator/game/RankLogic.h"
#include "ui/widgets/PlayerIcon.h"

namespace cars_test {
namespace {

// Drives the ranking panel inside a running client and reads back what its rows display. A test
// changes the boards through the emulator's rank logic, steps the client until its own data holds
// the change, and then opens the panel again, so that the rows are filled from the new boards.
// List rows are found by path, as this prefix plus a zero-based index: the third row is the child
// named "2". The player's own row is not in that list and is reached through the controller.
constexpr const char* Content = "Anchor/right/ScrollView/Viewport/Content/";

class CarRankScreenTest : public CarGameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(started); }

    // Closes a panel left over from an earlier call before pushing a new one. Row and controller
    // pointers from the earlier panel are stale afterwards, so callers fetch them again.
    IUIRankController* Open()
    {
        if (auto* open = gui->GetPanel("IUIRank")) {
            gui->ClosePanel(open);
        }
        return gui->PushPanel<IUIRankController>("IUIRank", std::make_shared<IUIRankData>());
    }
    // Gives null when the list has no child named after the index, so a caller asserts the result
    // before reading labels from it.
    IUIRankItem* Row(IUIRankController* rank, int index) const
    {
        engine::Transform* t = rank->GetGameObject()->GetTransform()->Find(Content + std::to_string(index));
        return t ? t->GetGameObject()->GetComponent<IUIRankItem>() : nullptr;
    }
    // The sprite's name; the atlas hands out copies named "<name>(Clone)".
    static std::string SpriteOf(const engine::Image* image)
    {
        // A missing image or sprite becomes an empty name, so the comparison in the caller fails
        // with a readable value instead of a crash.
        std::string name = image && image->sprite ? image->sprite->Name() : std::string();
        const std::string clone = "(Clone)";
        // Cuts the suffix off: "icon_no1(Clone)" has 15 characters and is resized to the 8 of
        // "icon_no1".
        if (name.size() > clone.size() && name.ends_with(clone)) {
            name.resize(name.size() - clone.size());
        }
        return name;
    }
    // Matches the index as well as the player. The ranking cases move the player from one index to
    // the next, and a match on the player alone would end the wait on the entry of the case
    // before.
    bool OnGlobalAt(int32_t index) const
    {
        for (const auto& item : game->gameData->GetAllPlayerRank()) {
            if (item->UserInfo == Player()->UserInfo && item->Index == index) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CarRankScreenTest, TheListFollowsTheIndexWithMedalsForTheFirstThreeAndNamesAsWritten)
{
    auto* rank = Open();
    ASSERT_NE(rank, nullptr);
    // The emulator sends its sample rows last-first; the list is by Index.
    ASSERT_EQ(rank->datas.size(), static_cast<size_t>(emulator::RankLogic::SampleCount));
    const auto names = emulator::RankLogic::SampleNames();
    for (int i = 0; i < emulator::RankLogic::SampleCount; ++i) {
        SCOPED_TRACE(i);
        IUIRankItem* row = Row(rank, i);
        ASSERT_NE(row, nullptr);
        // The position in datas must equal Index, which proves both the sorting and that the
        // indexes run from 0 without gaps.
        EXPECT_EQ(rank->datas[i]->Index, i);
        // Index 2 is the last with a medal and shows icon_no3; index 3 is the first with a number
        // and shows "4".
        const bool medal = i < 3;
        EXPECT_EQ(Shown(row->imgRank), medal);
        EXPECT_EQ(Shown(row->labRank), !medal);
        EXPECT_FALSE(Shown(row->labWeiRank));
        if (medal) {
            EXPECT_EQ(SpriteOf(row->imgRank), "icon_no" + std::to_string(i + 1));
        } else {
            EXPECT_EQ(row->labRank->text(), std::to_string(i + 1));
        }
        // Braces and tags in a name are the player's own, not a format or markup.
        EXPECT_EQ(row->labPlayer->text(), names[i]);
        EXPECT_FALSE(row->labPlayer->supportRichText);
        EXPECT_EQ(row->labScore->text(), std::to_string(rank->datas[i]->Score));
        // One colour for each list position, read directly with i, so the table must be at least
        // as long as the sample list.
        const engine::Color colours[] = {row->colorRank1, row->colorRank2, row->colorRank3, row->colorRank, row->colorRank};
        EXPECT_EQ(row->labPlayer->color, colours[i]);
    }
    // If these two colours were equal, the colour check of row 0 would pass without showing that
    // the first-place colour was chosen.
    EXPECT_NE(Row(rank, 0)->colorRank1, Row(rank, 0)->colorRank);
    // Each row shows its player's avatar, fetched from the emulator.
    auto profile = game->gameData->GetGDUserInfoById(rank->datas[0]->UserInfo);
    ASSERT_NE(profile, nullptr);
    auto* icon = Row(rank, 0)->playerIcon->GetComponent<engine::Image>();
    // The avatar is set some time after the panel opens, hence the wait; on a timeout the message
    // names the sprite that was there instead.
    EXPECT_TRUE(StepUntil([&] { return SpriteOf(icon) == profile->Img; })) << SpriteOf(icon);

    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIRank>/Anchor/btnClosed")) << ui.LastError();
    EXPECT_EQ(gui->GetPanel("IUIRank"), nullptr);
}

TEST_F(CarRankScreenTest, OffTheBoardTheOwnRowShowsTheNotRankedLabelAndTheStageBoardsListingThePlayer)
{
    auto* rank = Open();
    IUIRankItem* me = rank->scriptMyRankItem;
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(Shown(me->labWeiRank));
    EXPECT_FALSE(Shown(me->imgRank));
    EXPECT_FALSE(Shown(me->labRank));
    EXPECT_EQ(me->labScore->text(), "0");
    EXPECT_EQ(me->labPlayer->text(), game->gameData->UserInfo()->Name);
    EXPECT_EQ(me->labPlayer->color, me->colorRank);
    EXPECT_EQ(SpriteOf(me->playerIcon->GetComponent<engine::Image>()), PlayerIcon::DefaultSprite);

    // Two stage boards list the player; a third lists someone else only.
    logic->Ranks().PutOnStage(3, Player()->UserInfo, 70, 0);
    logic->Ranks().PutOnStage(4, Player()->UserInfo, 50, 2);
    logic->Ranks().PutOnStage(5, rank->datas[0]->UserInfo, 90, 0);
    // The boards of the seeded stages are there from the login: wait for the last put.
    const std::string last = rank->datas[0]->UserInfo;
    ASSERT_TRUE(StepUntil([&] {
        auto rows = game->gameData->GetMapRank(5);
        // A board the client does not hold yet comes back as null, which means keep waiting and
        // not a failure.
        if (!rows) {
            return false;
        }
        for (const auto& row : *rows) {
            // The score of 90 tells this put apart from a row that the board could already hold
            // for the same sample player.
            if (row->UserInfo == last && row->Score == 90) {
                return true;
            }
        }
        return false;
    }));
    me = Open()->scriptMyRankItem;
    EXPECT_TRUE(Shown(me->labWeiRank));
    // Off the board the score label counts stage boards: stages 3 and 4 list the player and stage
    // 5 does not, so it reads "2" and not a sum of the scores 70 and 50.
    EXPECT_EQ(me->labScore->text(), "2");
}

TEST_F(CarRankScreenTest, OnTheBoardTheOwnRowShowsIndexPlusOneInItsColour)
{
    struct Case {
        int32_t index;
        // The cases take the first medal, the last medal and an index past the medals.
        bool medal;
    } cases[] = {{0, true}, {2, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The score depends on the index (1000, 1002, 1005), so a row left from the case before
        // would show the wrong number.
        logic->Ranks().PutOnGlobal(Player()->UserInfo, 1000 + c.index, c.index);
        ASSERT_TRUE(StepUntil([&] { return OnGlobalAt(c.index); }));
        auto* rank = Open();
        IUIRankItem* me = rank->scriptMyRankItem;
        EXPECT_FALSE(Shown(me->labWeiRank));
        EXPECT_EQ(Shown(me->imgRank), c.medal);
        EXPECT_EQ(Shown(me->labRank), !c.medal);
        // The number is written even while a medal hides it: at index 0 the hidden label still
        // reads "1".
        EXPECT_EQ(me->labRank->text(), std::to_string(c.index + 1));
        if (c.medal) {
            EXPECT_EQ(SpriteOf(me->imgRank), "icon_no" + std::to_string(c.index + 1));
        }
        EXPECT_EQ(me->labPlayer->color, c.index == 0 ? me->colorRank1 : c.index == 2 ? me->colorRank3 : me->colorRank);
        EXPECT_EQ(me->labScore->text(), std::to_string(1000 + c.index));
    }
}

}  // namespace
}  // namespace cars_test
