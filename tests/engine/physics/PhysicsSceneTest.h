#pragma once
// Test fixture: a world with physics, the fixed step to run it by, and a wide floor.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace physicstest
{
class PhysicsSceneTest : public ::testing::Test
{
protected:
    engine::World world;
    engine::PhysicsWorld physics{world};

    void Run(float seconds)
    {
        constexpr float STEP = engine::Time::FIXED_STEP;
        int steps = static_cast<int>(seconds / STEP + 0.5f);
        for (int i = 0; i < steps; ++i)
            world.RunFrame(STEP);
    }

    engine::GameObject& Ground(float topY = 0.0f)
    {
        engine::GameObject& g = world.CreateObject("Ground");
        g.GetTransform().SetPosition({0.0f, topY - 0.5f, 0.0f});
        g.AddComponent<engine::BoxCollider>(engine::Vec3{40.0f, 1.0f, 40.0f});
        return g;
    }
};
} // namespace physicstest
