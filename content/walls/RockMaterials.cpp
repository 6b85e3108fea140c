/*
 * Turns a fixed table of rock looks into one render material per kind. The constructor walks the
 * table once, copies each row into a material description and stores the result in the slot
 * numbered by the kind's enum value. Get then only reads that slot, so callers asking for the same
 * kind receive the same material object. Nothing changes the slots after construction.
 */
#include "content/walls/RockMaterials.h"

#include "game/shared/EnumNames.h"

namespace content
{
namespace
{
using engine::Color;
using engine::SurfacePattern;
using game::ExtractiveResourceType;

// One row of the table below. The rows are filled by position, so the order of these fields must
// match the order of the values in LOOKS; moving a field would silently swap, for example, the
// base and pattern colours.
struct RockLook
{
    ExtractiveResourceType type;
    // Alpha matters here: a value below 1 makes the whole material transparent.
    Color base;
    SurfacePattern pattern;
    // Passed on as the pattern's scale. A row without a pattern still has to give a value, as the
    // glass does with 1, because the pattern colour comes after it.
    float scale;
    Color patternColor;
    // Black unless a row says otherwise, so plain stone can leave it out and adds no light of its
    // own.
    Color emission = {0.0f, 0.0f, 0.0f, 1.0f};
};

// Families share a pattern (granite speckles, sandstone layers, marble veins...), and each kind
// of a family has its own colour.
const RockLook LOOKS[] = {
    {ExtractiveResourceType::Granite_1,
     {0.68f, 0.68f, 0.70f, 1},
     SurfacePattern::Noise,
     9,
     {0.25f, 0.25f, 0.27f, 1}},
    {ExtractiveResourceType::Granite_2,
     {0.72f, 0.52f, 0.50f, 1},
     SurfacePattern::Noise,
     9,
     {0.35f, 0.22f, 0.22f, 1}},
    {ExtractiveResourceType::Granite_3,
     {0.28f, 0.28f, 0.31f, 1},
     SurfacePattern::Noise,
     9,
     {0.75f, 0.75f, 0.78f, 1}},
    {ExtractiveResourceType::Sandstone_1,
     {0.88f, 0.74f, 0.48f, 1},
     SurfacePattern::Stripes,
     5,
     {0.70f, 0.52f, 0.30f, 1}},
    {ExtractiveResourceType::Sandstone_2,
     {0.84f, 0.48f, 0.28f, 1},
     SurfacePattern::Stripes,
     5,
     {0.60f, 0.28f, 0.15f, 1}},
    {ExtractiveResourceType::Sandstone_3,
     {0.95f, 0.88f, 0.62f, 1},
     SurfacePattern::Stripes,
     5,
     {0.80f, 0.70f, 0.45f, 1}},
    {ExtractiveResourceType::Marble_1,
     {0.94f, 0.94f, 0.92f, 1},
     SurfacePattern::Veins,
     3,
     {0.45f, 0.45f, 0.50f, 1}},
    {ExtractiveResourceType::Marble_2,
     {0.13f, 0.13f, 0.15f, 1},
     SurfacePattern::Veins,
     3,
     {0.90f, 0.90f, 0.88f, 1}},
    {ExtractiveResourceType::Marble_3,
     {0.32f, 0.62f, 0.45f, 1},
     SurfacePattern::Veins,
     3,
     {0.85f, 0.95f, 0.88f, 1}},
    {ExtractiveResourceType::Limestone_1,
     {0.86f, 0.83f, 0.72f, 1},
     SurfacePattern::Noise,
     3,
     {0.72f, 0.68f, 0.55f, 1}},
    {ExtractiveResourceType::Limestone_2,
     {0.60f, 0.66f, 0.72f, 1},
     SurfacePattern::Noise,
     3,
     {0.45f, 0.50f, 0.58f, 1}},
    {ExtractiveResourceType::Limestone_3,
     {0.76f, 0.64f, 0.48f, 1},
     SurfacePattern::Noise,
     3,
     {0.58f, 0.46f, 0.32f, 1}},
    {ExtractiveResourceType::Agate_1,
     {0.56f, 0.28f, 0.62f, 1},
     SurfacePattern::Stripes,
     12,
     {0.85f, 0.70f, 0.90f, 1}},
    {ExtractiveResourceType::Agate_2,
     {0.92f, 0.55f, 0.18f, 1},
     SurfacePattern::Stripes,
     12,
     {1.00f, 0.85f, 0.60f, 1}},
    {ExtractiveResourceType::Agate_3,
     {0.16f, 0.58f, 0.60f, 1},
     SurfacePattern::Stripes,
     12,
     {0.70f, 0.92f, 0.90f, 1}},
    {ExtractiveResourceType::Aquamarine_1,
     {0.48f, 0.82f, 0.88f, 1},
     SurfacePattern::Veins,
     6,
     {0.85f, 1.00f, 1.00f, 1},
     {0.05f, 0.12f, 0.14f, 1}},
    {ExtractiveResourceType::Aquamarine_2,
     {0.12f, 0.52f, 0.72f, 1},
     SurfacePattern::Veins,
     6,
     {0.55f, 0.85f, 0.95f, 1},
     {0.02f, 0.08f, 0.12f, 1}},
    {ExtractiveResourceType::Aquamarine_3,
     {0.50f, 0.88f, 0.70f, 1},
     SurfacePattern::Veins,
     6,
     {0.90f, 1.00f, 0.92f, 1},
     {0.05f, 0.12f, 0.08f, 1}},
    {ExtractiveResourceType::Volcanic_1,
     {0.12f, 0.10f, 0.10f, 1},
     SurfacePattern::Veins,
     4,
     {1.00f, 0.35f, 0.05f, 1},
     {0.30f, 0.06f, 0.00f, 1}},
    {ExtractiveResourceType::Volcanic_2,
     {0.42f, 0.12f, 0.08f, 1},
     SurfacePattern::Noise,
     6,
     {1.00f, 0.55f, 0.10f, 1},
     {0.18f, 0.05f, 0.00f, 1}},
    {ExtractiveResourceType::Volcanic_3,
     {0.46f, 0.43f, 0.40f, 1},
     SurfacePattern::Noise,
     14,
     {0.25f, 0.23f, 0.22f, 1}},
    {ExtractiveResourceType::Geometry_1,
     {0.96f, 0.80f, 0.18f, 1},
     SurfacePattern::Stripes,
     2,
     {0.20f, 0.20f, 0.20f, 1}},
    {ExtractiveResourceType::Geometry_2,
     {0.20f, 0.36f, 0.88f, 1},
     SurfacePattern::Stripes,
     2,
     {0.95f, 0.95f, 0.95f, 1}},
    {ExtractiveResourceType::Graffiti_1,
     {0.92f, 0.24f, 0.60f, 1},
     SurfacePattern::Veins,
     2,
     {1.00f, 0.92f, 0.20f, 1}},
    {ExtractiveResourceType::Graffiti_2,
     {0.55f, 0.90f, 0.24f, 1},
     SurfacePattern::Veins,
     2,
     {0.30f, 0.20f, 0.85f, 1}},
    {ExtractiveResourceType::Ice_1,
     {0.78f, 0.92f, 1.00f, 0.82f},
     SurfacePattern::Noise,
     4,
     {1.00f, 1.00f, 1.00f, 1},
     {0.05f, 0.08f, 0.12f, 1}},
    {ExtractiveResourceType::Glass_1,
     {0.70f, 0.96f, 0.85f, 0.55f},
     SurfacePattern::None,
     1,
     {0, 0, 0, 1},
     {0.04f, 0.10f, 0.08f, 1}},
    {ExtractiveResourceType::Gem,
     {0.95f, 0.10f, 0.32f, 1},
     SurfacePattern::Veins,
     8,
     {1.00f, 0.75f, 0.85f, 1},
     {0.45f, 0.02f, 0.12f, 1}},
};
} // namespace

// The table has 28 rows for the KIND_COUNT slots. A kind without a row would keep a null material,
// and of two rows for one kind the later would win, so a new kind needs both its own row and a
// larger KIND_COUNT.
RockMaterials::RockMaterials()
{
    for (const RockLook& look : LOOKS)
    {
        engine::MaterialDesc desc;
        desc.name = Name(look.type);
        desc.baseColor = look.base;
        desc.pattern = look.pattern;
        desc.patternScale = look.scale;
        desc.patternColor = look.patternColor;
        desc.emission = look.emission;
        // Derived from alpha so that the table needs no separate flag: ice at 0.82 and glass at
        // 0.55 become transparent, while the rows with alpha 1 stay opaque.
        desc.transparent = look.base.a < 1.0f;
        // Indexing by enum value rather than by row leaves the order of the table free.
        _materials[static_cast<std::size_t>(look.type)] = engine::Material::Make(desc);
    }
}

// Returns a reference into this object's own array, so it must not outlive the RockMaterials; copy
// the pointer to keep the material longer. The index is not range checked, so the enum value must
// be below KIND_COUNT.
const std::shared_ptr<engine::Material>& RockMaterials::Get(game::ExtractiveResourceType type) const
{
    return _materials[static_cast<std::size_t>(type)];
}

std::string RockMaterials::Name(game::ExtractiveResourceType type)
{
    return "Rock_" + game::EnumToString(type);
}
} // namespace content
