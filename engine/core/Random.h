#pragma once
#include <cstdint>
#include <random>

namespace engine
{
// The one seeded random source of a run (--seed). Never use rand() or the clock.
class Random
{
public:
    explicit Random(std::uint64_t seed = 1);

    void Reseed(std::uint64_t seed);
    std::uint64_t Seed() const { return _seed; }

    float Value();                         // [0, 1]
    float Range(float min, float max);     // both ends included
    int Range(int min, int max);           // [min, max), max excluded; min when max <= min
    bool Chance(float probability);

private:
    std::uint64_t _seed;
    std::mt19937_64 _engine;
};
} // namespace engine
