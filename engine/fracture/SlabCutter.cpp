/*
 * Cuts a box-shaped slab into convex pieces that run through its whole depth. Cut replaces an
 * unusable description, lets MakeSites scatter points over the face, then has CellOf clip the
 * slab's rectangle down to the region around each point and MakeShard turn that region into a
 * collision hull and a render mesh. The points come from one generator seeded by the description,
 * so the order of its draws is part of the result. CutCached keeps finished cuts under the values
 * the caller passed in.
 */
#include "engine/fracture/SlabCutter.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"

namespace engine
{
namespace
{
using Polygon = std::vector<Vec2>;

// CellOf measures the distance to every other site for each cell, so the work grows with the
// square of the count: 4096 pieces already mean about 16.8 million distances.
constexpr int MAX_PIECES = 4096;

// Keeps the part of `poly` on the side of the bisector nearer to `site` than to `other`.
void ClipToBisector(Polygon& poly, Polygon& scratch, Vec2 site, Vec2 other)
{
    Vec2 normal = other - site;
    Vec2 mid = (site + other) * 0.5f;
    scratch.clear();
    std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        Vec2 a = poly[i];
        Vec2 b = poly[(i + 1) % n];
        // Negative means the site's side, because the normal points at the other site. With sites
        // at (0,0) and (2,0) the middle is (1,0), and a corner at x = 0 gives -2.
        float da = glm::dot(a - mid, normal);
        float db = glm::dot(b - mid, normal);
        if (da <= 0.0f)
            scratch.push_back(a);
        // Strict signs on both ends: a corner exactly on the line was already kept above and must
        // not add a crossing as well. Opposite signs also keep da - db away from zero.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f))
            scratch.push_back(a + (b - a) * (da / (da - db)));
    }
    poly.swap(scratch);
}

// Signed shoelace area: positive for counter-clockwise corners and negative for clockwise ones, so
// callers that need a size take the absolute value.
float Area(const Polygon& poly)
{
    float a = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i)
    {
        Vec2 p = poly[i];
        Vec2 q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

Vec2 Centroid(const Polygon& poly)
{
    float area = 0.0f;
    Vec2 c{0.0f};
    for (std::size_t i = 0; i < poly.size(); ++i)
    {
        Vec2 p = poly[i];
        Vec2 q = poly[(i + 1) % poly.size()];
        float cross = p.x * q.y - q.x * p.y;
        area += cross;
        c += (p + q) * cross;
    }
    // A sliver would divide by almost nothing, so it falls back to the mean of its corners, or to
    // zero when there are none.
    if (std::abs(area) < 1e-12f)
    {
        Vec2 mean{0.0f};
        for (Vec2 p : poly)
            mean += p;
        return poly.empty() ? mean : mean / static_cast<float>(poly.size());
    }
    // The sum `area` is twice the real area, so the usual divisor of six areas becomes three here.
    return c / (3.0f * area);
}

// Jittered rows of sites: rows roughly as tall as the cells are wide, the count spread evenly.
std::vector<Vec2> MakeSites(const SlabCutDesc& desc, std::mt19937_64& rng)
{
    float w = desc.size.x;
    float h = desc.size.y;
    int n = desc.pieceCount;
    // The default slab of 4 x 3 with 150 pieces gives sqrt(112.5), about 10.6, so 11 rows. The
    // upper limit of n leaves at least one site for each row.
    int rows = std::clamp(static_cast<int>(std::lround(std::sqrt(n * h / w))), 1, n);
    // Our own mapping from bits to [-0.5, 0.5): the standard distributions differ between libraries.
    auto unit = [](std::mt19937_64& g) { return static_cast<float>((g() >> 11) * 0x1.0p-53) - 0.5f; };
    float jitter = std::clamp(desc.jitter, 0.0f, 1.0f);
    std::vector<Vec2> sites;
    sites.reserve(n);
    for (int r = 0; r < rows; ++r)
    {
        // Spreads the remainder so that the rows add up to exactly n. With 150 sites in 11 rows
        // the remainder is 7: row 0 gets 13 + (0 - 0) = 13 and row 1 gets 13 + (1 - 0) = 14.
        int inRow = n / rows + ((r + 1) * (n % rows) / rows - r * (n % rows) / rows);
        float cellW = w / static_cast<float>(inRow);
        float cellH = h / static_cast<float>(rows);
        for (int c = 0; c < inRow; ++c)
        {
            // The x draw comes before the y draw. Swapping them, or adding a draw, moves the sites
            // a given seed produces.
            float x = -0.5f * w + (c + 0.5f + jitter * unit(rng)) * cellW;
            float y = -0.5f * h + (r + 0.5f + jitter * unit(rng)) * cellH;
            sites.push_back({x, y});
        }
    }
    return sites;
}

struct Neighbour
{
    float dist2;
    std::size_t index;
    // The index breaks ties in distance, so equally distant sites sort the same way whatever sort
    // the library uses.
    bool operator<(const Neighbour& o) const { return dist2 != o.dist2 ? dist2 < o.dist2 : index < o.index; }
};

// Starts from the whole face and cuts it with one neighbour after another. `order` is working
// storage lent by the caller so its memory is reused between cells; its old contents are dropped.
// The result can have fewer than three corners.
Polygon CellOf(std::size_t index, const std::vector<Vec2>& sites, Vec2 half, std::vector<Neighbour>& order)
{
    Vec2 site = sites[index];
    Polygon poly{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Polygon scratch;
    order.clear();
    for (std::size_t j = 0; j < sites.size(); ++j)
    {
        if (j != index)
            order.push_back({glm::dot(sites[j] - site, sites[j] - site), j});
    }
    // Nearest first. A cell is nearly always finished by its few dozen nearest sites, so only
    // those are sorted up front; the rest only if the cell still reaches that far.
    constexpr std::size_t NEAREST = 32;
    std::size_t sorted = std::min(order.size(), NEAREST);
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(sorted), order.end());
    for (std::size_t k = 0; k < order.size(); ++k)
    {
        // Reached only when the cell outlasts its 32 nearest sites. The partial sort put the
        // smallest entries in front, so sorting the tail alone keeps the whole list ascending.
        if (k == sorted)
        {
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(k), order.end());
            sorted = order.size();
        }
        std::size_t j = order[k].index;
        float dist2 = order[k].dist2;
        // A site further than twice the cell's reach cannot cut it any more.
        float reach2 = 0.0f;
        for (Vec2 p : poly)
            reach2 = std::max(reach2, glm::dot(p - site, p - site));
        // The bisector lies halfway to the other site, so it misses a cell whose corners are all
        // nearer than that. With a reach of 1 and a site 2.1 away, 4.41 > 4 ends the loop; later
        // sites are at least as far.
        if (dist2 > 4.0f * reach2)
            break;
        // Sites this close together give a normal too short to define a cutting line.
        if (dist2 < 1e-12f)
            continue;
        ClipToBisector(poly, scratch, site, sites[j]);
        if (poly.size() < 3)
            break;
    }
    return poly;
}

struct MeshBuilder
{
    MeshData& mesh;
    Vec3 inside;     // a point inside the piece: faces are wound to face away from it
    Vec3 worldShift; // piece centre in the slab, for texture coordinates continuous across a wall

    // Expects a flat convex polygon, wound either way. Each face gets its own vertices, which
    // gives it one flat normal and hard edges to its neighbours.
    void Face(const std::vector<Vec3>& corners)
    {
        Vec3 normal{0.0f};
        // Summing over the whole fan still finds the normal when the first three corners lie on
        // one line. Faces with practically no area are dropped below.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            normal += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
        if (glm::length(normal) < 1e-10f)
            return;
        Vec3 faceCenter{0.0f};
        for (Vec3 c : corners)
            faceCenter += c;
        faceCenter /= static_cast<float>(corners.size());
        // Facing is decided by the side the inner point lies on, which works because the piece is
        // convex. The corners stay in order and only the triangle indices are swapped.
        bool flip = glm::dot(normal, faceCenter - inside) < 0.0f;
        normal = glm::normalize(flip ? -normal : normal);
        auto base = static_cast<std::uint32_t>(mesh.positions.size());
        for (Vec3 c : corners)
        {
            mesh.positions.push_back(c);
            mesh.normals.push_back(normal);
            Vec3 w = c + worldShift;
            // Project onto the plane the face mostly lies in.
            Vec3 a = glm::abs(normal);
            Vec2 uv = a.z >= a.x && a.z >= a.y ? Vec2{w.x, w.y}
                      : a.x >= a.y             ? Vec2{w.z, w.y}
                                               : Vec2{w.x, w.z};
            // One unit of texture coordinate covers two metres.
            mesh.uvs.push_back(uv * 0.5f);
        }
        auto n = static_cast<std::uint32_t>(corners.size());
        // A fan from the first corner: four corners give 0-1-2 and 0-2-3, or 0-2-1 and 0-3-2 when
        // flipped.
        for (std::uint32_t i = 1; i + 1 < n; ++i)
        {
            mesh.indices.push_back(base);
            mesh.indices.push_back(base + (flip ? i + 1 : i));
            mesh.indices.push_back(base + (flip ? i : i + 1));
        }
    }
};

SlabShard MakeShard(const Polygon& cell, float depth, float bevel)
{
    SlabShard shard;
    Vec2 c2 = Centroid(cell);
    shard.center = Vec3{c2, 0.0f};
    // Taken from the full cell, so the bevel does not lower it.
    shard.volume = std::abs(Area(cell)) * depth;
    float hz = depth * 0.5f;
    for (Vec2 p : cell)
    {
        shard.hull.push_back({p - c2, -hz});
        shard.hull.push_back({p - c2, hz});
    }

    // The bevel never eats more than a quarter of the depth or a third of the cell's narrowest reach.
    float inradius = 1e9f;
    for (std::size_t i = 0; i < cell.size(); ++i)
    {
        Vec2 a = cell[i] - c2;
        Vec2 b = cell[(i + 1) % cell.size()] - c2;
        Vec2 e = b - a;
        float len = glm::length(e);
        // Cross product over edge length is the distance from the centroid to the line through
        // that edge. Very short edges are skipped, as their direction is unreliable.
        if (len > 1e-6f)
            inradius = std::min(inradius, std::abs(a.x * e.y - a.y * e.x) / len);
    }
    float b = std::clamp(bevel, 0.0f, std::min(depth * 0.25f, inradius / 3.0f));
    // Scaling about the centroid moves the nearest edge inwards by exactly b and farther ones by
    // more. With b = 0.04 and a nearest edge at 0.2 the factor is 0.8, so an edge at 0.4 moves by
    // 0.08.
    float shrink = inradius > 1e-6f ? 1.0f - b / inradius : 1.0f;
    std::vector<Vec2> outer, inner;
    for (Vec2 p : cell)
    {
        outer.push_back(p - c2);
        inner.push_back((p - c2) * shrink);
    }
    MeshBuilder builder{shard.mesh, Vec3{0.0f}, shard.center};
    std::size_t n = cell.size();
    std::vector<Vec3> front, back;
    for (std::size_t i = 0; i < n; ++i)
    {
        front.push_back({inner[i], hz});
        back.push_back({inner[i], -hz});
    }
    builder.Face(front);
    builder.Face(back);
    // The side walls stop b short of both faces, and sloped strips join them to the shrunken
    // outlines. A depth of 1 with b = 0.04 has walls to 0.46 and faces at 0.5.
    float hb = hz - b;
    for (std::size_t i = 0; i < n; ++i)
    {
        std::size_t j = (i + 1) % n;
        builder.Face({{outer[i], -hb}, {outer[j], -hb}, {outer[j], hb}, {outer[i], hb}});
        if (b > 0.0f)
        {
            builder.Face({{outer[i], hb}, {outer[j], hb}, {inner[j], hz}, {inner[i], hz}});
            builder.Face({{outer[i], -hb}, {outer[j], -hb}, {inner[j], -hz}, {inner[i], -hz}});
        }
    }
    return shard;
}
} // namespace

SlabCut SlabCutter::Cut(const SlabCutDesc& input)
{
    SlabCut cut;
    cut.desc = input;
    SlabCutDesc& desc = cut.desc;
    if (!(desc.size.x > 0.0f && desc.size.y > 0.0f && desc.size.z > 0.0f) || desc.pieceCount < 1 ||
        desc.pieceCount > MAX_PIECES)
    {
        Log::Warning("SlabCutter: a slab needs a positive size and 1.." + std::to_string(MAX_PIECES) +
                     " pieces; cutting one whole piece of 1 m instead");
        // Raises only the dimensions below 1 and keeps larger ones, so (0, 3, 1) becomes (1, 3,
        // 1). The returned description holds these corrected values.
        desc.size = glm::max(desc.size, Vec3{1.0f});
        desc.pieceCount = 1;
    }
    std::mt19937_64 rng(desc.seed);
    std::vector<Vec2> sites = MakeSites(desc, rng);
    Vec2 half{desc.size.x * 0.5f, desc.size.y * 0.5f};
    std::vector<Neighbour> order;
    cut.shards.reserve(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i)
    {
        Polygon cell = CellOf(i, sites, half, order);
        // Cells that were clipped away are left out, so there can be fewer shards than pieceCount.
        if (cell.size() < 3 || std::abs(Area(cell)) < 1e-9f)
            continue;
        cut.shards.push_back(MakeShard(cell, desc.size.z, desc.bevel));
    }
    return cut;
}

std::shared_ptr<const SlabCut> SlabCutter::CutCached(const SlabCutDesc& desc)
{
    // The key holds the description as passed in, before Cut corrects it. Callers share ownership
    // of the result, so a cut they hold outlives ClearCache.
    Key key{desc.size.x, desc.size.y, desc.size.z, desc.pieceCount, desc.seed, desc.jitter, desc.bevel};
    auto it = _cache.find(key);
    if (it != _cache.end())
        return it->second;
    auto cut = std::make_shared<const SlabCut>(Cut(desc));
    _cache.emplace(key, cut);
    return cut;
}
} // namespace engine
