// Car widgets, the avatar and the picture download, and the loading screens' background rule.

#include <gtest/gtest.h>

#include <string>

#include "app/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/Sprite.h"
#include "engine/http/ImageDownload.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/LoadingBackground.h"
#include "ui/widgets/IUICarPower.h"
#include "ui/widgets/PlayerIcon.h"
#include "ui/widgets/UIStarItems.h"

namespace {

// Cases sit on both sides of a change in digit count: 9 keeps 165 and 10 gets 190. The width grows
// by 25 per digit up to 315 at seven digits, then jumps to 365, which eight and ten digits share.
// A negative power gets the one-digit width.
TEST(CarWidgetsTest, PowerBackgroundWidensWithTheDigits)
{
    const std::pair<int64_t, int> cases[] = {{-5, 165},      {0, 165},       {9, 165},         {10, 190},
                                             {99, 190},      {100, 215},     {9999, 240},      {10000, 265},
                                             {999999, 290},  {1000000, 315}, {9999999, 315},   {10000000, 365},
                                             {2147483647, 365}};
    for (const auto& [power, width] : cases) {
        EXPECT_EQ(IUICarPower::WidthFor(power), width) << power;
    }
}

TEST(CarWidgetsTest, StarRowsReuseTheirCopies)
{
    engine::TestDriver driver;
    auto* row = engine::GameObject::Create("row");
    auto* parent = row->AddComponent<engine::RectTransform>();
    auto* star = engine::GameObject::Create("star", row->GetTransform());
    star->AddComponent<engine::RectTransform>();
    auto* stars = row->AddComponent<UIStarItems>();
    stars->parent = parent;
    stars->item = star->AddComponent<engine::Image>();
    // Counts the copies that exist and are switched on; hidden ones stay in items, so items.size()
    // alone can't tell how many stars show.
    auto active = [&] {
        int n = 0;
        for (const auto& s : stars->items) n += s && s->ActiveSelf();
        return n;
    };
    stars->SetData(5);
    EXPECT_EQ(stars->items.size(), 5u);
    EXPECT_EQ(active(), 5);
    // The star given as item is only the pattern for the copies: it is hidden itself and is not
    // one of the five.
    EXPECT_FALSE(star->ActiveSelf());
    stars->SetData(0);
    EXPECT_EQ(active(), 0);
    stars->SetData(3);
    // Going from 5 to 0 to 3 leaves five entries, so lowering the count hides copies and raising
    // it shows them again.
    EXPECT_EQ(stars->items.size(), 5u);
    EXPECT_EQ(active(), 3);
    stars->parent = nullptr;
    // Without a parent no star may show, not even the three that were active before the call.
    stars->SetData(4);
    EXPECT_EQ(active(), 0);
}

TEST(AvatarTest, NoUsableAddressShowsTheDefaultSpriteWithoutADownload)
{
    engine::TestDriver driver;
    // The manager is shared by the whole process, so the last line of the test empties it again
    // for the tests that follow.
    AtlasManager::GetInstance().Start({{PlayerIcon::DefaultSprite, std::make_shared<engine::Sprite>("login_pic_tx", glm::vec2(90, 90))}});
    auto* go = engine::GameObject::Create("icon");
    auto* image = go->AddComponent<engine::Image>();
    auto* icon = go->AddComponent<PlayerIcon>();
    for (const std::string addr : {"", "file:///etc/passwd", "ftp://host/a.png", "javascript:alert(1)", "http://"}) {
        // Cleared on each pass, or the sprite set for the previous address would satisfy the
        // checks below.
        image->sprite = nullptr;
        icon->SetIcon(addr);
        EXPECT_EQ(icon->addrIcon, addr);
        ASSERT_TRUE(image->sprite) << addr;
        EXPECT_EQ(image->sprite->Name(), "login_pic_tx") << addr;
        EXPECT_FALSE(icon->Download()) << addr;
    }
    // A download still running when the row gets another address is dropped.
    icon->SetIcon("http://127.0.0.1:9/late.png");
    // Kept in a local so the first download can still be examined after the icon has moved to
    // another address.
    auto late = icon->Download();
    ASSERT_TRUE(late);
    icon->SetIcon("");
    EXPECT_TRUE(late->IsDone());
    EXPECT_FALSE(late->Texture());
    // These frames give a late result the chance to overwrite the default sprite.
    driver.StepFrames(5);
    EXPECT_EQ(image->sprite->Name(), "login_pic_tx");
    AtlasManager::GetInstance().Start({});
}

TEST(ImageDownloadTest, ReadsTheSizeOfPngAndJpegAndRejectsTheRest)
{
    // The explicit length keeps the NUL bytes, at the first of which the literal would otherwise
    // end. Width and height are the last two big-endian numbers: 0x40 is 64 and 0x20 is 32.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20", 24);
    auto size = engine::ImageDownload::ReadSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 64);
    EXPECT_EQ(size->height, 32);
    // A JPEG with an APP0 segment before its baseline frame header.
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08\x00\x30\x00\x50\x01\x01\x11\x00", 21);
    size = engine::ImageDownload::ReadSize(jpeg);
    ASSERT_TRUE(size);
    // A JPEG frame header stores the height before the width, so 0x0030 is the 48 below and 0x0050
    // the 80 here.
    EXPECT_EQ(size->width, 80);
    EXPECT_EQ(size->height, 48);
    // In order: no data, a PNG one byte short of its height, another format, a JPEG cut off before
    // its size, a segment length of 0, a segment length past the end of the data, and a PNG of
    // width 0.
    for (const std::string& bad : {std::string(), png.substr(0, 23), std::string("GIF89a....."), jpeg.substr(0, 12),
                                   std::string("\xFF\xD8\xFF\xE0\x00\x00", 6), std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6),
                                   std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x20", 24)}) {
        EXPECT_FALSE(engine::ImageDownload::ReadSize(bad)) << bad.size();
    }
    EXPECT_TRUE(engine::ImageDownload::IsWebAddress("HTTPS://a/b.png"));
    EXPECT_TRUE(engine::ImageDownload::IsWebAddress("http://a"));
    EXPECT_FALSE(engine::ImageDownload::IsWebAddress("file://a"));
    EXPECT_FALSE(engine::ImageDownload::IsWebAddress("https://"));
    // A refused address still yields an object, already done and carrying an error, without a
    // frame being stepped.
    auto refused = engine::ImageDownload::Get("file:///etc/hostname");
    EXPECT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Error().empty());
}

TEST(LoadingBackgroundTest, CoversScreensWiderThanTheBackground)
{
    // With equal heights the factor is the ratio of the widths, 2400 / 1920 = 1.25. It never drops
    // below 1 here: 1440 / 1920 would give 0.75, but 1 is expected.
    EXPECT_FLOAT_EQ(LoadingBackground::Factor(1920, 1080, 2400, 1080, true), 1.25f);
    EXPECT_FLOAT_EQ(LoadingBackground::Factor(1920, 1080, 1920, 1080, true), 1.0f);
    EXPECT_FLOAT_EQ(LoadingBackground::Factor(1920, 1080, 1440, 1080, true), 1.0f);
    // A first width of 1 gives 1 instead of 2400, while 1.5 in the next check goes through the
    // formula: 2400 / 1.5 = 1600.
    EXPECT_FLOAT_EQ(LoadingBackground::Factor(1, 1080, 2400, 1080, true), 1.0f);
    EXPECT_FLOAT_EQ(LoadingBackground::Factor(1.5f, 1080, 2400, 1080, false), 1.0f * (2400 * 1080) / (1080 * 1.5f));
}

}  // namespace
