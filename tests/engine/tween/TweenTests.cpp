/*
 * Runs tweens and sequences inside a real World and reads back what they wrote to transforms,
 * local variables and a small test component. A test sets up tweens through the manager, then
 * advances the world frame by frame; the manager is driven by those frames and is never updated
 * directly. Handles such as Tween and Sequence are used to control running tweens and to check
 * whether they are still active. The later tests place tweens on a sequence's timeline, where the
 * sequence decides when its children play.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
class TweenTest : public ::testing::Test
{
protected:
    World world;
    // Declared after the world because it is built from it, and so also destroyed before it. The
    // small capacities let a test exceed them with few tweens.
    TweenManager tweens{world, {.tweenCapacity = 16, .sequenceCapacity = 4}};

    Transform& MakeObject(const char* name = "Cube") { return world.CreateObject(name).GetTransform(); }
    // A quarter second is exact in binary, so frame times add up without rounding and ends, delays
    // and loop boundaries fall exactly on a frame. Four default frames make one second.
    void Frames(int count, float seconds = 0.25f)
    {
        for (int i = 0; i < count; ++i)
            world.RunFrame(seconds);
    }
};

// Compares per axis with a small tolerance, since parent and rotation maths can round.
void ExpectVec(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Holds its alpha in memory, starting fully opaque, so a fade to 0 reads 0.5 at halfway. Being a
// component as well, it belongs to an object, which lets a fade end when that object is destroyed.
class FakeOpacity : public Component, public ITweenAlphaTarget
{
public:
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    float _alpha = 1.0f;
};
} // namespace

// [Usage] a tween moves an object over its duration, then calls back once and is gone.
TEST_F(TweenTest, LocalMoveRunsOverItsDurationThenCompletesOnce)
{
    Transform& cube = MakeObject();
    int completions = 0;
    Tween move = tweens.LocalMove(cube, {4.0f, 0.0f, 0.0f}, 1.0f)
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { ++completions; });
    // Nothing in the test registers the manager: constructing it with the world is enough for the
    // world to find it.
    EXPECT_TRUE(world.Service<TweenManager>() == &tweens);

    // Four units in one second is one unit for each quarter-second frame.
    const float expected[] = {1.0f, 2.0f, 3.0f, 4.0f};
    for (float x : expected)
    {
        Frames(1);
        EXPECT_FLOAT_EQ(cube.LocalPosition().x, x);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
    // Frames after the end must neither move the cube nor call back again.
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TransformAndValueKinds)
{
    Transform& parent = MakeObject("Parent");
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    Transform& child = MakeObject("Child");
    // Passing false keeps the child's local position of zero, so it now sits at 10 in the world.
    // The world-space move to 12 therefore passes 11 at halfway, which is 1 in local space.
    child.SetParent(&parent, false);
    float volume = 0.0f;
    auto& fadeObject = world.CreateObject("Panel");
    FakeOpacity& opacity = fadeObject.AddComponent<FakeOpacity>();

    tweens.Move(child, {12.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Transform& scaled = MakeObject("Scaled");
    tweens.Scale(scaled, 3.0f, 1.0f).SetEase(Ease::Linear);
    Transform& turned = MakeObject("Turned");
    tweens.LocalRotate(turned, math::Euler(0.0f, 90.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Transform& spun = MakeObject("Spun");
    // The start and end are the same orientation, so blending rotations would leave the object
    // still. Blending the angles passes 180 degrees at halfway.
    tweens.LocalRotateEuler(spun, {0.0f, 360.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // A value tween knows its target only through these two functions: one reads the start, the
    // other writes each result. The captured variable has to outlive the tween.
    tweens.To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Fade(opacity, 0.0f, 1.0f).SetEase(Ease::Linear);

    Frames(2); // halfway
    ExpectVec(child.Position(), {11.0f, 0.0f, 0.0f});
    ExpectVec(child.LocalPosition(), {1.0f, 0.0f, 0.0f});
    ExpectVec(scaled.LocalScale(), {2.0f, 2.0f, 2.0f});
    EXPECT_NEAR(math::Angle(turned.LocalRotation(), math::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.1f);
    // Blending angles turns the long way: halfway through a full turn faces backwards.
    ExpectVec(spun.Forward(), {0.0f, 0.0f, -1.0f});
    EXPECT_FLOAT_EQ(volume, 0.5f);
    EXPECT_FLOAT_EQ(opacity.Alpha(), 0.5f);

    Frames(2);
    ExpectVec(child.Position(), {12.0f, 0.0f, 0.0f});
    ExpectVec(scaled.LocalScale(), {3.0f, 3.0f, 3.0f});
    EXPECT_NEAR(math::Angle(turned.LocalRotation(), math::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_FLOAT_EQ(opacity.Alpha(), 0.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsUnlessGivenOrRelative)
{
    Transform& late = MakeObject("Late");
    Transform& given = MakeObject("Given");
    Transform& relative = MakeObject("Relative");
    relative.SetLocalPosition({1.0f, 1.0f, 1.0f});
    tweens.LocalMove(late, {2.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    tweens.LocalMove(given, {2.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).From(Vec3{-2.0f, 0.0f, 0.0f});
    // The target is an offset here: y goes from 1 to 1 + 2 = 3, while x and z stay at 1.
    tweens.LocalMove(relative, {0.0f, 2.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).SetRelative();

    Frames(1);
    late.SetLocalPosition({1.0f, 0.0f, 0.0f}); // moved by someone else during the delay
    // Halfway from the given -2 to 2 is 0; starting from the object's own position would give 1.
    EXPECT_FLOAT_EQ(given.LocalPosition().x, 0.0f);
    ExpectVec(relative.LocalPosition(), {1.0f, 2.0f, 1.0f});
    Frames(1); // the delay ends exactly here: no progress yet
    EXPECT_FLOAT_EQ(late.LocalPosition().x, 1.0f);
    Frames(1);
    // Halfway from 1 to 2. Had the start been read when the tween was made, this would be halfway
    // from 0 to 2, which is 1.
    EXPECT_FLOAT_EQ(late.LocalPosition().x, 1.5f);
    ExpectVec(relative.LocalPosition(), {1.0f, 3.0f, 1.0f});
}

TEST_F(TweenTest, EachTweenFollowsItsOwnClock)
{
    struct Case
    {
        const char* name;
        TweenUpdate update;
        float timeScale;
        int frames;     // of 0.02 s: one physics step each
        float expected; // value after the frames, over a 1 s linear tween to 1
    };
    // Ten frames of 0.02 s are 0.2 s, so a one-second linear tween reaches 0.2, or 0.1 at half
    // time scale. A scale of zero stops the frame and step clocks but not the unscaled one.
    const Case cases[] = {
        {"frame time", TweenUpdate::Frame, 1.0f, 10, 0.2f},
        {"frame time stops while paused", TweenUpdate::Frame, 0.0f, 10, 0.0f},
        {"frame time scaled", TweenUpdate::Frame, 0.5f, 10, 0.1f},
        {"unscaled time runs while paused", TweenUpdate::Unscaled, 0.0f, 10, 0.2f},
        {"physics steps", TweenUpdate::Step, 1.0f, 10, 0.2f},
        {"physics steps stop while paused", TweenUpdate::Step, 0.0f, 10, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A world of its own for each case keeps the time scale and the accumulated time from
        // leaking into the next.
        World w;
        TweenManager manager(w);
        w.GetTime().SetTimeScale(c.timeScale);
        float value = 0.0f;
        manager.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetUpdate(c.update);
        for (int i = 0; i < c.frames; ++i)
            w.RunFrame(0.02f);
        // 0.02 is not exact in binary, so ten steps add up with a little rounding.
        EXPECT_NEAR(value, c.expected, 1e-4f);
    }
}

TEST_F(TweenTest, LoopsRestartOrYoyo)
{
    struct Case
    {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> xs; // after each 0.25 s frame of a 0.5 s tween from 0 to 2
        bool completes;
    };
    // Each loop takes two frames. On an inner boundary, a restarting tween already shows the next
    // loop's start, hence 0 rather than 2 after the second frame; only the final loop rests on the
    // end value. A yoyo shows the turning point instead, and two loops finish back at 0. The
    // repeated last value checks a frame after completion.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {1.0f, 0.0f, 1.0f, 2.0f, 2.0f}, true},
        {"yoyo there and back", 2, LoopType::Yoyo, {1.0f, 2.0f, 1.0f, 0.0f, 0.0f}, true},
        {"yoyo forever", -1, LoopType::Yoyo, {1.0f, 2.0f, 1.0f, 0.0f, 1.0f, 2.0f}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Transform& cube = MakeObject();
        bool done = false;
        Tween t = tweens.LocalMove(cube, {2.0f, 0.0f, 0.0f}, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { done = true; });
        // The duration covers all loops, so two loops of 0.5 s report 1, and an endless tween
        // reports -1.
        EXPECT_FLOAT_EQ(t.Duration(), c.loops < 0 ? -1.0f : 0.5f * c.loops);
        for (float x : c.xs)
        {
            Frames(1);
            EXPECT_FLOAT_EQ(cube.LocalPosition().x, x);
        }
        EXPECT_EQ(done, c.completes);
        // The endless tween is still running here, and its callback refers to a local that dies
        // with this iteration. For the finished cases the handle is already dead and the call does
        // nothing.
        t.Kill();
    }
}

TEST_F(TweenTest, PlayBackwardsPauseRewindRestartAndComplete)
{
    Transform& cube = MakeObject();
    int completions = 0;
    int rewinds = 0;
    // Without auto-kill switched off, the tween would be gone on reaching its end, and the later
    // calls on this handle would do nothing.
    Tween t = tweens.LocalMove(cube, {4.0f, 0.0f, 0.0f}, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnComplete([&] { ++completions; })
                  .OnRewind([&] { ++rewinds; });
    Frames(2);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 2.0f);

    t.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 2.0f);
    EXPECT_FALSE(t.IsPlaying());

    t.PlayBackwards();
    Frames(1);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 1.0f);
    // The first of these frames reaches the start and the second must change nothing, so the
    // rewind callback is counted once.
    Frames(2);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 0.0f);
    EXPECT_EQ(rewinds, 1);
    // Arriving at the start while playing backwards counts as a rewind, not as a completion.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsPlaying());

    t.PlayForward();
    Frames(4);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.IsActive()); // auto-kill is off: it can play again

    // Takes effect at once, without waiting for a frame, as do the jump and the completion further
    // down.
    t.Rewind();
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 0.0f); // rewinding pauses

    t.Restart();
    Frames(1);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 1.0f);

    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 3.0f);
    // Brings the count to two: one completion from playing to the end earlier and one from this
    // call.
    t.Complete();
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 4.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillLeavesTheValueOrCompletesIt)
{
    struct Case
    {
        bool complete;
        float x;
        int completions;
    };
    // After one frame the cube is at 1. A plain kill leaves it there without a callback; a
    // completing kill moves it to 4 and calls back once.
    for (const Case& c : {Case{false, 1.0f, 0}, Case{true, 4.0f, 1}})
    {
        Transform& cube = MakeObject();
        int completions = 0;
        Tween t = tweens.LocalMove(cube, {4.0f, 0.0f, 0.0f}, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; });
        Frames(1);
        t.Kill(c.complete);
        Frames(2);
        EXPECT_FLOAT_EQ(cube.LocalPosition().x, c.x);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(t.IsActive());
        t.Kill(); // a dead handle is inert
    }
}

TEST_F(TweenTest, TweensDieWithTheirObject)
{
    GameObject& cube = world.CreateObject("Cube");
    GameObject& panel = world.CreateObject("Panel");
    FakeOpacity& opacity = panel.AddComponent<FakeOpacity>();
    float linkedValue = 0.0f;
    bool called = false;
    Tween move =
        tweens.LocalMove(cube.GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { called = true; });
    Tween fade = tweens.Fade(opacity, 0.0f, 1.0f);
    // The other two tweens find their object through the transform or component they animate. This
    // one only has functions, so it must be linked to an object to end with it.
    Tween value =
        tweens.To([&] { return linkedValue; }, [&](float v) { linkedValue = v; }, 1.0f, 1.0f).SetLink(cube);
    Frames(1);
    world.Destroy(cube);
    world.Destroy(panel);
    // Together with the first frame this passes the one-second duration, so a surviving tween
    // would have had time to complete and call back.
    Frames(4);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillTweensOfAnObject)
{
    GameObject& button = world.CreateObject("Button");
    GameObject& other = world.CreateObject("Other");
    tweens.Scale(button.GetTransform(), 0.9f, 0.1f);
    tweens.LocalMove(button.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.1f);
    Tween kept = tweens.Scale(other.GetTransform(), 2.0f, 1.0f);
    // Counts the button's two tweens and completes them although no frame has run, so the scale is
    // already at its end value below. The other object's tween is untouched.
    EXPECT_EQ(tweens.KillTweensOf(button, true), 2);
    ExpectVec(button.GetTransform().LocalScale(), Vec3(0.9f));
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrCreateTweens)
{
    Transform& cube = MakeObject();
    // Declared before the tween is made so that the callback can capture it by reference; the
    // handle is filled in by the assignment, before any frame calls back.
    Tween self;
    int updates = 0;
    self = tweens.LocalMove(cube, {4.0f, 0.0f, 0.0f}, 1.0f)
               .OnUpdate(
                   [&]
                   {
                       ++updates;
                       self.Kill();
                   });
    Tween next;
    // Due in the very first frame, so the new tween is made while the manager is in the middle of
    // an update.
    tweens.DelayedCall(0.25f,
                       [&] {
                           next = tweens.LocalMove(cube, {0.0f, 8.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
                       });
    Frames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
    ASSERT_TRUE(next.IsActive());
    EXPECT_FLOAT_EQ(cube.LocalPosition().y, 0.0f); // made during an update: starts on the next
    Frames(1);
    // One frame is half of the 0.5 s move to 8.
    EXPECT_FLOAT_EQ(cube.LocalPosition().y, 4.0f);
}

TEST_F(TweenTest, ExceedingTheCapacityWarnsAndKeepsWorking)
{
    Transform& cube = MakeObject();
    std::vector<Tween> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(tweens.LocalMove(cube, {1.0f, 0.0f, 0.0f}, 0.25f));
    bool warned = false;
    for (const std::string& w : testsupport::LoggedWarnings())
        warned = warned || w.find("capacity of 16 exceeded") != std::string::npos;
    EXPECT_TRUE(warned);
    // The 17th tween no longer fits in 16 places, and the capacity doubles; all 20 then fit.
    EXPECT_EQ(tweens.TweenCapacity(), 32);
    Frames(1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CapacitySetAtBootIsUsedWithoutGrowing)
{
    // Set before any tween exists. The loops below fill both limits exactly, so a limit that is
    // one too low would show up as growth or a warning.
    tweens.SetCapacity(40, 8);
    Transform& cube = MakeObject();
    for (int i = 0; i < 40; ++i)
        tweens.LocalMove(cube, {1.0f, 0.0f, 0.0f}, 0.25f);
    for (int i = 0; i < 8; ++i)
        tweens.CreateSequence();
    for (const std::string& w : testsupport::LoggedWarnings())
        EXPECT_EQ(w.find("capacity"), std::string::npos) << w;
    EXPECT_EQ(tweens.TweenCapacity(), 40);
    EXPECT_EQ(tweens.SequenceCapacity(), 8);
}

// [Sequences]
TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline)
{
    Transform& cube = MakeObject();
    std::vector<std::string> calls;
    Sequence s = tweens.CreateSequence();
    // The first move and the scale share 0 to 0.5, the pause runs to 1, the second callback sits
    // at 1, and the lift ends at 1.5. Inserting uses an absolute time, so the callback at 0.25
    // does not lengthen the sequence.
    s.AppendCallback([&] { calls.push_back("start"); })
        .Append(tweens.LocalMove(cube, {2.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
        .Join(tweens.Scale(cube, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("after pause"); })
        .Append(tweens.LocalMove(cube, {2.0f, 2.0f, 0.0f}, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { calls.push_back("lift done"); }))
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); });
    s.OnComplete([&] { calls.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);

    struct Sample
    {
        Vec3 position;
        float scale;
        std::size_t calls;
    };
    // One row for each quarter second. The first frame fires both the start and quarter callbacks,
    // the fourth reaches the end of the pause, and the sixth fires the lift's completion followed
    // by the sequence's own.
    const Sample samples[] = {
        {{1.0f, 0.0f, 0.0f}, 1.5f, 2}, {{2.0f, 0.0f, 0.0f}, 2.0f, 2}, {{2.0f, 0.0f, 0.0f}, 2.0f, 2},
        {{2.0f, 0.0f, 0.0f}, 2.0f, 3}, {{2.0f, 1.0f, 0.0f}, 2.0f, 3}, {{2.0f, 2.0f, 0.0f}, 2.0f, 5},
    };
    for (const Sample& sample : samples)
    {
        Frames(1);
        ExpectVec(cube.LocalPosition(), sample.position);
        EXPECT_FLOAT_EQ(cube.LocalScale().x, sample.scale);
        EXPECT_EQ(calls.size(), sample.calls);
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start", "quarter", "after pause", "lift done", "sequence done"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0); // the children went with it
}

TEST_F(TweenTest, SequencePlayedBackwardsRestoresEachStepInTurn)
{
    Transform& cube = MakeObject();
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.LocalMove(cube, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.LocalMove(cube, {2.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear));
    s.SetAutoKill(false);
    // Plays through once, so each step has read its start value: 0 for the first and 1 for the
    // second.
    Frames(4);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 2.0f);
    s.PlayBackwards();
    const float xs[] = {1.5f, 1.0f, 0.5f, 0.0f};
    for (float x : xs)
    {
        Frames(1);
        EXPECT_FLOAT_EQ(cube.LocalPosition().x, x);
    }
    // Jumping straight back to the start restores the first step's start value.
    s.Goto(1.0f);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 2.0f);
    // Both steps are undone in one jump, and the first must have the last word; if the second
    // wrote last, the cube would stay at its start value of 1.
    s.Rewind();
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 0.0f);
}

TEST_F(TweenTest, LoopedSequenceFiresItsCallbacksEveryLoop)
{
    Transform& cube = MakeObject();
    int begins = 0;
    int ends = 0;
    Sequence s = tweens.CreateSequence();
    s.AppendCallback([&] { ++begins; })
        .Append(tweens.LocalMove(cube, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ends; });
    s.SetLoops(3, LoopType::Restart);
    Frames(1);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 0.5f);
    // At 0.75 s the second loop has begun but not ended, which is why the begins are one ahead of
    // the ends.
    Frames(2); // end of the first loop, then halfway through the second
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 0.5f);
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(ends, 1);
    // Three loops fill six frames in total; the seventh checks that nothing fires again after the
    // end.
    Frames(4);
    EXPECT_EQ(begins, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceRulesOnMembership)
{
    Transform& cube = MakeObject();
    Tween move = tweens.LocalMove(cube, {1.0f, 0.0f, 0.0f}, 0.5f);
    Sequence first = tweens.CreateSequence();
    Sequence second = tweens.CreateSequence();
    first.PrependInterval(0.25f).Append(move);
    second.Append(move); // already in a sequence: refused with a warning
    EXPECT_FLOAT_EQ(first.Duration(), 0.75f);
    // The refused tween leaves no trace on the second timeline.
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    move.Pause(); // controlled through its sequence only
    // Ends exactly where the interval does, so the move has made no progress yet.
    Frames(1);
    EXPECT_FLOAT_EQ(cube.LocalPosition().x, 0.0f); // still in the prepended interval
    // A sequence owns its children, so killing it ends the move as well.
    first.Kill();
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, YoyoAndNestedSequences)
{
    Transform& cube = MakeObject();
    int halfway = 0;
    Sequence inner = tweens.CreateSequence();
    inner.Append(tweens.LocalMove(cube, {1.0f, 0.0f, 0.0f}, 0.25f).SetEase(Ease::Linear))
        .Append(tweens.LocalMove(cube, {1.0f, 1.0f, 0.0f}, 0.25f).SetEase(Ease::Linear));
    Sequence outer = tweens.CreateSequence();
    // The callback falls exactly on the joint between the two inner moves, where it must fire once
    // in each direction.
    outer.Append(inner).InsertCallback(0.25f, [&] { ++halfway; });
    outer.SetLoops(2, LoopType::Yoyo);
    // The inner 0.5 s counts twice because the outer sequence runs there and back.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);

    struct Sample
    {
        Vec3 position;
        int halfway;
    };
    // Frames end at 0.25, 0.5, 0.75 and 1 s. At 0.75 the yoyo is back at 0.25 on the timeline, so
    // the cube is on the corner again and the count becomes two.
    const Sample samples[] = {
        {{1.0f, 0.0f, 0.0f}, 1}, // the corner, as the callback fires
        {{1.0f, 1.0f, 0.0f}, 1},
        {{1.0f, 0.0f, 0.0f}, 2}, // on the way back it fires again
        {{0.0f, 0.0f, 0.0f}, 2},
    };
    for (const Sample& sample : samples)
    {
        Frames(1);
        ExpectVec(cube.LocalPosition(), sample.position);
        EXPECT_EQ(halfway, sample.halfway);
    }
    EXPECT_FALSE(outer.IsActive());
    // The end of the outer sequence also ends the one nested in it.
    EXPECT_FALSE(inner.IsActive());
}
