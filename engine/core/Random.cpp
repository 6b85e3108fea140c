/*
 * Draws numbers from one seeded engine. Each draw advances it, so repeating a sequence takes the
 * same seed and the same order of calls.
 */
#include "engine/core/Random.h"

namespace engine
{
Random::Random(std::uint64_t seed) : _seed(seed), _engine(seed)
{
}

void Random::Reseed(std::uint64_t seed)
{
    _seed = seed;
    _engine.seed(seed);
}

float Random::Value()
{
    // 24 bits give every float step in [0, 1] with 1 reachable.
    auto bits = static_cast<std::uint32_t>(_engine() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The upper bound is excluded: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(_engine);
}

bool Random::Chance(float probability)
{
    return Value() < probability;
}
} // namespace engine
