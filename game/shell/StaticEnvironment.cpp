/*
 * Switches groups of side rocks on or off by their position in the list.
 */
#include "game/shell/StaticEnvironment.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game
{
void StaticEnvironment::Setup(int rockCount)
{
    // With 4 groups, 9 becomes 4 and -2 becomes 0.
    const int shown = std::clamp(rockCount, 0, static_cast<int>(_rocks.size()));
    for (int i = 0; i < static_cast<int>(_rocks.size()); ++i)
    {
        for (engine::GameObject* rock : _rocks[i]._sideRocks)
        {
            if (rock)
                rock->SetActive(i < shown);
        }
    }
}
} // namespace game
