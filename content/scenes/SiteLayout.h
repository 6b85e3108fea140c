#pragma once
// Where everything stands on a day's site, in metres (X right, Z toward the mountain, Y up).
// The site is a yard of about 20 x 24 m, small enough that the loader crosses it in a few seconds
// and that the driving camera keeps the neighbouring buildings in view: the mountain with the wall
// corridor at the top of the screen, the drill pad in front of it, the converter on the left, the
// refuelling building on the right, the museum and the mine plot beside the mountain, the gate for
// the offer trucks at the bottom.
#include "engine/core/Math.h"

namespace content
{
struct SitePlacement
{
    engine::Vec3 position{0.0f};
    float yaw = 0.0f; // degrees about Y
};

struct SiteLayout
{
    // The drivable yard: the fences stand on these lines.
    float halfWidth = 10.0f;
    float nearEdge = -11.5f; // the fence with the gate
    float mountainFront = 12.0f;
    // The corridor cut into the mountain where the wall row stands.
    float corridorHalfWidth = 3.5f;
    float corridorEnd = 44.0f;
    float blockerThickness = 1.0f;
    float blockerHeight = 3.0f;
    float blockerDepth = 2.0f; // how far walls and buildings reach below the ground

    SitePlacement playerSpawn{{0.0f, 0.0f, -5.0f}, 0.0f};
    SitePlacement drillPad{{0.0f, 0.0f, 8.0f}, 0.0f};
    SitePlacement wallRow{{0.0f, 0.0f, 12.2f},
                          0.0f}; // the first wall, where the saw reaches; the row runs along +Z
    SitePlacement converter{{-7.0f, 0.0f, 1.5f}, 0.0f};  // hopper side to the mountain, belt to the yard
    SitePlacement refueling{{7.0f, 0.0f, 1.5f}, -90.0f}; // faces -X
    SitePlacement museum{{-7.0f, 0.0f, 9.0f}, 90.0f};
    SitePlacement mine{{6.0f, 0.0f, 9.0f}, -90.0f};
    SitePlacement gate{{5.0f, 0.0f, -11.5f}, 0.0f};
    SitePlacement offerArea{{5.0f, 0.0f, -8.5f}, 0.0f}; // where an offer truck parks
    SitePlacement drillUpgrade{{3.6f, 0.0f, 5.0f}, -30.0f};
    SitePlacement converterUpgrade{{-4.0f, 0.0f, -3.5f}, 30.0f};
    SitePlacement refuelingUpgrade{{4.0f, 0.0f, -3.5f}, -30.0f};
    SitePlacement mineUpgrade{{8.0f, 0.0f, 5.3f}, -90.0f};
    float gateWidth = 5.0f;

    // Converter details (in the converter's own space: +Z faces the yard).
    engine::Vec3 converterSize{4.0f, 3.2f, 3.6f};
    // Refuelling building details.
    engine::Vec3 refuelingSize{3.6f, 3.0f, 3.4f};
    engine::Vec3 museumSize{4.2f, 3.6f, 4.0f};

    static const SiteLayout& Standard();
};
} // namespace content
