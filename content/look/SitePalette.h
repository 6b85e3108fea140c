#pragma once
// The colours and light of one environment of the site: warm sand and terracotta for the desert,
// snow, ice blue and pine for the winter. Every prop of a site is painted from one palette so the
// environments differ by look only.
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "game/shared/LevelEnvironmentType.h"

namespace content
{
struct SitePalette
{
    // Ground and paths.
    engine::Color ground;
    engine::Color groundPattern;
    engine::Color path;
    engine::Color pad; // the drill pad and the building plots
    // Mountain and rocks.
    engine::Color mountain;
    engine::Color mountainPattern;
    engine::Color mountainCap; // sunlit tops: pale sandstone or snow
    engine::Color sideRock;
    // Fences, gate, wood.
    engine::Color fencePost;
    engine::Color fenceRail;
    engine::Color wood;
    // Plants: cactus or pine, and their accent.
    engine::Color plant;
    engine::Color plantAccent;
    // Buildings.
    engine::Color wallLight;  // plastered walls
    engine::Color roof;       // the converter's and the refuelling building's roofs
    engine::Color metal;      // machinery grey
    engine::Color darkMetal;  // belts and openings
    engine::Color accent;     // the game's friendly yellow (stripes, stands)
    engine::Color accentSoft; // a second accent for trims
    engine::Color fuel;       // barrels: a saturated red that reads at a glance
    engine::Color locked;     // the greyed look of plots not yet opened
    int capEvery = 3;         // one mountain boulder in this many wears a pale cap
    float capFromRise = 0.3f; // caps start this far back along the ridge (0 front, 1 back)
    engine::LightingDesc lighting;

    static SitePalette Desert();
    static SitePalette Winter();
    static SitePalette For(game::LevelEnvironmentType environment);
};
} // namespace content
