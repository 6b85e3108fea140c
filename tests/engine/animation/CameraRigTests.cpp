/*
 * Checks how CameraRig places a camera by named states, blends between them and adds shakes on
 * top. A state's name is also the trigger that selects it: a test sets the trigger on the Animator
 * beside the rig, and the rig picks it up in the next frame. FramedPosition and ShakeOffset are
 * read apart, so framing and shaking can be checked separately. Times are counted in frames of a
 * sixtieth of a second, so a one-second blend takes 60 of them.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/CameraRig.h"
#include "engine/animation/CameraShakeSource.h"
#include "engine/core/World.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

void RunFrames(World& world, int frames)
{
    for (int i = 0; i < frames; ++i)
        world.RunFrame(FRAME);
}

// Plain pointers into the World passed to MakeRig, which must outlive them. The truck pointer
// dangles once a test destroys the truck.
struct Rig
{
    GameObject* object;
    GameObject* truck;
    GameObject* drill;
    Animator* animator;
    CameraRig* rig;
};

// Two framings: behind and above the truck, and close on the drill with a narrower view.
Rig MakeRig(World& world)
{
    Rig r;
    r.truck = &world.CreateObject("truck");
    r.drill = &world.CreateObject("drill");
    r.drill->GetTransform().SetPosition({10.0f, 0.0f, 20.0f});
    r.object = &world.CreateObject("camera rig");
    r.animator = &r.object->AddComponent<Animator>();
    r.rig = &r.object->AddComponent<CameraRig>();
    // The state added first is the one the rig starts in, so the order of these two calls matters
    // to the tests.
    r.rig->AddState({.name = "IdleEnter",
                     .framing = {.follow = &r.truck->GetTransform(),
                                 .offset = {0.0f, 10.0f, -8.0f},
                                 .fieldOfView = 50.0f},
                     .blendTime = 1.0f});
    r.rig->AddState(
        {.name = "BoerStart",
         .framing = {.follow = &r.drill->GetTransform(), .offset = {0.0f, 6.0f, -5.0f}, .fieldOfView = 40.0f},
         .blendTime = 1.0f});
    // Lets the rig settle on its first state, so the tests start from a placed camera with no
    // blend running.
    world.RunFrame(FRAME);
    return r;
}
} // namespace

TEST(CameraRig, StartsOnTheFirstStateFollowingItsTarget)
{
    World world;
    Rig r = MakeRig(world);
    EXPECT_EQ(r.rig->CurrentState(), "IdleEnter");
    r.truck->GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
    world.RunFrame(FRAME);
    Transform& cam = r.object->GetTransform();
    // The offset is added to the followed position: (3, 0, 4) + (0, 10, -8) = (3, 10, -4).
    EXPECT_LT(math::Distance(cam.Position(), {3.0f, 10.0f, -4.0f}), 1e-4f);
    Vec3 toTruck = math::Normalize(Vec3{3.0f, 0.0f, 4.0f} - cam.Position());
    EXPECT_GT(glm::dot(cam.Forward(), toTruck), 0.9999f) << "looks at what it follows";
    EXPECT_FLOAT_EQ(r.rig->FieldOfView(), 50.0f);
    float seen = 0.0f;
    // The sink writes to a local by reference, so no frame may run after that local is gone.
    r.rig->SetFieldOfViewSink([&seen](float degrees) { seen = degrees; });
    world.RunFrame(FRAME);
    EXPECT_FLOAT_EQ(seen, 50.0f) << "the rendering camera is told the field of view";
}

TEST(CameraRig, SettingATriggerBlendsOverTheStatesBlendTime)
{
    World world;
    Rig r = MakeRig(world);
    const Vec3 start{0.0f, 10.0f, -8.0f};
    // The drill at (10, 0, 20) plus its state's offset (0, 6, -5). The start is the truck at the
    // origin plus the first state's offset.
    const Vec3 end{10.0f, 6.0f, 15.0f};
    r.animator->SetTrigger("BoerStart");
    // 30 frames are half of the one-second blend. An ease that is symmetric in time is then
    // halfway in space too, at (5, 8, 3.5), with the view at (50 + 40) / 2 = 45 degrees.
    RunFrames(world, 30);
    EXPECT_EQ(r.rig->CurrentState(), "BoerStart");
    EXPECT_TRUE(r.rig->IsBlending());
    Vec3 middle = r.rig->FramedPosition();
    EXPECT_LT(math::Distance(middle, (start + end) * 0.5f), 0.05f)
        << "halfway through an eased blend is the middle";
    EXPECT_NEAR(r.rig->FieldOfView(), 45.0f, 0.05f);
    EXPECT_FALSE(r.animator->IsTriggerSet(Animator::StringToHash("BoerStart"))) << "the rig used the trigger";
    // Makes 61 frames in all, one more than the blend needs, so that rounding in the summed time
    // cannot leave it unfinished.
    RunFrames(world, 31);
    EXPECT_FALSE(r.rig->IsBlending());
    EXPECT_LT(math::Distance(r.rig->FramedPosition(), end), 1e-4f);
    EXPECT_FLOAT_EQ(r.rig->FieldOfView(), 40.0f);
}

TEST(CameraRig, LatestTriggerWinsAndAResetTriggerIsWithdrawn)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, bool>> calls; // trigger, set (true) or reset (false)
        const char* expectedState;
    };
    // The calls of a case are all made between two frames, so the rig sees only what is still set
    // when the next one runs.
    const Case cases[] = {
        {"latest set wins", {{"BoerStart", true}, {"IdleEnter", true}}, "IdleEnter"},
        {"reset withdraws", {{"BoerStart", true}, {"BoerStart", false}}, "IdleEnter"},
        {"reset then set", {{"BoerStart", false}, {"BoerStart", true}}, "BoerStart"},
        {"unknown ignored", {{"MuseumEnter", true}}, "IdleEnter"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        World world;
        Rig r = MakeRig(world);
        for (auto [trigger, set] : c.calls)
            set ? r.animator->SetTrigger(trigger) : r.animator->ResetTrigger(trigger);
        // CurrentState names the state being moved to, not the one last reached, so two frames are
        // enough despite the one-second blend.
        RunFrames(world, 2);
        EXPECT_EQ(r.rig->CurrentState(), c.expectedState);
    }
}

TEST(CameraRig, InterruptedBlendStartsFromWhereTheCameraIsAndNeverJumps)
{
    World world;
    Rig r = MakeRig(world);
    r.animator->SetTrigger("BoerStart");
    RunFrames(world, 20);
    Vec3 before = r.rig->FramedPosition();
    r.animator->SetTrigger("IdleEnter");
    world.RunFrame(FRAME);
    // The two framings are about 25 apart, so a limit of 0.2 leaves no room for a jump to either
    // end.
    EXPECT_LT(math::Distance(r.rig->FramedPosition(), before), 0.2f);
    // With the frame above this makes 62, so the new blend takes its own full second and does not
    // inherit the time already spent.
    RunFrames(world, 61);
    EXPECT_LT(math::Distance(r.rig->FramedPosition(), {0.0f, 10.0f, -8.0f}), 1e-4f);
}

TEST(CameraRig, DampedFramingTrailsAMovingTargetAndCatchesUp)
{
    World world;
    GameObject& truck = world.CreateObject("truck");
    GameObject& camera = world.CreateObject("camera");
    auto& rig = camera.AddComponent<CameraRig>();
    rig.AddState(
        {.name = "IdleEnter",
         .framing = {.follow = &truck.GetTransform(), .offset = {0.0f, 10.0f, -8.0f}, .damping = 0.25f}});
    world.RunFrame(FRAME);
    truck.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    // The camera may cover less than 1 of the 4 in this first frame. The state's offset has no x
    // part, so the lag is simply the difference in x.
    world.RunFrame(FRAME);
    const float lag = 4.0f - rig.FramedPosition().x;
    EXPECT_GT(lag, 3.0f) << "a sudden move is followed, not copied";
    // 1.5 s is six times the damping time, enough to close the gap to within 0.01.
    RunFrames(world, 90);
    EXPECT_NEAR(rig.FramedPosition().x, 4.0f, 0.01f);
}

TEST(CameraRig, ADestroyedFollowTargetLeavesTheCameraWhereItLastWas)
{
    World world;
    Rig r = MakeRig(world);
    r.truck->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    world.RunFrame(FRAME);
    world.Destroy(*r.truck);
    // The state still follows the destroyed truck. The rig must hold the last framing, (5, 0, 0) +
    // (0, 10, -8), and not fall back to the origin.
    RunFrames(world, 3);
    EXPECT_LT(math::Distance(r.rig->FramedPosition(), {5.0f, 10.0f, -8.0f}), 1e-4f);
}

TEST(CameraShake, PresetsShakeByTheirSizeAndDieAway)
{
    struct Case
    {
        const char* name;
        ShakePreset preset;
    };
    const Case cases[] = {
        {"small", ShakePreset::Small()}, {"medium", ShakePreset::Medium()}, {"large", ShakePreset::Large()}};
    // Carried from one case to the next, so the presets must stay listed from smallest to largest.
    float previousLargest = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        World world;
        Rig r = MakeRig(world);
        GameObject& source = world.CreateObject("wall destroy", &r.object->GetTransform());
        auto& shake = source.AddComponent<CameraShakeSource>();
        shake.SetPreset(c.preset);
        shake.Shake();
        // The shake counts as soon as Shake() returns, before any frame has run.
        EXPECT_EQ(r.rig->ActiveShakeCount(), 1);
        float largest = 0.0f, early = 0.0f, late = 0.0f;
        const int frames = static_cast<int>(c.preset.duration / FRAME);
        // Stops one frame short of the preset's duration, so the samples come from a live shake.
        // The three frames after the loop take it past its end.
        for (int i = 0; i < frames - 1; ++i)
        {
            world.RunFrame(FRAME);
            float off = math::Length(r.rig->ShakeOffset());
            largest = std::max(largest, off);
            // Compares the peak of the first third with that of the last and skips the middle. For
            // 30 frames, early covers 0 to 9 and late starts at 20.
            if (i < frames / 3)
                early = std::max(early, off);
            else if (i >= 2 * frames / 3)
                late = std::max(late, off);
        }
        EXPECT_GT(largest, previousLargest) << "a bigger preset shakes harder";
        EXPECT_LE(largest, c.preset.amplitude * 1.5f);
        EXPECT_LT(late, early) << "it decays";
        previousLargest = largest;
        RunFrames(world, 3);
        EXPECT_EQ(r.rig->ActiveShakeCount(), 0);
        // The offset must be exactly zero, not just small, so that no trace of a finished shake
        // stays in the camera's position.
        EXPECT_EQ(r.rig->ShakeOffset(), Vec3{0.0f});
        EXPECT_LT(math::Distance(r.object->GetTransform().Position(), r.rig->FramedPosition()), 1e-5f);
    }
}

TEST(CameraShake, ShakesAddUpToAFixedNumberWithoutGrowing)
{
    World world;
    Rig r = MakeRig(world);
    // Five more than the rig holds. The count must stop at MAX_SHAKES and not grow past it.
    for (int i = 0; i < CameraRig::MAX_SHAKES + 5; ++i)
        r.rig->AddShake(ShakePreset::Small());
    EXPECT_EQ(r.rig->ActiveShakeCount(), CameraRig::MAX_SHAKES);
    r.rig->AddShake(ShakePreset::Large()); // replaces the one nearest its end, never dropped
    // Two frames past the small preset's duration, by which time the small shakes have ended. The
    // one left shows that the large shake was taken in although the rig was full.
    RunFrames(world, static_cast<int>(ShakePreset::Small().duration / FRAME) + 2);
    EXPECT_EQ(r.rig->ActiveShakeCount(), 1) << "the large one outlives the small ones";
}
