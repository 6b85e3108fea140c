#pragma once
// The static scene of a day: the yard, the mountain with its corridor, the side rocks, fences,
// paths and props, the buildings' fixed looks (converter, refuelling building, museum, mine plot,
// upgrade stands, drill pad, gate) and the colliders that keep the loader on the site. Its
// installer binds the day's environment objects into the project container before its components
// are injected, so that the level scene added after it finds this day's gate, side rocks and
// building marks.
#include "game/shared/LevelEnvironmentType.h"
#include "game/shared/MountainType.h"

namespace engine
{
struct SceneContext;
}

namespace content
{
class StaticSiteScene
{
public:
    // Without a project container (tools, bare tests) this mountain shows.
    static constexpr game::MountainType DEFAULT_MOUNTAIN = game::MountainType::Mid;

    static void Build(engine::SceneContext& context, game::LevelEnvironmentType environment);
};
} // namespace content
