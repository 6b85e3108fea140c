#pragma once
// How long an effect shows: the longest start lifetime among its emitters.
#include <vector>

namespace engine
{
class GameObject;
class ParticleSystem;
} // namespace engine

namespace game
{
class ParticleUtility
{
public:
    static constexpr const char* TYPE_NAME = "ParticleUtility";

    // Throws when the object or list holds no emitter.
    static float CalculateMaxLifetime(const engine::GameObject& object);
    static float CalculateMaxLifetime(const std::vector<engine::ParticleSystem*>& particleSystems);
    static float GetMaxLifetime(const engine::ParticleSystem& particleSystem);
};
} // namespace game
