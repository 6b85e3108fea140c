#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MeshData.h"

namespace engine
{
// What to cut: a box of `size` (x across, y up, z through the wall) centred on the origin.
struct SlabCutDesc
{
    Vec3 size{4.0f, 3.0f, 1.0f};
    int pieceCount = 150;
    std::uint64_t seed = 1;
    float jitter = 0.8f; // 0 = sites on a grid, 1 = anywhere in their grid cell
    float bevel = 0.04f; // metres taken off the edges of the front and back faces (render mesh only)
};

// One convex piece. Everything is relative to `center`, where the piece's object goes.
struct SlabShard
{
    Vec3 center{0.0f};
    std::vector<Vec3> hull; // collision hull points: the exact cell (shards tile the slab)
    MeshData mesh;          // render mesh with bevelled front and back edges
    float volume = 0.0f;    // cubic metres
};

struct SlabCut
{
    SlabCutDesc desc;
    std::vector<SlabShard> shards;
};

// Cuts a slab into Voronoi cells across its face (jittered sites, cells running through the whole
// depth), so a wall reads as stacked rock. The same description always gives the same shards.
class SlabCutter
{
public:
    static SlabCut Cut(const SlabCutDesc& desc);

    // Cut once per (size, count, seed, jitter, bevel) and shared afterwards.
    std::shared_ptr<const SlabCut> CutCached(const SlabCutDesc& desc);
    std::size_t CachedCount() const { return _cache.size(); }
    void ClearCache() { _cache.clear(); }

private:
    using Key = std::tuple<float, float, float, int, std::uint64_t, float, float>;
    std::map<Key, std::shared_ptr<const SlabCut>> _cache;
};
} // namespace engine
