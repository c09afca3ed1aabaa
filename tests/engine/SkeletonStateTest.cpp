#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/assets/AssetKinds.h"

namespace {

using engine::SkeletonAnimationState;
using engine::SkeletonData;
using engine::SkeletonTrackEntry;

std::shared_ptr<SkeletonData> ComeAndStand()
{
    SkeletonData::Animation come{"come", 1.0f, {{0.5f, "hit"}}};
    SkeletonData::Animation stand{"stand", 1.0f, {}};
    return std::make_shared<SkeletonData>("fx", std::vector<SkeletonData::Animation>{come, stand});
}

// A one-shot handler clears its own slot and then goes on with what it captured: the
// closure must still be alive while it runs (the screens' "come, then stand" pattern).
TEST(SkeletonState, HandlersThatClearThemselvesKeepTheirCapturesWhileTheyRun)
{
    SkeletonAnimationState state(ComeAndStand());
    std::vector<std::string> seen;
    auto log = std::make_shared<std::vector<std::string>*>(&seen);
    auto entry = state.SetAnimation(1, "come", false);
    ASSERT_TRUE(entry);
    entry->Event = [log, &state](SkeletonTrackEntry& e, const engine::AnimationEventData& ev) {
        e.Event = nullptr;
        (*log)->push_back("event " + ev.name);
        (void)state;
    };
    entry->Complete = [log, &state](SkeletonTrackEntry& e) {
        e.Complete = nullptr;
        (*log)->push_back("complete " + e.AnimationName());
        state.SetAnimation(1, "stand", false);
    };

    state.Update(0.6f);
    state.Update(0.6f);

    EXPECT_EQ(seen, (std::vector<std::string>{"event hit", "complete come"}));
    ASSERT_TRUE(state.GetCurrent(1));
    EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "stand");
    EXPECT_FALSE(entry->Complete);
}

}  // namespace
