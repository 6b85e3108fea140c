#pragma once
// [SECTION] WallTemplates: the 47 wall kinds, each a slab cut into 100 to 250 pieces of the rock
// kinds its name gives (one kind; one kind with 15 gems set among the rock; or two kinds in bands
// or patches), with two fossil hiding places and a whole-wall stand-in shown until the wall's turn.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/shared/ExtractiveResourceType.h"
#include "game/shared/WallType.h"

namespace engine
{
class World;
}

namespace game
{
class WallSettings;
}

namespace content
{
class RockMaterials;

enum class WallLayout
{
    Single,  // one kind throughout
    Gems,    // one kind with gems set among the rock
    Bands,   // two kinds in horizontal bands
    Patches, // a second kind in blobs across the first
};

struct WallDesign
{
    game::WallType type;
    game::ExtractiveResourceType primary;
    game::ExtractiveResourceType secondary;
    WallLayout layout;
    int pieceCount;
};

class WallTemplates
{
public:
    static constexpr int GEM_COUNT = 15;
    static constexpr int ROW_MESH_COUNT = 16;
    static constexpr float FOSSIL_COVER_RADIUS = 0.5f;
    static inline const engine::Vec3 SLAB_SIZE{4.4f, 3.2f, 1.0f};

    // Registers every wall template and gives the settings their row meshes.
    static void Register(engine::World& world, game::WallSettings& wallSettings);
    static const std::vector<WallDesign>& Designs();
    static const WallDesign& DesignOf(game::WallType type);
};
} // namespace content
