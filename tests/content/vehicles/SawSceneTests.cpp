// The saw and its cutting zone on the shipped drill, against real walls: the hit pace, the damage
// of a hit and its upgrade, the model per saw stage and the size upgrade, hard rock and easing, and
// the stone chips thrown while it cuts.
#include <gtest/gtest.h>

#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureShard.h"
#include "engine/particles/ParticleSystem.h"
#include "game/drilling/BoerSawModel.h"
#include "game/drilling/IDestructible.h"
#include "game/drilling/Saw.h"
#include "game/drilling/SawFractureActivator.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/DrillDay.h"

using drivetest::DrillDay;

namespace
{
constexpr engine::Vec2 FINGER{540.0f, 900.0f};

int SawDamageAt(DrillDay& d, int level)
{
    return static_cast<int>(
        d.day.upgrades.GetPerkValue(game::UpgradeGroupType::Boer, game::UpgradePerkType::SawDamage, level));
}

TEST(SawScene, TheCuttingZoneHitsOnlyWhileItsDrillIsDrivenAndADamageUpgradeAppliesToTheNextHit)
{
    DrillDay d;
    game::Saw* saw = d.boer->GetSaw();
    game::SawFractureActivator* zone = saw->Activator();
    d.day.Frames(3);
    EXPECT_FALSE(zone->IsSawing()); // parked
    EXPECT_EQ(zone->Damage(), SawDamageAt(d, 0));
    d.Board();
    EXPECT_TRUE(zone->IsSawing()); // driven, finger up: the zone still hits what it touches
    int ticks = 0;
    engine::Subscription counting = zone->Drilled.Subscribe([&ticks] { ++ticks; });
    d.day.input.InjectPointerDown(FINGER);
    d.day.Seconds(2.0f);
    ASSERT_FALSE(zone->Destructibles().empty());
    const int before = ticks;
    d.day.user->Upgrade(game::UpgradePerkType::SawDamage);
    EXPECT_EQ(zone->Damage(), SawDamageAt(d, 1));
    EXPECT_TRUE(zone->IsSawing());
    d.day.Seconds(1.0f);
    // The loop was not restarted: ticks went on at the same pace.
    EXPECT_NEAR(ticks - before, static_cast<int>(1.0f / d.day.sawSettings.Delay), 1);
    d.day.Release(FINGER);
    d.day.inGameData.SetBoer(nullptr);
    d.day.Frames(1);
    EXPECT_FALSE(zone->IsSawing());
    const int parked = ticks;
    d.day.Seconds(1.0f);
    EXPECT_EQ(ticks, parked);
}

TEST(SawScene, APieceWornThroughFreesItsOwnShardAndNoOther)
{
    DrillDay d;
    d.Board();
    std::vector<game::IDestructible*> freed;
    // The wall reports each piece that breaks loose.
    engine::Subscription listening = d.ActiveWall().BrokeStarted.Subscribe(
        [&freed](game::Wall&, game::IDestructible& p) { freed.push_back(&p); });
    d.day.input.InjectPointerDown(FINGER);
    const std::size_t attachedBefore =
        d.ActiveWall().Owner().GetComponentInChildren<engine::FractureRoot>(true)->AttachedShards().size();
    // The first wall of the day is sandstone: 15 hits a piece with the first saw.
    d.day.Seconds(6.0f);
    ASSERT_FALSE(freed.empty());
    for (game::IDestructible* piece : freed)
    {
        // Its own collider's shard is free (dynamic) and off the attached list.
        bool stillAttached = false;
        for (engine::FractureShard* shard : piece->RigidbodyRoot()->AttachedShards())
            stillAttached = stillAttached || shard->GetCollider() == piece->Collider();
        EXPECT_FALSE(stillAttached);
    }
    const std::size_t attachedAfter =
        d.ActiveWall().Owner().GetComponentInChildren<engine::FractureRoot>(true)->AttachedShards().size();
    EXPECT_LE(attachedBefore - attachedAfter, freed.size() + 0u);
    d.day.Release(FINGER);
}

TEST(SawScene, UpgradesSwapTheSawModelAtEachStageAndRescaleTheSaw)
{
    DrillDay d;
    d.day.Frames(3);
    game::Saw* saw = d.boer->GetSaw();
    game::BoerSawModel* first = saw->CurrentModel();
    ASSERT_NE(first, nullptr);
    const float offsetBefore = d.boer->SawCollisionOffsetCoef();
    const float scaleBefore = saw->GetTransform().LocalScale().x;
    // Stage one holds 13 levels of the damage perk in the shipped table.
    for (int i = 0; i < 12; ++i)
        d.day.user->Upgrade(game::UpgradePerkType::SawDamage);
    EXPECT_EQ(saw->CurrentModel(), first);
    d.day.user->Upgrade(game::UpgradePerkType::SawDamage);
    EXPECT_NE(saw->CurrentModel(), first);
    EXPECT_FALSE(first->Owner().IsActiveSelf());
    EXPECT_TRUE(saw->CurrentModel()->Owner().IsActiveSelf());

    d.day.user->Upgrade(game::UpgradePerkType::SawSize);
    EXPECT_GT(saw->GetTransform().LocalScale().x, scaleBefore);
    EXPECT_GT(d.boer->SawCollisionOffsetCoef(), offsetBefore);
}

TEST(SawScene, HardRockIsDecidedByHitsNeededWithTheCurrentSaw)
{
    DrillDay d;
    d.day.Frames(3);
    game::Saw* saw = d.boer->GetSaw();
    // With the first saw (damage 500): granite needs 6 hits, sandstone 15 (14 or more is hard).
    EXPECT_FALSE(saw->IsHardDrill(game::ExtractiveResourceType::Granite_1));
    EXPECT_TRUE(saw->IsHardDrill(game::ExtractiveResourceType::Sandstone_1));
}

TEST(SawScene, StoneChipsFlyFromTheSawWhileTheFingerIsDownAndSettleAfterRelease)
{
    DrillDay d;
    d.Board();
    game::Saw* saw = d.boer->GetSaw();
    std::vector<engine::ParticleSystem*> chips =
        saw->Owner().GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_FALSE(chips.empty());
    auto flying = [&chips]
    {
        std::size_t count = 0;
        for (engine::ParticleSystem* system : chips)
            count += system->ParticleCount();
        return count;
    };
    EXPECT_EQ(flying(), 0u) << "a driven saw with the finger up throws nothing";

    d.day.input.InjectPointerDown(FINGER);
    d.day.Frames(5);
    EXPECT_EQ(flying(), 0u) << "the chips start a moment after the saw bites";
    d.day.Seconds(1.0f);
    EXPECT_GT(flying(), 20u);
    // Thrown from the saw's face, not from somewhere else on the site.
    const engine::Vec3 at = saw->GetTransform().Position();
    for (engine::ParticleSystem* system : chips)
        for (const engine::Particle& p : system->Particles())
        {
            const engine::Vec3 world =
                engine::Vec3(system->SimulationToWorld() * engine::Vec4(p.position, 1.0f));
            EXPECT_LT(glm::length(world - at), 6.0f);
        }

    d.day.Release(FINGER);
    d.day.Seconds(1.0f);
    EXPECT_EQ(flying(), 0u);
}
} // namespace
