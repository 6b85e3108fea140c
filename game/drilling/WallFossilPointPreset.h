#pragma once
#include <vector>

namespace engine
{
class Transform;
}

namespace game
{
class DestructibleExtractiveResource;

// Where a fossil part hides in a wall, and the pieces that cover it.
struct WallFossilPointPreset
{
    engine::Transform* Point = nullptr;
    std::vector<DestructibleExtractiveResource*> Destructibles;
};
} // namespace game
