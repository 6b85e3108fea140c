// The loader on the shipped truck template, driven by pointer events through the real input path:
// direction and speed of the drag, turning, stopping with its squash, the upgrade's pop and
// sparkles, the wheels' dust, picking up loose rock and fossil parts, and the ladle magnet's reach.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/config/UpgradeSettings.h"
#include "game/museum/FossilResource.h"
#include "game/player/StateMachine.h"
#include "game/player/TruckMovementState.h"
#include "game/player/WheelDust.h"
#include "game/transit/BackpackResourceController.h"
#include "game/transit/IFossilBackpack.h"
#include "game/ui/BaseTweenController.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/DriveWorld.h"

using drivetest::DriveWorld;

namespace
{
// Each drag in these tests presses down here, and the pull is added to this point, so the tests
// speak of offsets from an anchor and not of absolute screen positions.
constexpr engine::Vec2 CENTRE{540.0f, 700.0f};

// Reads the speed from the same settings object that is bound into the day's container, so the
// expected value follows the built-in table when that is retuned and no number has to be changed
// here.
float TruckSpeedAtLevel0(DriveWorld& day)
{
    return day.upgrades.GetPerkValue(game::UpgradeGroupType::Truck, game::UpgradePerkType::TruckSpeed, 0);
}

// Heading in degrees about the vertical axis: 0 along +z, 90 along +x, -90 along -x. The factor
// 57.29578 turns radians into degrees. Straight back along -z can come out as 180 or as -180, so
// callers must compare with a wrap or by absolute value.
float YawOf(const engine::Transform& t)
{
    const engine::Vec3 forward = t.Forward();
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

TEST(DriveScene, ADragDrivesTheLoaderInTheDragsDirectionAtThePerksSpeed)
{
    struct Case
    {
        const char* name;
        engine::Vec2 pull; // screen pixels, y up
        engine::Vec3 expectedDirection;
        float expectedYaw;
    };
    // The diagonal's numbers are those of a 1080 by 1920 screen: -250 / 1080 = -0.2315 and 250 /
    // 1920 = 0.1302, which divided by their length 0.2656 give -0.8716 and 0.4902. The yaw is
    // atan2(-0.8716, 0.4902), about -60.64 degrees.
    const Case cases[] = {
        {"up the screen drives away from the camera", {0.0f, 300.0f}, {0.0f, 0.0f, 1.0f}, 0.0f},
        {"right drives right", {300.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 90.0f},
        {"down drives back toward the camera", {0.0f, -300.0f}, {0.0f, 0.0f, -1.0f}, 180.0f},
        // The stick measures in screen shares, so an even diagonal in pixels leans toward the short side.
        {"diagonal", {-250.0f, 250.0f}, {-0.8716f, 0.0f, 0.4902f}, -60.64f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new world for each direction, so no speed, heading or held pointer carries over from
        // the case before.
        DriveWorld day;
        engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
        auto* player = truck.GetComponent<game::PlayerController>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Machine()->CurrentState(), player->TruckState());
        day.Seconds(0.5f); // settles on the ground
        const engine::Vec3 start = truck.GetTransform().Position();

        day.PressAndPull(CENTRE, CENTRE + c.pull);
        day.Seconds(1.5f);
        // Measured while the finger is still down; after the release the loader would already be
        // slowing.
        const engine::Vec3 velocity = truck.GetComponent<engine::RigidBody>()->Velocity();
        const float speed = TruckSpeedAtLevel0(day);
        EXPECT_NEAR(velocity.x, c.expectedDirection.x * speed, 0.25f);
        EXPECT_NEAR(velocity.z, c.expectedDirection.z * speed, 0.25f);
        const engine::Vec3 moved = truck.GetTransform().Position() - start;
        // The ground covered is projected onto the expected direction, so sideways drift does not
        // count. The drag lasts about 1.6 seconds with its five press and pull frames, and one
        // second's worth at full speed is demanded, which leaves the rest for getting up to speed.
        EXPECT_GT(moved.x * c.expectedDirection.x + moved.z * c.expectedDirection.z, speed * 1.0f);
        // The difference is folded into 0 to 180 degrees so that equal headings written
        // differently agree. For the backward case a yaw of -179 against 180 gives 359, and the
        // smaller of 359 and 1 is the true error of 1 degree.
        float yawError = std::fmod(std::fabs(YawOf(truck.GetTransform()) - c.expectedYaw), 360.0f);
        yawError = std::min(yawError, 360.0f - yawError);
        EXPECT_LT(yawError, 6.0f);
        day.Release(CENTRE + c.pull);
    }
}

TEST(DriveScene, ReleasingLetsTheLoaderComeToRest)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    auto* player = truck.GetComponent<game::PlayerController>();
    day.Seconds(0.5f);
    day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(1.0f);
    // Checked in motion first, so that the stopped state seen later is a change caused by the
    // release.
    EXPECT_FALSE(player->TruckState()->IsStopped());
    day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(2.0f);
    EXPECT_TRUE(player->TruckState()->IsStopped());
    const engine::Vec3 velocity = truck.GetComponent<engine::RigidBody>()->Velocity();
    // The limit applies to the squared horizontal speed, so 6.4 allows about 2.5 units per second.
    // The vertical part is left out.
    EXPECT_LT(velocity.x * velocity.x + velocity.z * velocity.z, 6.4f);
}

TEST(DriveScene, ATapThatNeverLeavesTheAnchorLeavesTheLoaderStanding)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    day.Seconds(0.5f);
    const engine::Vec3 start = truck.GetTransform().Position();
    // Only a press is injected, without a move, so the finger stays on its anchor for the whole
    // second. PressAndPull would not do here, as it moves the pointer.
    day.input.InjectPointerDown(CENTRE);
    day.Seconds(1.0f);
    day.Release(CENTRE);
    const engine::Vec3 moved = truck.GetTransform().Position() - start;
    EXPECT_LT(std::hypot(moved.x, moved.z), 0.05f);
}

TEST(DriveScene, TheLoaderPicksUpLooseRockItDrivesOverIntoItsLadle)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    auto* player = truck.GetComponent<game::PlayerController>();
    std::vector<game::ExtractiveResource*> rocks;
    // Three rocks in the loader's path, at x = -0.3, 0 and 0.3 and z = 5.0, 5.6 and 6.2. They
    // start well ahead of the truck, so it has to drive to reach them.
    for (int i = 0; i < 3; ++i)
        rocks.push_back(
            &day.LooseRock({0.3f * static_cast<float>(i - 1), 0.2f, 5.0f + 0.6f * static_cast<float>(i)}));
    day.Seconds(0.5f);
    day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(2.5f);
    day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(1.0f);
    EXPECT_EQ(player->ResourceContainer()->ResourcesCount().Value(), 3);
    engine::Transform* ladle = truck.GetTransform().Find("Model/Ladle");
    ASSERT_NE(ladle, nullptr);
    // The count alone would not show that the rocks travel along; hanging under the truck's
    // transform does.
    for (game::ExtractiveResource* rock : rocks)
        EXPECT_TRUE(rock->GetTransform().IsChildOf(truck.GetTransform()));
}

TEST(DriveScene, TheWheelsRaiseDustOnlyWhileTheLoaderRolls)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    auto* dust = truck.GetComponent<game::WheelDust>();
    ASSERT_NE(dust, nullptr);
    std::vector<engine::ParticleSystem*> emitters = truck.GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_FALSE(emitters.empty());
    // Adds up the live particles over the truck's emitters at the moment of the call, so the same
    // lambda serves for standing, rolling and faded dust.
    auto puffs = [&emitters]
    {
        std::size_t count = 0;
        for (engine::ParticleSystem* emitter : emitters)
            count += emitter->ParticleCount();
        return count;
    };
    day.Seconds(1.0f);
    EXPECT_FALSE(dust->IsRaisingDust());
    EXPECT_EQ(puffs(), 0u);

    day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(1.0f);
    EXPECT_TRUE(dust->IsRaisingDust());
    EXPECT_GT(puffs(), 10u);
    // Puffs stay where they were kicked up: behind the truck, not riding along with it.
    const engine::Vec3 at = truck.GetTransform().Position();
    // Counts puffs more than one unit behind the truck's origin; the truck drives toward +z, so
    // behind means a smaller z. With 24 puffs alive, more than 12 must lie there, which dust
    // moving along with the wheels would not manage.
    float behind = 0.0f;
    for (engine::ParticleSystem* emitter : emitters)
        for (const engine::Particle& p : emitter->Particles())
            behind += p.position.z < at.z - 1.0f ? 1.0f : 0.0f;
    EXPECT_GT(behind, static_cast<float>(puffs()) * 0.5f);

    day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    // Has to cover both the loader's braking, during which dust may still rise, and the life of
    // the last puff raised.
    day.Seconds(3.0f);
    EXPECT_FALSE(dust->IsRaisingDust());
    EXPECT_EQ(puffs(), 0u); // the last puffs have faded
}

TEST(DriveScene, ComingToRestSquashesTheTruckOnceAndABoughtUpgradeMakesItPopInSparkles)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    engine::Transform* model = truck.GetTransform().Find("Model");
    engine::Transform* stopTween = truck.GetTransform().Find("Model/StopTween");
    engine::Transform* upgradeTween = truck.GetTransform().Find("Model/UpgradeTween");
    engine::Transform* sparkles = truck.GetTransform().Find("UpgradeFx");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(stopTween, nullptr);
    ASSERT_NE(upgradeTween, nullptr);
    ASSERT_NE(sparkles, nullptr);
    // The two tweens are components of the same type on different children, so each is fetched
    // from its own child's object; a search by type from the truck could not tell them apart.
    auto* stop = stopTween->Owner().GetComponent<game::BaseTweenController>();
    auto* pop = upgradeTween->Owner().GetComponent<game::BaseTweenController>();
    day.Seconds(1.0f);
    EXPECT_FALSE(sparkles->Owner().IsActiveSelf());

    day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(1.0f);
    day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    // Counts starts, not frames: a squash is a step from not playing to playing. The sequence off,
    // on, on, off counts once. The tween has to be polled after every single frame, since one that
    // ended and started again between two looks would pass unseen.
    int squashes = 0;
    bool wasPlaying = stop->IsPlaying();
    for (int frame = 0; frame < 150; ++frame)
    {
        day.Frames(1);
        squashes += stop->IsPlaying() && !wasPlaying ? 1 : 0;
        wasPlaying = stop->IsPlaying();
    }
    EXPECT_EQ(squashes, 1);
    // The squash must leave no lasting change of scale behind, or repeated stops would deform the
    // model bit by bit.
    EXPECT_NEAR(model->LocalScale().y, 1.0f, 1e-3f);

    // Bought through the user the container made, with no call on the truck itself, so the pop and
    // the sparkles show that the purchase reaches the vehicle.
    day.user->Upgrade(game::UpgradePerkType::TruckSpeed);
    day.Frames(3);
    EXPECT_TRUE(pop->IsPlaying());
    EXPECT_TRUE(sparkles->Owner().IsActiveSelf());
    // An active effect object could still be empty, so the particles in the air are counted as
    // well.
    std::size_t flying = 0;
    for (engine::ParticleSystem* emitter :
         sparkles->Owner().GetComponentsInChildren<engine::ParticleSystem>())
        flying += emitter->ParticleCount();
    EXPECT_GT(flying, 10u);
    day.Seconds(1.5f);
    EXPECT_FALSE(sparkles->Owner().IsActiveSelf()) << "hidden once its longest sparkle is gone";
    EXPECT_NEAR(model->LocalScale().x, 1.0f, 1e-3f);
}

TEST(DriveScene, TheLadleMagnetReachesRockBesideTheStandingLoaderAndShowsItsRingWhileOn)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    auto* player = truck.GetComponent<game::PlayerController>();
    engine::Transform* ring = truck.GetTransform().Find("Collector/MagnetFx");
    ASSERT_NE(ring, nullptr);
    // Beside the ladle, out of the collector's own reach but inside the magnet's.
    game::ExtractiveResource& rock = day.LooseRock({3.5f, 0.2f, 1.2f});
    // A second with the magnet off shows that the rock really lies beyond the collector's own
    // reach; without this the later pickup would prove nothing about the magnet.
    day.Seconds(1.0f);
    EXPECT_FALSE(ring->Owner().IsActiveSelf());
    EXPECT_EQ(player->ResourceContainer()->ResourcesCount().Value(), 0);

    player->ToggleMagnetProposal(true);
    day.Seconds(1.0f);
    EXPECT_TRUE(ring->Owner().IsActiveSelf());
    EXPECT_EQ(player->ResourceContainer()->ResourcesCount().Value(), 1);
    EXPECT_TRUE(rock.GetTransform().IsChildOf(truck.GetTransform()));

    player->ToggleMagnetProposal(false);
    // The first rock is already in the ladle, so a second one is laid at the same distance on the
    // other side. The count staying at 1 shows that switching off ends the pull and not just the
    // ring.
    day.LooseRock({-3.5f, 0.2f, 1.2f});
    day.Seconds(1.0f);
    EXPECT_FALSE(ring->Owner().IsActiveSelf());
    EXPECT_EQ(player->ResourceContainer()->ResourcesCount().Value(), 1);
}

TEST(DriveScene, AFreedFossilPartItDrivesOverRidesOnTheCabRoof)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    auto* player = truck.GetComponent<game::PlayerController>();
    // No template serves here, so the part is assembled by hand between BeginBuild and EndBuild,
    // with the day's container handed in at the end, in the same way as DriveWorld::LooseRock.
    day.world.BeginBuild();
    engine::GameObject& object = day.world.CreateObject("Fossil_TRex_Part3");
    object.GetTransform().SetPosition({0.0f, 0.3f, 5.0f});
    object.AddComponent<engine::RigidBody>();
    object.AddComponent<engine::SphereCollider>(0.3f);
    auto& part =
        object.AddComponent<game::FossilResource>(game::ExhibitType::TRex, game::FossilPartType::Part3);
    day.world.EndBuild(&day.container);
    part.Setup(true, false, {}); // freed from its wall
    day.Seconds(0.5f);

    day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(1.5f);
    day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(1.0f);
    game::IFossilBackpack* fossils = player->FossilContainer();
    ASSERT_NE(fossils, nullptr);
    // An assertion and not an expectation, because the next line reads element 0.
    ASSERT_EQ(fossils->CollectedFossilResources().Count(), 1);
    EXPECT_EQ(fossils->CollectedFossilResources()[0], &part);
    EXPECT_TRUE(part.GetTransform().IsChildOf(truck.GetTransform()));
    // On the roof above the cab, whatever point it was given.
    const engine::Vec3 local = truck.GetTransform().InverseTransformPoint(part.GetTransform().Position());
    EXPECT_NEAR(local.y, 2.15f, 0.05f);
    EXPECT_NEAR(local.z, -0.2f, 0.05f);
    EXPECT_EQ(player->ResourceContainer()->ResourcesCount().Value(), 0) << "a fossil part is not rock";
}

TEST(DriveScene, TheFrontWheelsPointWhereTheFingerPullsWhileEveryWheelRolls)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    day.Seconds(0.5f);
    std::vector<engine::Transform*> front, rear;
    // Wheels of a pair share one name, so the model's direct children are walked and sorted by
    // name into two lists. A wheel nested deeper would not be found, and the size checks below
    // would fail.
    for (engine::Transform* child : truck.GetTransform().Find("Model")->Children())
    {
        if (child->Owner().Name() == "FrontWheel")
            front.push_back(child);
        if (child->Owner().Name() == "RearWheel")
            rear.push_back(child);
    }
    ASSERT_EQ(front.size(), 2u);
    ASSERT_EQ(rear.size(), 2u);
    // Pulled right from standing: the truck is still turning when the front wheels already point right.
    day.PressAndPull(CENTRE, CENTRE + engine::Vec2{300.0f, 0.0f});
    // Together with the five frames of PressAndPull this is eight frames, about 0.13 seconds: long
    // enough for the wheels to swing over, too short for the body to finish its turn.
    day.Frames(3);
    for (engine::Transform* wheel : front)
    {
        // A wheel facing straight ahead has its axle along x, with z near 0. Once it points right
        // the axle lies along z, and the absolute value accepts either end of it.
        const engine::Vec3 axle = wheel->Right(); // the hub's X axis
        EXPECT_NEAR(std::fabs(axle.z), 1.0f, 0.05f) << "the axle lies across the way to the right";
    }
    EXPECT_GT(std::fabs(YawOf(truck.GetTransform())), 5.0f);
    EXPECT_LT(std::fabs(YawOf(truck.GetTransform())), 85.0f) << "the body is still turning";
    // Rolling: the rear hubs turn about their axles as the truck goes.
    const engine::Vec3 before = rear[0]->Forward();
    day.Frames(10);
    // Both vectors have unit length, so a dot product below 0.99 means the hub's forward axis has
    // moved by more than about 8 degrees in ten frames.
    EXPECT_LT(glm::dot(before, rear[0]->Forward()), 0.99f);
    day.Release(CENTRE + engine::Vec2{300.0f, 0.0f});
}

TEST(DriveScene, TheLadleFillingUpReportsOneRockEventAndTheRestStayOnTheGround)
{
    DriveWorld day;
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f});
    auto* player = truck.GetComponent<game::PlayerController>();
    // Taken from the perk table at level 0, which is where a new user with no purchases stands, so
    // the number of rocks laid out below follows the table.
    const int capacity = static_cast<int>(
        day.upgrades.GetPerkValue(game::UpgradeGroupType::Truck, game::UpgradePerkType::LadleCapacity, 0));
    ASSERT_GT(capacity, 0);
    std::vector<game::ExtractiveResource*> rocks;
    // Three rocks more than fit, laid four to a row: x runs from -0.6 to 0.6 and every row starts
    // 0.35 further on. Rock 5, for example, lies at x = -0.2, z = 4.35.
    for (int i = 0; i < capacity + 3; ++i)
        rocks.push_back(&day.LooseRock(
            {-0.6f + 0.4f * static_cast<float>(i % 4), 0.2f, 4.0f + 0.35f * static_cast<float>(i / 4)}));
    day.Seconds(0.5f);
    day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(3.0f);
    day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    day.Seconds(1.0f);
    EXPECT_EQ(player->ResourceContainer()->ResourcesCount().Value(), capacity);
    // Counts the rocks not attached to the truck. Together with the container's count this
    // accounts for every rock: capacity in the ladle and three left over.
    int left = 0;
    for (game::ExtractiveResource* rock : rocks)
        left += rock->GetTransform().IsChildOf(truck.GetTransform()) ? 0 : 1;
    EXPECT_EQ(left, 3);
    // One event for the whole load, with the capacity as its amount, and not one per rock. The
    // three rocks driven over with a full ladle must not add another. The size is asserted because
    // entry 0 is read next.
    ASSERT_EQ(day.analytics.entries.size(), 1u);
    EXPECT_TRUE(day.analytics.entries[0].isSource);
    EXPECT_EQ(day.analytics.entries[0].currency, "Rock");
    EXPECT_FLOAT_EQ(day.analytics.entries[0].amount, static_cast<float>(capacity));
}
} // namespace
