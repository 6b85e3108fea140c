#pragma once
// Registers the day scenes with the world's scene manager under the names of the level table's
// scene records: the tutorial's pair and one pair per environment.
namespace engine
{
class World;
}

namespace game
{
class LevelSettings;
}

namespace content
{
class SiteScenes
{
public:
    static void Register(engine::World& world, const game::LevelSettings& levelSettings);
};
} // namespace content
