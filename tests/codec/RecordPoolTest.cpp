// Pooled records: each one is built fresh whatever block it reuses, blocks may be let go
// on another thread than the one that made them, and a thread that ends takes its idle
// blocks with it while records it made live on.

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/entities/GDShopItem.h"
#include "net/RecordPool.h"

namespace {

struct Tracked {
    explicit Tracked(int v) : value(v) { ++alive; }
    ~Tracked() { --alive; }
    int value;
    std::string text = "a text longer than the short-string buffer";
    static inline int alive = 0;
};

}  // namespace

TEST(RecordPool, ReusedBlocksHoldFreshRecords)
{
    std::vector<std::shared_ptr<GDShopItem>> items;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i) {
            auto item = Orvan::MakePooled<GDShopItem>();
            EXPECT_EQ(item->TemplateId, 0);  // value-initialised, whatever was there before
            EXPECT_FALSE(item->OnTemplateIdChanged.HasHandlers());
            item->TemplateId = round * 1000 + i;
            item->OnTemplateIdChanged.Add([](GDShopItem&, int32_t) {});
            items.push_back(item);
        }
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(items[static_cast<size_t>(i)]->TemplateId, round * 1000 + i);
        }
        items.clear();
    }
    std::weak_ptr<GDShopItem> watch;
    {
        auto item = Orvan::MakePooled<GDShopItem>();
        watch = item;
    }
    EXPECT_TRUE(watch.expired());
}

TEST(RecordPool, RecordsOutliveTheThreadThatMadeThemAndMayBeFreedAnywhere)
{
    std::vector<std::shared_ptr<Tracked>> made;
    std::thread maker([&] {
        for (int i = 0; i < 500; ++i) {
            made.push_back(Orvan::MakePooled<Tracked>(i));
        }
        // Some go back to the maker's own list before it ends.
        made.resize(250);
    });
    maker.join();
    EXPECT_EQ(Tracked::alive, 250);
    for (int i = 0; i < 250; ++i) {
        EXPECT_EQ(made[static_cast<size_t>(i)]->value, i);
    }
    std::thread freer([&] { made.clear(); });  // freed on a third thread
    freer.join();
    EXPECT_EQ(Tracked::alive, 0);
    auto again = Orvan::MakePooled<Tracked>(7);
    EXPECT_EQ(again->value, 7);
    EXPECT_EQ(Tracked::alive, 1);
}
