// The gate the offer trucks come through: its controller slides the barrier open and shut.
#include <gtest/gtest.h>

#include "content/scenes/SiteScenes.h"
#include "engine/core/World.h"
#include "game/config/LevelSettings.h"
#include "game/shell/EnvironmentController.h"
#include "game/ui/BaseTweenController.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// Runs whole frames until the summed time reaches the request, so a part frame rounds up: 0.21 s
// is 12.6 frames and takes 13.
void Advance(engine::World& world, float seconds)
{
    for (float t = 0.0f; t < seconds; t += FRAME)
        world.RunFrame(FRAME);
}

TEST(SiteGate, TheGateSlidesOpenForATruckAndShutBehindIt)
{
    // A new world is built for each scene, so nothing moved in the desert pass carries into the
    // winter one.
    for (const char* scene : {"Static_Desert", "Static_Winter"})
    {
        SCOPED_TRACE(scene);
        engine::World world;
        SiteScenes::Register(world, game::LevelSettings::LoadBuiltIn());
        ASSERT_TRUE(world.Scenes().LoadNow(scene, engine::LoadSceneMode::Single));
        auto* environment = world.FindObjectOfType<game::EnvironmentController>();
        ASSERT_NE(environment, nullptr);
        game::BaseTweenController* gate = environment->GateOpenController();
        ASSERT_NE(gate, nullptr);
        engine::Transform& leaf = gate->Owner().GetTransform();
        // Taken before anything plays, so both checks measure from the scene's own shut position
        // instead of a fixed coordinate.
        const engine::Vec3 closed = leaf.LocalPosition();

        gate->Play();
        // The extra 0.2 s, about twelve frames, lets the longest tween settle before the position
        // is read.
        Advance(world, gate->LongestAnimationTime() + 0.2f);
        const engine::Vec3 open = leaf.LocalPosition();
        // Out of the way sideways, by more than the truck's width.
        EXPECT_GT(open.x - closed.x, 3.0f);

        gate->PlayBackwards();
        Advance(world, gate->LongestAnimationTime() + 0.2f);
        EXPECT_NEAR(leaf.LocalPosition().x, closed.x, 1e-3f);
        EXPECT_NEAR(leaf.LocalPosition().z, closed.z, 1e-3f);
    }
}
} // namespace
} // namespace content
