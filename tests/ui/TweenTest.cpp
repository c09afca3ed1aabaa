/*
 * Drives tweens by calling TweenManager::Tick with chosen time steps and reads the animated floats
 * back from Box objects. MakeFloat connects a box to a tween through a getter, a setter and a
 * lerp, and registers the box as the target that Kill looks for. Time adds up over the ticks of a
 * test, so each expected value follows from the sum of the steps before it. Most tests set
 * Ease::Linear so that progress equals elapsed time divided by duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

struct Box {
    float value = 0.0f;
};

// Both lambdas hold the box by reference, so it must outlive every tick that can still reach the
// tween.
std::shared_ptr<ValueTween<float>> MakeFloat(TweenManager& m, Box& box, float to, float duration,
                                             TweenKind kind = TweenKind::Value)
{
    auto t = m.Make<ValueTween<float>>(
        kind, [&box] { return box.value; }, [&box](const float& v) { box.value = v; }, to, duration,
        [](const float& a, const float& b, float p, bool snap) {
            // p is not clamped here, so an overshooting curve can carry the value past its ends:
            // from 0 to 10, p = 1.2 gives 12.
            const float v = a + (b - a) * p;
            return snap ? std::round(v) : v;
        });
    t->SetTarget(&box);
    return t;
}

class TweenFixture : public ::testing::Test {
protected:
    TweenManager m;
    Box box;
};

}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // The casts walk the enum by number, so Unset must stay the lowest value and InOutFlash the
    // highest, with no gaps between. Input 2 checks that time past the end is held at 1.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 2.0f), 1.0f) << e;
    }
}

TEST(EaseTest, KnownShapesAndNames)
{
    // OutQuad at 0.5 is 1 - 0.5 x 0.5 = 0.75. For OutBounce, 1 / 2.75 is the moment of the first
    // touch, where the curve already reaches 1 before bouncing back.
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    // The back curves overshoot: in-out back dips below 0 early and passes 1 late.
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(ParseEase("InOutBack", parsed));
    EXPECT_EQ(parsed, Ease::InOutBack);
    EXPECT_FALSE(ParseEase("Wobble", parsed));
}

TEST_F(TweenFixture, StartsOnFirstTickAndEndsExactlyWithOneCompletion)
{
    int completed = 0;
    auto t = MakeFloat(m, box, 10.0f, 1.0f);
    t->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // From 2 to 10 the distance is 8, so 0.25 s gives 2 + 2 = 4 and 0.75 s gives 8. A start value
    // read at creation would give 2.5 first.
    box.value = 2.0f;  // the start value is taken when the tween first moves
    m.Tick(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 4.0f);
    m.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 8.0f);
    m.Tick(0.5f, 0.5f);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t->IsActive());
    // One more tick after the end must neither complete the tween again nor find it still held by
    // the manager.
    m.Tick(0.5f, 0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m.ActiveCount(), 0u);
}

TEST_F(TweenFixture, ScaledAndUnscaledTime)
{
    auto scaled = MakeFloat(m, box, 1.0f, 1.0f);
    scaled->SetEase(Ease::Linear);
    Box other;
    auto real = MakeFloat(m, other, 1.0f, 1.0f);
    real->SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is scaled time and the second real time; SetUpdate(true) makes a tween
    // follow the second.
    m.Tick(0.0f, 0.5f);  // time scale 0
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_FLOAT_EQ(other.value, 0.5f);
}

TEST_F(TweenFixture, LoopsYoyoRestartIncrementalAndSnapping)
{
    auto yoyo = MakeFloat(m, box, 10.0f, 1.0f);
    yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // 1.5 s is halfway through the second, backward loop: 10 - 5 = 5. After 2 s the tween ends at
    // its start value, not at its target.
    m.Tick(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    m.Tick(0.5f, 0.5f);
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_FALSE(yoyo->IsActive());

    Box inc;
    auto incr = MakeFloat(m, inc, 10.0f, 1.0f);
    incr->SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    // Every incremental loop continues from the end of the last one: 10 + 10 + 5 = 25.
    m.Tick(2.5f, 2.5f);
    EXPECT_FLOAT_EQ(inc.value, 25.0f);

    Box endless;
    auto forever = MakeFloat(m, endless, 4.0f, 1.0f);
    // Minus one loops without end. The unrounded value below is 4 x 0.6 = 2.4, which snapping
    // turns into 2.
    forever->SetEase(Ease::Linear).SetLoops(-1).SetSnapping(true);
    m.Tick(10.6f, 10.6f);
    EXPECT_EQ(endless.value, 2.0f);  // 0.6 of the way through the 11th loop, rounded
    EXPECT_TRUE(forever->IsActive());
}

TEST_F(TweenFixture, DelayKillByKindAndDeadTarget)
{
    auto pos = MakeFloat(m, box, 1.0f, 1.0f, TweenKind::Position);
    pos->SetEase(Ease::Linear).SetDelay(0.5f);
    auto fill = MakeFloat(m, box, 1.0f, 1.0f, TweenKind::Fill);
    m.Tick(0.75f, 0.75f);
    EXPECT_EQ(m.Kill(&box, TweenKind::Fill), 1);
    EXPECT_TRUE(pos->IsActive());
    EXPECT_FALSE(fill->IsActive());
    // pos is now 0.5 s past its delay. The result 0.5 needs a start value of 0, so pos must have
    // read the box before fill first wrote to it.
    m.Tick(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);

    bool alive = true;
    Box gone;
    int completed = 0;
    auto t = MakeFloat(m, gone, 1.0f, 1.0f);
    // Replaces the target set by MakeFloat with one that has a liveness check. Once that returns
    // false, the next tick ends the tween without writing a value or calling OnComplete.
    t->SetTarget(&gone, [&] { return alive; });
    t->OnComplete([&] { ++completed; });
    alive = false;
    m.Tick(2.0f, 2.0f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(gone.value, 0.0f);

    // A child of a sequence whose target goes is not placed again; the others go on.
    bool childAlive = true;
    Box inSequence, other;
    auto child = MakeFloat(m, inSequence, 1.0f, 1.0f);
    child->SetTarget(&inSequence, [&] { return childAlive; });
    auto sibling = MakeFloat(m, other, 1.0f, 1.0f);
    sibling->SetEase(Ease::Linear);
    auto seq = m.MakeSequence();
    seq->Append(child).Join(sibling);
    m.Tick(0.25f, 0.25f);
    // The child keeps its default ease, so its value is recorded here instead of being worked out.
    const float placed = inSequence.value;
    childAlive = false;
    m.Tick(0.5f, 0.5f);
    EXPECT_EQ(inSequence.value, placed);
    EXPECT_FLOAT_EQ(other.value, 0.75f);
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEnd)
{
    int completed = 0;
    auto t = MakeFloat(m, box, 7.0f, 1.0f);
    t->OnComplete([&] { ++completed; });
    m.Tick(0.1f, 0.1f);
    // Only 0.1 s has run, yet passing true places the end value and calls OnComplete before the
    // tween goes.
    m.Kill(&box, TweenKind::Any, true);
    EXPECT_EQ(box.value, 7.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, SequenceRunsInOrderWithJoinsIntervalsAndCallbacks)
{
    Box a, b;
    std::vector<std::string> calls;
    auto first = MakeFloat(m, a, 1.0f, 1.0f);
    first->SetEase(Ease::Linear);
    auto joined = MakeFloat(m, b, 2.0f, 0.5f);
    joined->SetEase(Ease::Linear);
    auto second = MakeFloat(m, a, 3.0f, 1.0f);
    second->SetEase(Ease::Linear).OnComplete([&] { calls.push_back("second"); });
    auto seq = m.MakeSequence();
    // Timeline: first runs from 0 to 1 s and joined from 0 to 0.5 s, the interval lasts until 1.5
    // s where the callback sits, and second runs from 1.5 to 2.5 s.
    seq->Append(first).Join(joined).AppendInterval(0.5f).AppendCallback([&] { calls.push_back("cb"); });
    seq->Append(second);
    seq->OnComplete([&] { calls.push_back("seq"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    EXPECT_EQ(m.ActiveCount(), 1u);  // the children run inside the sequence
    m.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 2.0f);
    m.Tick(1.0f, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"cb"});
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    m.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 2.0f);  // the second tween starts where the first ended
    // This step goes 0.5 s past the end. The child's completion must still be reported before the
    // sequence's own.
    m.Tick(1.0f, 1.0f);
    EXPECT_EQ(a.value, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb", "second", "seq"}));
}

TEST_F(TweenFixture, ThrowingCallbackEndsOnlyItsTween)
{
    Box other;
    auto bad = MakeFloat(m, box, 1.0f, 0.1f);
    bad->OnComplete([] { throw std::runtime_error("boom"); });
    auto good = MakeFloat(m, other, 1.0f, 1.0f);
    good->SetEase(Ease::Linear);
    // The exception must not leave Tick, and good, created after bad, must still get its 0.5 s.
    m.Tick(0.5f, 0.5f);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_FLOAT_EQ(other.value, 0.5f);
}
