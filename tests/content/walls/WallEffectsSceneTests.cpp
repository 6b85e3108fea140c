// The small effects that ride on the rock: a wall throws up one cloud of dust where it stood as it
// comes down, and gems glint wherever they are, in the wall, on the ground and off the belt.
#include <gtest/gtest.h>

#include "content/economy/EconomyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/drilling/AttachableResource.h"
#include "game/economy/ConverterBuildingSettings.h"
#include "game/drilling/IDestructible.h"
#include "game/drilling/Wall.h"
#include "tests/TestSupport.h"

#include "tests/content/RockDayWorld.h"

using namespace game;
using rocktest::DayWorld;
using rocktest::STEP;

namespace
{
engine::ParticleSystem* Sparkle(engine::GameObject& holder)
{
    engine::Transform* sparkle = holder.GetTransform().Find("Sparkle");
    return sparkle ? sparkle->Owner().GetComponent<engine::ParticleSystem>() : nullptr;
}

TEST(WallEffects, ACollapsingWallThrowsUpOneCloudOfDustAtItsFoot)
{
    DayWorld day;
    Wall& wall = day.MakeWall(WallType::Wall_Sandstone_1);
    wall.Owner().GetTransform().SetPosition({3.0f, 0.0f, 20.0f});
    wall.Activate();
    engine::ParticleSystem* dust = wall.Parts().CollapseDust;
    ASSERT_NE(dust, nullptr);
    day.Steps(30);
    EXPECT_EQ(dust->ParticleCount(), 0u) << "no dust while the wall stands";

    wall.OnWallDestroy();
    day.Steps(20); // both puffs are out
    const std::size_t cloud = dust->ParticleCount();
    EXPECT_GT(cloud, 20u);
    for (const engine::Particle& particle : dust->Particles())
    {
        // Laid down in the world around the wall, low enough to read as dust off the ground.
        EXPECT_NEAR(particle.position.x, 3.0f, 4.0f);
        EXPECT_NEAR(particle.position.z, 20.0f, 4.0f);
        EXPECT_LT(particle.position.y, 4.0f);
    }

    wall.OnWallDestroy(); // an explosion on a fallen wall raises no second cloud
    day.Steps(150);
    EXPECT_EQ(dust->ParticleCount(), 0u) << "the cloud settles and does not come back";
}

TEST(WallEffects, GemsGlintInTheWallOnTheGroundAndAsProducedGems)
{
    DayWorld day;
    Wall& wall = day.MakeWall(WallType::Wall_Granite_1_Gems15);
    wall.Activate();
    auto* gem = wall.Owner().GetComponentInChildren<ConnectedExtractableResource>(true);
    ASSERT_NE(gem, nullptr);
    engine::ParticleSystem* inWall = Sparkle(gem->Owner());
    ASSERT_NE(inWall, nullptr);
    day.Steps(90);
    EXPECT_GT(inWall->ParticleCount(), 0u) << "glints while still set in the rock";

    for (IDestructible* piece : wall.Destructibles())
        piece->TryDestroy(1000000);
    day.Steps(240); // fallen and lying on the ground
    ASSERT_TRUE(gem->CanCollect());
    EXPECT_TRUE(inWall->IsEmitting());
    EXPECT_GT(inWall->ParticleCount(), 0u) << "glints where it lies";
    for (const engine::Particle& particle : inWall->Particles())
        EXPECT_LT(glm::length(particle.position), 0.6f) << "the glints stay on the gem";

    ConverterBuildingSettings converterSettings;
    day.container.BindInstance(converterSettings);
    content::EconomyTemplates::Register(day.world);
    engine::GameObject* produced = day.world.Templates().Instantiate(content::EconomyTemplates::GEM_ITEM);
    engine::GameObject* coin = day.world.Templates().Instantiate(content::EconomyTemplates::COIN_ITEM);
    ASSERT_NE(produced, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(Sparkle(*produced), nullptr);
    EXPECT_EQ(Sparkle(*coin), nullptr) << "coins shine by their colour alone";
    day.Steps(90);
    EXPECT_GT(Sparkle(*produced)->ParticleCount(), 0u);
}
} // namespace
