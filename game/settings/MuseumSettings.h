#pragma once
#include <cstdint>

namespace game
{
// The museum's designer values. Holds what the balance configuration reads; the museum's own Parts
// add the rest.
class MuseumSettings
{
public:
    std::int32_t UnlockLevelIndex =
        1; // first level index with the museum open (fallback of I_MUSEUM_UNLOCK_LEVEL)
};
} // namespace game
