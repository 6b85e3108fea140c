#include "app/autopilot/Navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/physics/PhysicsWorld.h"

namespace app::autopilot
{
namespace
{
// Loose rock lies on its own layer; it is never in the way, and the yard is strewn with it, so the
// looks along the ground pass it by instead of testing every piece.
constexpr const char* LOOSE_ROCK_LAYER = "CollectableItem";

engine::Vec3 Flat(engine::Vec3 point)
{
    return engine::Vec3(point.x, 0.0f, point.z);
}

engine::LayerMask FixedThings(const engine::PhysicsWorld& physics)
{
    const int rock = physics.GetLayers().NameToLayer(LOOSE_ROCK_LAYER);
    return engine::LayerMask{engine::LayerMask::All().value & ~engine::LayerMask::Of(rock).value};
}
} // namespace

bool Navigator::IsClear(engine::PhysicsWorld& physics, engine::Vec3 a, engine::Vec3 b)
{
    const engine::Vec3 run = Flat(b) - Flat(a);
    const float length = engine::math::Length(run);
    if (length < 1e-3f)
        return true;
    const engine::Vec3 along = run / length;
    const engine::Vec3 side(-along.z, 0.0f, along.x);
    const engine::LayerMask mask = FixedThings(physics);
    for (float height : {LOW_RAY_HEIGHT, RAY_HEIGHT})
    {
        for (float offset : {-HALF_WIDTH, 0.0f, HALF_WIDTH})
        {
            const engine::Vec3 origin = Flat(a) + side * offset + engine::Vec3(0.0f, height, 0.0f);
            for (const engine::RaycastHit& hit : physics.RaycastAll(origin, along, length, mask))
            {
                // Only what stands fixed is in the way; pieces, coins and the loader move aside or ride.
                if (!hit.rigidBody)
                    return false;
            }
        }
    }
    return true;
}

bool Navigator::IsInsideSomething(engine::PhysicsWorld& physics, engine::Vec3 point)
{
    // A ray that starts inside a solid sees none of it, so look down on the spot from above, and
    // round it by the loader's half width, so that the spots kept leave it room.
    static constexpr float AROUND[5][2] = {
        {0.0f, 0.0f}, {1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    const engine::LayerMask mask = FixedThings(physics);
    for (const auto& offset : AROUND)
    {
        const engine::Vec3 above(point.x + offset[0] * HALF_WIDTH, LOOK_DOWN_FROM,
                                 point.z + offset[1] * HALF_WIDTH);
        for (const engine::RaycastHit& hit : physics.RaycastAll(above, engine::Vec3(0.0f, -1.0f, 0.0f),
                                                                LOOK_DOWN_FROM - LOW_RAY_HEIGHT, mask))
        {
            if (!hit.rigidBody)
                return true;
        }
    }
    return false;
}

int Navigator::Columns() const
{
    return static_cast<int>((MAX_X - MIN_X) / CELL) + 1;
}

int Navigator::Rows() const
{
    return static_cast<int>((MAX_Z - MIN_Z) / CELL) + 1;
}

int Navigator::CellOf(engine::Vec3 point) const
{
    const int column = std::clamp(static_cast<int>(std::lround((point.x - MIN_X) / CELL)), 0, Columns() - 1);
    const int row = std::clamp(static_cast<int>(std::lround((point.z - MIN_Z) / CELL)), 0, Rows() - 1);
    return row * Columns() + column;
}

engine::Vec3 Navigator::Middle(int cell) const
{
    return engine::Vec3(MIN_X + static_cast<float>(cell % Columns()) * CELL, 0.0f,
                        MIN_Z + static_cast<float>(cell / Columns()) * CELL);
}

void Navigator::Build(engine::PhysicsWorld& physics, double now)
{
    const int columns = Columns();
    const int rows = Rows();
    _joined.assign(static_cast<std::size_t>(columns * rows), {});
    _open.assign(static_cast<std::size_t>(columns * rows), true);
    for (int cell = 0; cell < columns * rows; ++cell)
        _open[static_cast<std::size_t>(cell)] = !IsInsideSomething(physics, Middle(cell));
    // Right and up neighbours; each join is kept both ways. Diagonals make the ways shorter.
    static constexpr int STEPS[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const int cell = row * columns + column;
            for (const auto& step : STEPS)
            {
                const int c = column + step[0];
                const int r = row + step[1];
                if (c < 0 || c >= columns || r >= rows)
                    continue;
                const int other = r * columns + c;
                if (IsClear(physics, Middle(cell), Middle(other)))
                {
                    _joined[static_cast<std::size_t>(cell)].push_back(other);
                    _joined[static_cast<std::size_t>(other)].push_back(cell);
                }
            }
        }
    }
    _builtAt = now;
}

std::vector<int> Navigator::ShortestWay(int from, int to) const
{
    // A* over the spots, with the straight distance as the estimate.
    const std::size_t count = _joined.size();
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    std::vector<int> previous(count, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto estimate = [&](int cell) { return engine::math::Length(Middle(cell) - Middle(to)); };
    cost[static_cast<std::size_t>(from)] = 0.0f;
    open.push({estimate(from), from});
    while (!open.empty())
    {
        const auto [score, cell] = open.top();
        open.pop();
        if (cell == to)
            break;
        if (score - estimate(cell) > cost[static_cast<std::size_t>(cell)] + 1e-4f)
            continue; // an older, longer entry
        for (int next : _joined[static_cast<std::size_t>(cell)])
        {
            // Spots hard by a building are passed by; the goal may lie there all the same.
            if (!_open[static_cast<std::size_t>(next)] && next != to)
                continue;
            const float step = engine::math::Length(Middle(next) - Middle(cell));
            const float through = cost[static_cast<std::size_t>(cell)] + step;
            if (through < cost[static_cast<std::size_t>(next)])
            {
                cost[static_cast<std::size_t>(next)] = through;
                previous[static_cast<std::size_t>(next)] = cell;
                open.push({through + estimate(next), next});
            }
        }
    }
    std::vector<int> way;
    if (previous[static_cast<std::size_t>(to)] < 0 && from != to)
        return way;
    for (int cell = to; cell != -1; cell = previous[static_cast<std::size_t>(cell)])
        way.push_back(cell);
    std::reverse(way.begin(), way.end());
    return way;
}

engine::Vec3 Navigator::NextStop(engine::PhysicsWorld* physics, engine::Vec3 from, engine::Vec3 goal,
                                 double now)
{
    if (!physics || IsClear(*physics, from, goal))
        return goal;
    if (!_builtAt || now - *_builtAt > REFRESH_SECONDS)
        Build(*physics, now);
    const std::vector<int> way = ShortestWay(CellOf(from), CellOf(goal));
    if (way.size() < 2)
        return goal;
    // The farthest spot of the way still in a straight run from here; the spot the loader is on
    // when not even the next is (it stands off the middle of its spot).
    engine::Vec3 stop = Middle(way[0]);
    for (std::size_t i = 1; i < way.size(); ++i)
    {
        if (!IsClear(*physics, from, Middle(way[i])))
            break;
        stop = Middle(way[i]);
    }
    return stop;
}
} // namespace app::autopilot
