#pragma once
#include <cstdint>

namespace game
{
// The walls' designer values. Holds what the balance configuration reads; the walls' own Parts add
// the rest.
class WallSettings
{
public:
    // A wall counts as destroyed when fewer of its pieces than this still hold (fallback of
    // I_WALL_ROCK_COUNT).
    std::int32_t RockCountToDestroy = 75;
};
} // namespace game
