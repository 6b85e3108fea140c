#pragma once
// Finds the loader a way round the site's buildings, as a player plans a route by eye: the yard
// is seen as a grid of spots a metre apart, two neighbouring spots joined when the loader's width
// passes between them without touching anything fixed (buildings, fences, standing walls; the
// loose rock and the loader itself are not in the way). A straight run is taken when nothing
// fixed lies across it; otherwise the next spot of the shortest way. The grid is looked at again
// after a while, since walls fall and open the corridor.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine
{
class PhysicsWorld;
}

namespace app::autopilot
{
class Navigator
{
public:
    static constexpr float CELL = 1.0f;           // metres between two spots
    static constexpr float HALF_WIDTH = 0.7f;     // the loader's half width, with a little room
    static constexpr float RAY_HEIGHT = 0.6f;     // above the ground: under the roofs
    static constexpr float LOW_RAY_HEIGHT = 0.3f; // and once more low down, for kerbs and low fences
    static constexpr float MIN_X = -14.0f;        // the part of the world that is looked at
    static constexpr float MAX_X = 14.0f;
    static constexpr float MIN_Z = -16.0f;
    static constexpr float MAX_Z = 26.0f;
    static constexpr double REFRESH_SECONDS = 8.0; // a grid older than this is looked at again
    static constexpr float LOOK_DOWN_FROM = 6.0f;  // above every building of the site

    // Where to steer next on the way from `from` to `goal`, with `now` the game's clock in
    // seconds; `goal` itself when the way is straight or no way is known.
    engine::Vec3 NextStop(engine::PhysicsWorld* physics, engine::Vec3 from, engine::Vec3 goal, double now);
    // Whether the loader's width passes straight from `a` to `b` without touching anything fixed.
    static bool IsClear(engine::PhysicsWorld& physics, engine::Vec3 a, engine::Vec3 b);

    // Whether something fixed stands on the spot at the loader's height (a spot inside a building).
    static bool IsInsideSomething(engine::PhysicsWorld& physics, engine::Vec3 point);

private:
    int Columns() const;
    int Rows() const;
    int CellOf(engine::Vec3 point) const;
    engine::Vec3 Middle(int cell) const;
    void Build(engine::PhysicsWorld& physics, double now);
    std::vector<int> ShortestWay(int from, int to) const;

    // Per cell, the neighbours it is joined to.
    std::vector<std::vector<int>> _joined;
    // Per cell, whether the loader fits on it with room to spare.
    std::vector<bool> _open;
    std::optional<double> _builtAt;
};
} // namespace app::autopilot
