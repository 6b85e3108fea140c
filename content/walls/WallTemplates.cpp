/*
 * Defines the drillable walls and registers a template that builds each of them. MakeDesigns lists
 * the designs in WallType order, and Register binds each one to its wall settings entry together
 * with one shared set of meshes and materials. When a template runs, BuildWall cuts the slab,
 * gives the pieces their kinds, adds gems where the layout asks for them, links pieces to fossil
 * points and hands the lot to the Wall component. Cuts, patches and gem places are seeded from the
 * wall type, so a given type uses the same seeds whenever it is built.
 */
#include "content/walls/WallTemplates.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "content/look/EffectLooks.h"
#include "content/walls/RockMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/drilling/AttachableResource.h"
#include "game/drilling/DestructibleExtractiveResource.h"
#include "game/drilling/Wall.h"
#include "game/settings/WallSettings.h"
#include "game/shared/EnumNames.h"

namespace content
{
namespace
{
using game::ExtractiveResourceType;
using game::WallType;
using R = ExtractiveResourceType;

// An odd count makes both the lowest and the highest band the primary rock.
constexpr int BAND_COUNT = 5;
constexpr int PATCH_COUNT = 4;
constexpr float PATCH_RADIUS = 0.75f;
// Radius of the gem's collider. The drawn gem and its sparkle use 1.3 times this, 0.117.
constexpr float GEM_RADIUS = 0.09f;
constexpr float GEM_FRONT = 0.06f; // how far a gem stands out of the face
// Centre of the slab in the wall root's space. Piece centres are relative to this point, while
// FOSSIL_POINTS are relative to the root.
const engine::Vec3 SLAB_CENTER{0.0f, 1.6f, 0.0f};
const engine::Vec3 FOSSIL_POINTS[] = {{-1.1f, 1.3f, 0.0f}, {1.1f, 1.9f, 0.0f}};

// Multiplying by 29 before taking the remainder spreads consecutive types apart: type 0 gets 110
// pieces, type 1 gets 139 and type 5 gets 110 + 145 % 131 = 124.
int PieceCountOf(WallType type)
{
    // 110 to 240 pieces, spread over the kinds so that neighbouring walls differ.
    return 110 + (static_cast<int>(type) * 29) % 131;
}

// The running number next goes through the three lists in turn and becomes the WallType: singles
// take 0 to 20, gem walls 21 to 29 and mixes 30 to 46. Inserting or removing an entry shifts the
// type of every later design, so the lists and the enum must change together.
std::vector<WallDesign> MakeDesigns()
{
    const R singles[] = {R::Granite_1,   R::Granite_2, R::Granite_3,    R::Sandstone_1,  R::Sandstone_2,
                         R::Marble_1,    R::Marble_2,  R::Agate_1,      R::Agate_2,      R::Volcanic_1,
                         R::Volcanic_2,  R::Ice_1,     R::Aquamarine_1, R::Aquamarine_2, R::Limestone_1,
                         R::Limestone_2, R::Glass_1,   R::Graffiti_1,   R::Graffiti_2,   R::Geometry_1,
                         R::Geometry_2};
    const R gems[] = {R::Agate_1,     R::Aquamarine_1, R::Geometry_1,  R::Graffiti_1, R::Granite_1,
                      R::Limestone_1, R::Marble_1,     R::Sandstone_1, R::Volcanic_1};
    const struct
    {
        R a, b;
        WallLayout layout;
    } mixes[] = {
        {R::Granite_1, R::Aquamarine_1, WallLayout::Bands},
        {R::Granite_1, R::Glass_1, WallLayout::Patches},
        {R::Granite_1, R::Sandstone_1, WallLayout::Bands},
        {R::Granite_1, R::Sandstone_1, WallLayout::Patches},
        {R::Granite_1, R::Sandstone_2, WallLayout::Bands},
        {R::Granite_2, R::Marble_1, WallLayout::Patches},
        {R::Marble_1, R::Agate_1, WallLayout::Bands},
        {R::Marble_1, R::Glass_1, WallLayout::Patches},
        {R::Marble_2, R::Agate_2, WallLayout::Bands},
        {R::Marble_2, R::Ice_1, WallLayout::Patches},
        {R::Sandstone_2, R::Agate_1, WallLayout::Bands},
        {R::Sandstone_2, R::Ice_1, WallLayout::Patches},
        {R::Sandstone_2, R::Marble_1, WallLayout::Bands},
        {R::Sandstone_2, R::Marble_1, WallLayout::Patches},
        {R::Sandstone_2, R::Glass_1, WallLayout::Bands},
        {R::Volcanic_1, R::Marble_2, WallLayout::Patches},
        {R::Volcanic_2, R::Ice_1, WallLayout::Bands},
    };
    std::vector<WallDesign> designs;
    int next = 0;
    for (R kind : singles)
    {
        const auto type = static_cast<WallType>(next++);
        // A single-rock wall names its kind twice, as there is no second rock to mix in.
        designs.push_back({type, kind, kind, WallLayout::Single, PieceCountOf(type)});
    }
    for (R kind : gems)
    {
        const auto type = static_cast<WallType>(next++);
        // The gems count towards the wall's total, so the slab is cut into that many fewer pieces.
        // Type 21 has a total of 195, from which GEM_COUNT is taken.
        designs.push_back(
            {type, kind, R::Gem, WallLayout::Gems, PieceCountOf(type) - WallTemplates::GEM_COUNT});
    }
    for (const auto& mix : mixes)
    {
        const auto type = static_cast<WallType>(next++);
        designs.push_back({type, mix.a, mix.b, mix.layout, PieceCountOf(type)});
    }
    return designs;
}

// The kind of each cut piece: bands by height, patches by distance to a few seeded centres.
std::vector<R> KindsOf(const WallDesign& design, const engine::SlabCut& cut)
{
    // Single and Gems walls keep this fill as it is; gems are separate objects added later, not
    // pieces of another kind.
    std::vector<R> kinds(cut.shards.size(), design.primary);
    if (design.layout == WallLayout::Bands)
    {
        const float band = WallTemplates::SLAB_SIZE.y / BAND_COUNT;
        for (std::size_t i = 0; i < kinds.size(); ++i)
        {
            // Piece centres are measured from the middle of the slab, so half the height is added
            // to count bands from the bottom. A piece at mid height gives 2.5, cut to band 2,
            // which is even and therefore primary; bands 1 and 3 are secondary.
            const int index =
                static_cast<int>((cut.shards[i].center.y + WallTemplates::SLAB_SIZE.y * 0.5f) / band);
            kinds[i] = index % 2 == 1 ? design.secondary : design.primary;
        }
    }
    else if (design.layout == WallLayout::Patches)
    {
        // Seeding from the type keeps the patches in place each time the wall is built. Type 31,
        // for example, uses 31 * 7919 + 17 = 245506.
        engine::Random random(static_cast<std::uint64_t>(design.type) * 7919u + 17u);
        std::vector<engine::Vec2> centres;
        for (int i = 0; i < PATCH_COUNT; ++i)
            centres.push_back({random.Range(-1.7f, 1.7f), random.Range(-1.1f, 1.1f)});
        for (std::size_t i = 0; i < kinds.size(); ++i)
        {
            // Depth is ignored, so a patch runs through the slab from front to back. Overlapping
            // patches simply merge, since both set the same secondary kind.
            const engine::Vec2 at{cut.shards[i].center.x, cut.shards[i].center.y};
            for (engine::Vec2 centre : centres)
                if (glm::distance(at, centre) < PATCH_RADIUS)
                    kinds[i] = design.secondary;
        }
    }
    // The wall's kind is the kind of its first piece: keep it the primary one.
    if (!kinds.empty())
        kinds[0] = design.primary;
    return kinds;
}

// Chooses the pieces that hold gems by shuffling a list of cell numbers and keeping its front
// part. Shuffling only reorders the list, so no piece is chosen twice. The seed comes from the
// wall type, and cellCount must be at least 1 for the final size to be valid.
std::vector<int> GemCells(const WallDesign& design, int cellCount)
{
    std::vector<int> cells(static_cast<std::size_t>(cellCount));
    std::iota(cells.begin(), cells.end(), 0);
    engine::Random random(static_cast<std::uint64_t>(design.type) * 104729u + 3u);
    for (int i = cellCount - 1; i > 1; --i)
        std::swap(cells[static_cast<std::size_t>(i)],
                  cells[static_cast<std::size_t>(random.Range(1, i + 1))]);
    cells.resize(static_cast<std::size_t>(std::min(WallTemplates::GEM_COUNT, cellCount - 1)));
    return cells;
}

// Shared between walls of one cut: the render meshes of its pieces.
class ShardMeshes
{
public:
    // Builds the meshes on the first request for a cut and returns the stored ones afterwards.
    // Entry i belongs to shard i, which BuildWall relies on. The reference stays valid when other
    // cuts are added, because std::map does not move its elements.
    const std::vector<std::shared_ptr<engine::Mesh>>& Of(const std::shared_ptr<const engine::SlabCut>& cut)
    {
        auto& meshes = _meshes[cut.get()];
        if (meshes.empty())
        {
            // The map is keyed by address. Holding the cut stops that address from being reused by
            // a later cut, which would then be given the wrong meshes.
            _cuts.push_back(cut);
            for (const engine::SlabShard& shard : cut->shards)
                meshes.push_back(engine::Mesh::Make(shard.mesh, "RockShard"));
        }
        return meshes;
    }

private:
    std::vector<std::shared_ptr<const engine::SlabCut>> _cuts; // keeps the keys alive
    std::map<const engine::SlabCut*, std::vector<std::shared_ptr<engine::Mesh>>> _meshes;
};

// Everything the wall templates have in common, created once per Register call. The stand and gem
// meshes start out null and are filled in by Register before it registers a template; the other
// members build themselves.
struct WallAssets
{
    RockMaterials materials;
    ShardMeshes shardMeshes;
    std::shared_ptr<engine::Mesh> stand;
    std::shared_ptr<engine::Mesh> gem;
    std::shared_ptr<engine::Material> sparkle = EffectLooks::SparkleMaterial();
    EffectLooks::DustLook dust = EffectLooks::MakeDustLook();
};

// The seed is 1000 plus the type, so each wall type asks for its own cut. The fracture service is
// used if the world has one; otherwise the slab is cut on the spot, giving a new cut object on
// each call, which ShardMeshes treats as a new key.
std::shared_ptr<const engine::SlabCut> CutFor(engine::World& world, const WallDesign& design)
{
    engine::SlabCutDesc desc{.size = WallTemplates::SLAB_SIZE,
                             .pieceCount = design.pieceCount,
                             .seed = 1000u + static_cast<std::uint64_t>(design.type)};
    if (auto* fracture = world.Service<engine::FractureSystem>())
        return fracture->Cut(desc);
    return std::make_shared<const engine::SlabCut>(engine::SlabCutter::Cut(desc));
}

// Creates a gem as its own body attached to a single piece of rock. The position is in the space
// of parent, and holder is the piece the gem sits on.
void AddGem(engine::World& world, engine::Transform& parent, WallAssets& assets, engine::Vec3 at,
            game::DestructibleExtractiveResource* holder)
{
    engine::GameObject& gem = world.CreateObject("Gem", &parent);
    gem.GetTransform().SetLocalPosition(at);
    engine::RigidBodyDesc body;
    body.mass = 0.2f;
    // Without this, gravity would start pulling the gem off the face as soon as it was created.
    body.useGravity = false;
    gem.AddComponent<engine::RigidBody>(body);
    gem.AddComponent<engine::SphereCollider>(GEM_RADIUS);
    const auto& gemMaterial = assets.materials.Get(R::Gem);
    gem.AddComponent<engine::MeshRenderer>(assets.gem, gemMaterial);
    EffectLooks::GemSparkle(world, gem.GetTransform(), GEM_RADIUS * 1.3f, gemMaterial->BaseColor(),
                            assets.sparkle);
    gem.AddComponent<game::ConnectedExtractableResource>(
        R::Gem, std::vector<game::DestructibleExtractiveResource*>{holder});
}

// Creates the wall as a root with two versions of the slab at the same place: the whole
// "Optimized" block and the "Active" set of cut pieces. The pieces must exist before the gems and
// fossil points, which point to them, and the Wall component comes last because it takes the
// finished set of parts.
engine::GameObject& BuildWall(engine::TemplateContext& ctx, const WallDesign& design, WallAssets& assets)
{
    engine::World& world = ctx.world;
    engine::GameObject& root = world.CreateObject(std::string(game::EnumName(design.type)), ctx.parent);

    engine::GameObject& stand = world.CreateObject("Optimized", &root.GetTransform());
    stand.GetTransform().SetLocalPosition(SLAB_CENTER);
    auto& filter =
        stand.AddComponent<engine::MeshRenderer>(assets.stand, assets.materials.Get(design.primary));

    engine::GameObject& blocker = world.CreateObject("Blocker", &root.GetTransform());
    // The box is 0.2 thick and its centre lies 0.1 behind the slab, so its front face touches the
    // slab's back without reaching into the rock.
    blocker.GetTransform().SetLocalPosition(
        SLAB_CENTER + engine::Vec3{0.0f, 0.0f, -WallTemplates::SLAB_SIZE.z * 0.5f - 0.1f});
    auto& wallCollider = blocker.AddComponent<engine::BoxCollider>(
        engine::Vec3{WallTemplates::SLAB_SIZE.x, WallTemplates::SLAB_SIZE.y, 0.2f});

    engine::GameObject& active = world.CreateObject("Active", &root.GetTransform());
    active.GetTransform().SetLocalPosition(SLAB_CENTER);
    auto& fractureRoot = active.AddComponent<engine::FractureRoot>();

    const std::shared_ptr<const engine::SlabCut> cut = CutFor(world, design);
    const std::vector<std::shared_ptr<engine::Mesh>>& meshes = assets.shardMeshes.Of(cut);
    const std::vector<R> kinds = KindsOf(design, *cut);
    std::vector<game::DestructibleExtractiveResource*> pieces;
    // Later code uses a shard's index to look up its entry in pieces, so this depends on the
    // callback running once per shard in rising index order, and before BuildShards returns.
    fractureRoot.BuildShards(
        *cut,
        [&](engine::GameObject& shard, const engine::SlabShard&, int index)
        {
            const R kind = kinds[static_cast<std::size_t>(index)];
            shard.AddComponent<engine::MeshRenderer>(meshes[static_cast<std::size_t>(index)],
                                                     assets.materials.Get(kind));
            pieces.push_back(&shard.AddComponent<game::DestructibleExtractiveResource>(kind));
        });
    if (design.layout == WallLayout::Gems)
    {
        for (int cell : GemCells(design, static_cast<int>(pieces.size())))
        {
            const engine::Vec3 centre = cut->shards[static_cast<std::size_t>(cell)].center;
            // The front of the wall faces +Z. With its centre 0.06 outside the face and a collider
            // radius of 0.09, the gem reaches 0.03 into the rock.
            AddGem(world, active.GetTransform(), assets,
                   {centre.x, centre.y, WallTemplates::SLAB_SIZE.z * 0.5f + GEM_FRONT},
                   pieces[static_cast<std::size_t>(cell)]);
        }
    }

    // These are plain pointers to objects and components under the root; the struct does not own
    // them.
    game::WallParts parts;
    parts.OptimizedPart = &stand;
    parts.Filter = &filter;
    parts.ActivePart = &active;
    parts.WallCollider = &wallCollider;
    parts.CollapseDust =
        &EffectLooks::CollapseDust(world, root.GetTransform(), SLAB_CENTER, WallTemplates::SLAB_SIZE,
                                   assets.materials.Get(design.primary)->BaseColor(), assets.dust);
    for (engine::Vec3 point : FOSSIL_POINTS)
    {
        engine::GameObject& marker = world.CreateObject("FossilPoint", &root.GetTransform());
        marker.GetTransform().SetLocalPosition(point);
        game::WallFossilPointPreset preset;
        preset.Point = &marker.GetTransform();
        for (std::size_t i = 0; i < pieces.size(); ++i)
        {
            // Moves the piece centre from slab space to root space, where the fossil points are
            // given. A piece at (-1.0, -0.2) becomes (-1.0, 1.4), about 0.14 from the first point.
            // Only x and y are compared, so pieces at any depth can cover a fossil.
            const engine::Vec3 centre = cut->shards[i].center + SLAB_CENTER;
            if (glm::distance(engine::Vec2{centre.x, centre.y}, engine::Vec2{point.x, point.y}) <
                WallTemplates::FOSSIL_COVER_RADIUS)
                preset.Destructibles.push_back(pieces[i]);
        }
        parts.FossilPoints.push_back(std::move(preset));
    }
    root.AddComponent<game::Wall>(std::move(parts));
    return root;
}

std::shared_ptr<engine::Mesh> RowMesh(int position)
{
    // Each position of the row gets its own slightly different block, so the row does not read as
    // copies of one wall.
    engine::MeshData data = engine::Primitives::RoundedBox(WallTemplates::SLAB_SIZE, 0.08f, 2);
    // Seeded by position, so a given place in the row gets the same random shifts each time.
    engine::Random random(static_cast<std::uint64_t>(position) * 31u + 5u);
    for (engine::Vec3& p : data.positions)
    {
        // Picks the points in the outer tenth of each half of the depth, near the front and back
        // faces, and leaves the rest of the sides alone. The sign makes a positive shift point
        // outwards on both faces.
        if (std::abs(p.z) > WallTemplates::SLAB_SIZE.z * 0.45f)
            p.z += random.Range(-0.04f, 0.04f) * (p.z > 0.0f ? 1.0f : -1.0f);
    }
    return engine::Mesh::Make(engine::Primitives::Faceted(data), "WallRow_" + std::to_string(position));
}
} // namespace

// The list is built on the first call and then kept for the rest of the program, so references to
// it or to its entries stay valid.
const std::vector<WallDesign>& WallTemplates::Designs()
{
    static const std::vector<WallDesign> DESIGNS = MakeDesigns();
    return DESIGNS;
}

// Works as a direct lookup because MakeDesigns numbers its entries from 0 in list order. The index
// is not checked, so the type must be one of the 47 designs.
const WallDesign& WallTemplates::DesignOf(game::WallType type)
{
    return Designs()[static_cast<std::size_t>(type)];
}

void WallTemplates::Register(engine::World& world, game::WallSettings& wallSettings)
{
    auto assets = std::make_shared<WallAssets>();
    assets->stand = engine::Mesh::Make(engine::Primitives::RoundedBox(SLAB_SIZE, 0.08f, 2), "WallStand");
    assets->gem = engine::Mesh::Make(
        engine::Primitives::Faceted(engine::Primitives::Sphere(GEM_RADIUS * 1.3f, 3, 5)), "Gem");
    for (const WallDesign& design : Designs())
    {
        // The lambda holds its own reference to the assets and its own copy of the design, so the
        // templates keep working after Register returns, and the assets live as long as a template
        // needs them.
        world.Templates().Register(wallSettings.GetWall(design.type),
                                   [assets, design](engine::TemplateContext& ctx) -> engine::GameObject&
                                   { return BuildWall(ctx, design, *assets); });
    }
    // Row meshes that are already present are kept, so a second call does not add another set.
    if (wallSettings.Meshes.empty())
    {
        for (int i = 0; i < ROW_MESH_COUNT; ++i)
            wallSettings.Meshes.push_back(RowMesh(i));
    }
}
} // namespace content
