/*
 * Checks the Animator's named parameters and triggers, and the behaviours that read them to move a
 * part. A test sets a parameter or trigger on the Animator, runs frames, and then looks at the
 * local pose of the part, which is often a child of the object holding the Animator. Parameters
 * can be read back at once, while behaviours react only when a frame runs. Each behaviour is
 * expected to ease toward its motion or to return to the part's rest pose.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/BobAnimation.h"
#include "engine/animation/PunchAnimation.h"
#include "engine/animation/ShakeAnimation.h"
#include "engine/animation/SpinAnimation.h"
#include "engine/core/World.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// Rounds to the nearest whole frame. The added half keeps a quotient just under a whole number
// from losing a frame: 0.1 s is 6 frames even if the division gives 5.9999.
void RunSeconds(World& world, float seconds)
{
    for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5f); i < n; ++i)
        world.RunFrame(FRAME);
}

// Compares the local pose, not the world one, so a moved parent makes no difference. The
// tolerances allow only rounding error, which lets this stand for being exactly at rest.
bool SamePose(const Transform& t, Vec3 position, Quat rotation, Vec3 scale)
{
    return math::Distance(t.LocalPosition(), position) < 1e-5f &&
           math::Angle(t.LocalRotation(), rotation) < 1e-3f && math::Distance(t.LocalScale(), scale) < 1e-5f;
}
} // namespace

TEST(Animator, ParametersReadBackByNameOrIdAndUnsetOnesReadZero)
{
    World world;
    auto& animator = world.CreateObject("a").AddComponent<Animator>();
    // The id depends on letter case. The name and id overloads reach the same value, so the test
    // writes through one and reads through the other.
    const int blend = Animator::StringToHash("Blend");
    EXPECT_EQ(blend, Animator::StringToHash("Blend"));
    EXPECT_NE(blend, Animator::StringToHash("blend"));

    // Reading a parameter that was never set is allowed and gives 0 or false.
    EXPECT_EQ(animator.GetFloat(blend), 0.0f);
    EXPECT_FALSE(animator.GetBool("IsRunning"));
    animator.SetFloat("Blend", 0.5f);
    EXPECT_EQ(animator.GetFloat(blend), 0.5f);
    animator.SetFloat(blend, 1.0f);
    EXPECT_EQ(animator.GetFloat("Blend"), 1.0f);
    animator.SetBool("IsRunning", true);
    EXPECT_TRUE(animator.GetBool("IsRunning"));
    EXPECT_EQ(animator.GetFloat("IsRunning"), 1.0f) << "a bool drives float-reading animations as 0 or 1";
    animator.SetBool("IsRunning", false);
    EXPECT_FALSE(animator.GetBool("IsRunning"));
}

TEST(Animator, TriggersStaySetUntilConsumedOrResetAndRememberTheirOrder)
{
    World world;
    auto& animator = world.CreateObject("a").AddComponent<Animator>();
    const int idle = Animator::StringToHash("IdleEnter");
    const int boer = Animator::StringToHash("BoerStart");

    EXPECT_FALSE(animator.ConsumeTrigger(idle)) << "never set";
    animator.SetTrigger(idle);
    animator.SetTrigger(boer);
    world.RunFrame(FRAME);
    EXPECT_TRUE(animator.IsTriggerSet(idle)) << "nothing consumed it, so it waits";
    // A later SetTrigger gives a higher order, even between triggers set in the same frame, so
    // readers can tell which came last.
    EXPECT_GT(animator.TriggerOrder(boer), animator.TriggerOrder(idle));
    animator.SetTrigger(idle); // set again: now the latest
    EXPECT_GT(animator.TriggerOrder(idle), animator.TriggerOrder(boer));

    animator.ResetTrigger(boer);
    EXPECT_FALSE(animator.IsTriggerSet(boer));
    EXPECT_TRUE(animator.ConsumeTrigger(idle));
    EXPECT_FALSE(animator.ConsumeTrigger(idle)) << "a trigger is used once";
    animator.ResetTrigger(Animator::StringToHash("Unknown")); // harmless
}

TEST(AnimatorBehaviours, SpinFollowsItsSpeedParameterSmoothlyAndStops)
{
    World world;
    GameObject& drill = world.CreateObject("drill");
    GameObject& saw = world.CreateObject("saw", &drill.GetTransform());
    auto& animator = drill.AddComponent<Animator>();
    // The behaviour belongs to the drill's Animator but turns the saw, a separate child transform.
    auto& spin = animator.AddBehaviour<SpinAnimation>(
        saw.GetTransform(), SpinDesc{.speedParameter = "Blend", .degreesPerSecond = 720.0f});

    world.RunFrame(FRAME);
    EXPECT_EQ(spin.CurrentSpeed(), 0.0f);
    animator.SetFloat("Blend", 0.5f);
    world.RunFrame(FRAME);
    EXPECT_GT(spin.CurrentSpeed(), 0.0f);
    // The speed aimed for is 0.5 * 720 = 360 degrees per second, and one frame may cover less than
    // half of it.
    EXPECT_LT(spin.CurrentSpeed(), 360.0f * 0.5f) << "spins up, does not jump";
    RunSeconds(world, 2.0f);
    EXPECT_NEAR(spin.CurrentSpeed(), 360.0f, 1.0f);
    // The saw's rotation must be the reported angle about the right axis, so Angle() and the
    // visible pose cannot drift apart.
    const Quat expected = math::AngleAxis(spin.Angle(), math::RIGHT);
    EXPECT_LT(math::Angle(saw.GetTransform().LocalRotation(), expected), 0.01f);

    animator.SetFloat("Blend", 0.0f);
    // Slowing down is eased as well, so the speed is only required to be close to 0 after three
    // seconds.
    RunSeconds(world, 3.0f);
    EXPECT_NEAR(spin.CurrentSpeed(), 0.0f, 0.5f);
}

TEST(AnimatorBehaviours, ShakeAndIdleBreathingStayNearRestAndZeroMeansExactlyRest)
{
    World world;
    GameObject& boer = world.CreateObject("boer");
    GameObject& body = world.CreateObject("body", &boer.GetTransform());
    // Rest is where the part stands before it shakes, here 1 up from its parent, so the offsets
    // below are measured from that point and not from the origin.
    body.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& animator = boer.AddComponent<Animator>();
    ShakeDesc desc{.amountParameter = "BoerShake", .positionAmplitude = {0.02f, 0.02f, 0.02f}};
    animator.AddBehaviour<ShakeAnimation>(body.GetTransform(), desc);

    animator.SetFloat("BoerShake", 0.5f);
    float largest = 0.0f;
    for (int i = 0; i < 60; ++i)
    {
        world.RunFrame(FRAME);
        largest = std::max(largest, math::Distance(body.GetTransform().LocalPosition(), {0.0f, 1.0f, 0.0f}));
    }
    EXPECT_GT(largest, 0.002f) << "it shakes";
    // Each axis may move 0.5 * 0.02 = 0.01, and all three at once give the diagonal, 0.01 *
    // sqrt(3), or about 0.0173.
    EXPECT_LE(largest, 0.5f * 0.02f * std::sqrt(3.0f) + 1e-5f)
        << "by no more than the amplitude times the amount";

    animator.SetFloat("BoerShake", 0.0f);
    world.RunFrame(FRAME);
    EXPECT_TRUE(SamePose(body.GetTransform(), {0.0f, 1.0f, 0.0f}, math::Identity(), Vec3{1.0f}));
}

TEST(AnimatorBehaviours, WorkerHopsWhileRunningAndBreathesWhileIdle)
{
    World world;
    GameObject& worker = world.CreateObject("worker");
    GameObject& model = world.CreateObject("model", &worker.GetTransform());
    auto& animator = worker.AddComponent<Animator>();
    auto& bob = animator.AddBehaviour<BobAnimation>(model.GetTransform(),
                                                    BobDesc{.speedParameter = "Speed", .runSpeed = 4.0f});

    // Both start at their rest values, so any rise above them over the two seconds comes from the
    // animation.
    float highest = 0.0f, tallest = 1.0f;
    for (int i = 0; i < 120; ++i)
    {
        world.RunFrame(FRAME);
        highest = std::max(highest, model.GetTransform().LocalPosition().y);
        tallest = std::max(tallest, model.GetTransform().LocalScale().y);
    }
    EXPECT_EQ(highest, 0.0f) << "standing still does not hop";
    EXPECT_GT(tallest, 1.005f) << "but breathes";

    // Equal to runSpeed, so this asks for the full run. The second that follows lets the run
    // weight build up before hops are measured.
    animator.SetFloat("Speed", 4.0f);
    RunSeconds(world, 1.0f);
    EXPECT_GT(bob.RunWeight(), 0.95f);
    highest = 0.0f;
    for (int i = 0; i < 60; ++i)
    {
        world.RunFrame(FRAME);
        highest = std::max(highest, model.GetTransform().LocalPosition().y);
    }
    EXPECT_GT(highest, 0.05f);
}

TEST(AnimatorBehaviours, PunchPlaysOncePerTriggerAndEndsAtRest)
{
    World world;
    GameObject& o = world.CreateObject("o");
    GameObject& part = world.CreateObject("part", &o.GetTransform());
    auto& animator = o.AddComponent<Animator>();
    auto& punch = animator.AddBehaviour<PunchAnimation>(part.GetTransform(),
                                                        PunchDesc{.trigger = "Cheer", .duration = 0.25f});
    animator.SetTrigger("Cheer");
    // Six frames in, the 0.25 s punch is under way and has already used up its trigger, so it
    // cannot start again by itself.
    RunSeconds(world, 0.1f);
    EXPECT_FALSE(animator.IsTriggerSet(Animator::StringToHash("Cheer")));
    EXPECT_TRUE(punch.IsPlaying());
    EXPECT_GT(part.GetTransform().LocalScale().x, 1.05f);
    // Brings the total to 0.3 s, past the punch's duration, when the scale must be back at 1.
    RunSeconds(world, 0.2f);
    EXPECT_FALSE(punch.IsPlaying());
    EXPECT_FLOAT_EQ(part.GetTransform().LocalScale().x, 1.0f);
}

TEST(AnimatorBehaviours, APartDestroyedBeforeItsAnimatorIsSkipped)
{
    World world;
    GameObject& truck = world.CreateObject("truck");
    GameObject& wheel = world.CreateObject("wheel", &truck.GetTransform());
    auto& animator = truck.AddComponent<Animator>();
    animator.AddBehaviour<SpinAnimation>(wheel.GetTransform(), SpinDesc{});
    animator.SetFloat("Blend", 1.0f);
    // Runs once with the wheel alive, so the behaviour has already worked on it before it is
    // destroyed. After that the wheel reference dangles, and only the truck is looked at.
    world.RunFrame(FRAME);
    world.Destroy(wheel);
    RunSeconds(world, 0.1f); // must not touch the freed wheel
    EXPECT_EQ(truck.GetTransform().ChildCount(), 0u);
}
