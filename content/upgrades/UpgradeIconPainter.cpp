/*
 * Draws the upgrade icons in code and stores them as named sprites in the canvas atlas. Small
 * functions return distance shapes, which are combined into layers and then into a picture for
 * each upgrade group or perk. Register walks both enums and, for a name the atlas lacks, has the
 * picture chosen, rasterised layer by layer into a float buffer and converted to bytes. Shapes are
 * closures that hold copies of their parameters, so pictures can be returned, joined and
 * repositioned freely. The order of layers is the order of painting, so whatever is added later
 * covers what came before.
 */
#include "content/upgrades/UpgradeIconPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/canvas/CanvasAtlas.h"
#include "engine/core/Math.h"
#include "game/shared/EnumNames.h"

namespace content
{
namespace
{
using engine::Color;
using engine::Vec2;

// A shape as its signed distance (negative inside) in picture units: the picture spans -1..1, y up.
using Shape = std::function<float(Vec2)>;

constexpr float PI = 3.14159265f;
// Outline thickness in picture units, the same for big and small shapes because it isn't
// multiplied by a picture's scale. A shape needs this much room to the border: a blade of radius
// 0.9 ends at 0.97 with its outline.
constexpr float OUTLINE = 0.07f;

// Serves both as the outline colour in Paint and as a fill for dark details.
const Color INK{0.20f, 0.14f, 0.10f, 1.0f};
const Color STEEL{0.80f, 0.83f, 0.88f, 1.0f};
const Color STEEL_DARK{0.50f, 0.54f, 0.60f, 1.0f};
const Color FUEL_RED{0.88f, 0.24f, 0.18f, 1.0f};
const Color FUEL_RED_DARK{0.64f, 0.14f, 0.10f, 1.0f};
const Color AMBER{1.0f, 0.70f, 0.12f, 1.0f};
const Color LOADER{1.0f, 0.62f, 0.10f, 1.0f};
const Color GLASS{0.62f, 0.86f, 1.0f, 1.0f};
const Color TYRE{0.18f, 0.18f, 0.20f, 1.0f};
const Color ROCK{0.62f, 0.58f, 0.55f, 1.0f};
const Color ROCK_LIGHT{0.78f, 0.74f, 0.70f, 1.0f};
const Color WOOD{0.66f, 0.42f, 0.22f, 1.0f};
const Color CLOCK_FACE{1.0f, 0.98f, 0.94f, 1.0f};
const Color GO_GREEN{0.30f, 0.78f, 0.30f, 1.0f};
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Color SKY{0.36f, 0.66f, 0.96f, 1.0f};

// [Shapes]
Shape Disc(Vec2 centre, float radius)
{
    return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

// `half` includes the rounding: the box is first shrunk by `corner`, then grown back by it. With
// half 0.56 and corner 0.14, a point 0.56 to the right gives q.x = 0.14 and a distance of 0.14 -
// 0.14 = 0, right on the edge. Keep `corner` no larger than the smaller half side, or the flat
// sides are lost.
Shape Box(Vec2 centre, Vec2 half, float corner = 0.0f)
{
    return [=](Vec2 p)
    {
        const Vec2 q = glm::abs(p - centre) - half + Vec2{corner};
        return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    };
}

// A line with round ends. `from` and `to` must differ, since the projection divides by the squared
// length between them.
Shape Stroke(Vec2 from, Vec2 to, float radius)
{
    return [=](Vec2 p)
    {
        const Vec2 along = to - from;
        // Position of the nearest point along the segment, 0 at `from` and 1 at `to`; the clamp is
        // what rounds the ends.
        const float t = std::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.0f, 1.0f);
        return glm::length(p - from - along * t) - radius;
    };
}

// `width` is half the band's thickness: radius 0.52 with width 0.05 covers 0.47 to 0.57.
Shape Ring(Vec2 centre, float radius, float width)
{
    return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width; };
}

// A convex polygon, corners counter-clockwise; the distance is exact inside and close outside.
Shape Convex(std::vector<Vec2> corners)
{
    return [corners = std::move(corners)](Vec2 p)
    {
        // The largest edge distance wins, so a point is inside only when it lies behind every
        // edge. The start value is lower than any real distance; an empty corner list would
        // therefore count as inside everywhere.
        float distance = -1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i)
        {
            const Vec2 a = corners[i];
            const Vec2 b = corners[(i + 1) % corners.size()];
            // The edge turned a quarter clockwise. For an edge from (0, 0) to (1, 0) this gives
            // (0, -1), away from a polygon lying above it. Clockwise corners would turn the
            // normals inward and break the shape.
            const Vec2 outward = glm::normalize(Vec2{b.y - a.y, a.x - b.x});
            distance = std::max(distance, glm::dot(p - a, outward));
        }
        return distance;
    };
}

// Joining two shapes before they become a layer gives them one common outline, with no dark line
// where they meet.
Shape Union(Shape a, Shape b)
{
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape Both(Shape a, Shape b)
{
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

// Negating `away` swaps its inside and outside, so what remains is in `a` but not in `away`. The
// rim of the hole is an edge too, and gets an outline that grows into the hole.
Shape Cut(Shape a, Shape away)
{
    return [=](Vec2 p) { return std::max(a(p), -away(p)); };
}

// A blade whose teeth lean one way round, as a circular saw's do.
Shape SawTeeth(Vec2 centre, float radius, int teeth)
{
    return [=](Vec2 p)
    {
        const Vec2 d = p - centre;
        // Maps the full circle to 0..teeth, so the fraction left below climbs from 0 to 1 across
        // each tooth. The count is whole, so the pattern closes where atan2 jumps from PI to -PI.
        const float turn = (std::atan2(d.y, d.x) + PI) / (2.0f * PI) * static_cast<float>(teeth);
        const float rise = turn - std::floor(turn);
        // The edge climbs from 80% to 100% of the radius and drops back at the next tooth: for
        // radius 0.9, from 0.72 to 0.90.
        return glm::length(d) - radius * (0.80f + 0.20f * rise);
    };
}

// [Pictures] layers back to front; each may carry the dark outline that keeps it readable on the
// gold disc and on the tabs.
struct Layer
{
    Shape shape;
    Color color;
    // Switched off for details lying on another layer, such as bands, hubs and highlights, where
    // an outline would swallow the small shapes.
    bool outlined = true;
};
using Picture = std::vector<Layer>;

// Appends, so `more` is painted over everything already in `picture`.
void Add(Picture& picture, const Picture& more)
{
    picture.insert(picture.end(), more.begin(), more.end());
}

Picture SawBlade(Vec2 centre, float radius)
{
    return {{SawTeeth(centre, radius, 12), STEEL},
            {Ring(centre, radius * 0.52f, radius * 0.05f), STEEL_DARK, false},
            {Disc(centre, radius * 0.22f), INK, false},
            {Disc(centre, radius * 0.09f), STEEL, false}};
}

// `direction` may have any length but zero. The head takes half of `length` and the shaft's centre
// line ends 1.1 lengths behind the tip: with length 0.5, the head is 0.25 long and 0.42 wide, and
// the shaft runs back to 0.55 before its round end.
Picture Arrow(Vec2 tip, Vec2 direction, float length, Color color)
{
    const Vec2 d = glm::normalize(direction);
    const Vec2 side{-d.y, d.x};
    const Vec2 base = tip - d * (length * 0.5f);
    return {{Union(Convex({tip, base + side * (length * 0.42f), base - side * (length * 0.42f)}),
                   Stroke(base, tip - d * length * 1.1f, length * 0.16f)),
             color}};
}

// `x` is where the lines end on the right and `top` the height of the first; the others follow
// 0.28 apart. With top 0.55 they lie at 0.55, 0.27 and -0.01, the middle one longer.
Picture SpeedLines(float x, float top)
{
    Picture lines;
    for (int i = 0; i < 3; ++i)
    {
        const float y = top - 0.28f * static_cast<float>(i);
        const float length = i == 1 ? 0.42f : 0.30f;
        lines.push_back({Stroke({x - length, y}, {x, y}, 0.05f), WHITE});
    }
    return lines;
}

// The bands sit 0.17 above and below the centre at scale 1. Their round ends reach slightly past
// the sides, over the outline, which makes them look like raised hoops.
Picture Barrel(Vec2 centre, float scale)
{
    const Vec2 half = Vec2{0.28f, 0.42f} * scale;
    return {
        {Box(centre, half, 0.17f * scale), FUEL_RED},
        {Stroke(centre + Vec2{-half.x, 0.17f * scale}, centre + Vec2{half.x, 0.17f * scale}, 0.035f * scale),
         FUEL_RED_DARK, false},
        {Stroke(centre + Vec2{-half.x, -0.17f * scale}, centre + Vec2{half.x, -0.17f * scale},
                0.035f * scale),
         FUEL_RED_DARK, false},
        {Box(centre + Vec2{-0.12f * scale, 0.0f}, Vec2{0.05f, 0.28f} * scale, 0.04f * scale),
         {1.0f, 0.55f, 0.45f, 0.8f},
         false}};
}

Picture Drop(Vec2 centre, float scale)
{
    const float r = 0.32f * scale;
    // The triangle's lower corners are about 0.99 r from the disc's centre, almost on its edge, so
    // the point runs into the round part without a visible step.
    const Shape body = Union(Disc(centre, r),
                             Convex({centre + Vec2{0.0f, 0.62f * scale}, centre + Vec2{-r * 0.93f, r * 0.35f},
                                     centre + Vec2{r * 0.93f, r * 0.35f}}));
    return {{body, {0.96f, 0.45f, 0.06f, 1.0f}},
            {Disc(centre + Vec2{-0.12f, 0.0f} * scale, 0.08f * scale), WHITE, false}};
}

Picture Loader(Vec2 at, float scale)
{
    // Converts positions only; sizes, radii and corners have to be multiplied by `scale`
    // separately, here and in the other pictures with such a helper.
    const auto p = [&](float x, float y) { return at + Vec2{x, y} * scale; };
    return {{Box(p(-0.30f, -0.12f), Vec2{0.42f, 0.22f} * scale, 0.06f * scale), LOADER},
            {Box(p(0.34f, 0.02f), Vec2{0.28f, 0.36f} * scale, 0.08f * scale), LOADER},
            {Box(p(0.40f, 0.14f), Vec2{0.14f, 0.13f} * scale, 0.04f * scale), GLASS, false},
            {Convex({p(-0.95f, 0.22f), p(-0.95f, -0.34f), p(-0.62f, -0.34f)}), STEEL_DARK},
            {Disc(p(-0.40f, -0.42f), 0.22f * scale), TYRE},
            {Disc(p(0.40f, -0.42f), 0.22f * scale), TYRE},
            {Disc(p(-0.40f, -0.42f), 0.08f * scale), STEEL, false},
            {Disc(p(0.40f, -0.42f), 0.08f * scale), STEEL, false}};
}

Picture Rocks(Vec2 at, float scale)
{
    const auto p = [&](float x, float y) { return at + Vec2{x, y} * scale; };
    return {{Disc(p(-0.34f, 0.0f), 0.24f * scale), ROCK},
            {Disc(p(0.34f, -0.02f), 0.22f * scale), ROCK},
            {Disc(p(0.0f, 0.14f), 0.28f * scale), ROCK_LIGHT}};
}

Picture Pickaxe(Vec2 at, float scale)
{
    const auto p = [&](float x, float y) { return at + Vec2{x, y} * scale; };
    // The head is the stretch of a wide circle that crosses the top of the handle square on.
    const Shape head =
        Both(Ring(p(-0.25f, -0.25f), 1.0f * scale, 0.09f * scale), Disc(p(0.45f, 0.45f), 0.62f * scale));
    // The handle's line runs through the ring's centre and meets the ring at about (0.457, 0.457),
    // next to the handle's end at 0.45. The head comes second so that it covers that end.
    return {{Stroke(p(-0.70f, -0.70f), p(0.45f, 0.45f), 0.08f * scale), WOOD}, {head, STEEL}};
}

Picture Cart(Vec2 at, float scale, Color body)
{
    const auto p = [&](float x, float y) { return at + Vec2{x, y} * scale; };
    Picture cart;
    // The rocks go in first, centred near the rim, so the body hides their lower part and they
    // seem to lie inside.
    Add(cart, Rocks(p(0.0f, 0.30f), 0.85f * scale));
    cart.push_back({Convex({p(-0.78f, 0.28f), p(-0.56f, -0.36f), p(0.56f, -0.36f), p(0.78f, 0.28f)}), body});
    cart.push_back({Disc(p(-0.38f, -0.50f), 0.17f * scale), TYRE});
    cart.push_back({Disc(p(0.38f, -0.50f), 0.17f * scale), TYRE});
    return cart;
}

Picture Wheel(Vec2 at, float radius)
{
    Picture wheel{{Ring(at, radius * 0.86f, radius * 0.14f), TYRE}};
    // Each stroke spans the wheel through its centre, so three of them 60 degrees apart make six
    // spokes. They end at 0.75 of the radius, just past the tyre's inner edge at 0.72, leaving no
    // gap.
    for (int i = 0; i < 3; ++i)
    {
        const float angle = static_cast<float>(i) * PI / 3.0f;
        const Vec2 d = Vec2{std::cos(angle), std::sin(angle)} * radius * 0.75f;
        wheel.push_back({Stroke(at - d, at + d, radius * 0.06f), STEEL_DARK, false});
    }
    wheel.push_back({Disc(at, radius * 0.16f), STEEL});
    return wheel;
}

Picture Rickshaw(Vec2 at, float scale)
{
    const auto p = [&](float x, float y) { return at + Vec2{x, y} * scale; };
    // Back to front: handle, load, box, wheel. The box hides the handle's inner end and the bottom
    // of the load.
    Picture rickshaw{{Stroke(p(0.30f, -0.05f), p(0.95f, -0.40f), 0.06f * scale), WOOD}};
    Add(rickshaw, Rocks(p(-0.15f, 0.30f), 0.75f * scale));
    rickshaw.push_back({Box(p(-0.15f, 0.0f), Vec2{0.55f, 0.26f} * scale, 0.05f * scale), WOOD});
    Add(rickshaw, Wheel(p(-0.15f, -0.40f), 0.38f * scale));
    return rickshaw;
}

Picture FuelCan()
{
    // The cut is the grip hole, 0.18 high. The outline takes 0.07 from above and below, leaving
    // about 0.04 open, so a lower hole would close up.
    const Shape body =
        Cut(Box({0.0f, -0.10f}, {0.56f, 0.72f}, 0.14f), Box({-0.12f, 0.44f}, {0.22f, 0.09f}, 0.05f));
    return {{Box({0.36f, 0.70f}, {0.13f, 0.13f}, 0.03f), AMBER},
            {body, FUEL_RED},
            {Stroke({-0.30f, -0.52f}, {0.30f, 0.12f}, 0.05f), FUEL_RED_DARK, false},
            {Stroke({-0.30f, 0.12f}, {0.30f, -0.52f}, 0.05f), FUEL_RED_DARK, false}};
}

// The blue rim covers 0.85 to 0.99 of the radius, staying within the face so that the face's
// outline remains visible around it.
Picture Clock(Vec2 at, float radius)
{
    return {{Disc(at, radius), CLOCK_FACE},
            {Ring(at, radius * 0.92f, radius * 0.07f), SKY, false},
            {Stroke(at, at + Vec2{0.0f, 0.58f} * radius, radius * 0.08f), INK, false},
            {Stroke(at, at + Vec2{0.42f, -0.18f} * radius, radius * 0.08f), INK, false},
            {Disc(at, radius * 0.12f), INK, false}};
}

Picture FuelPump()
{
    // The hose goes first: the outline of the pump body then covers its start, and the nozzle box
    // its lower end.
    return {{Stroke({0.40f, 0.30f}, {0.70f, 0.30f}, 0.06f), INK},
            {Stroke({0.70f, 0.30f}, {0.70f, -0.45f}, 0.06f), INK},
            {Box({-0.12f, -0.02f}, {0.46f, 0.74f}, 0.12f), FUEL_RED},
            {Box({-0.12f, 0.34f}, {0.28f, 0.20f}, 0.05f), CLOCK_FACE, false},
            {Box({-0.12f, -0.82f}, {0.58f, 0.10f}, 0.04f), INK},
            {Box({0.70f, -0.52f}, {0.09f, 0.13f}, 0.03f), STEEL_DARK}};
}

// A value without a case gives an empty picture, which paints as a fully transparent icon, so a
// new group needs its own case here.
Picture GroupPicture(game::UpgradeGroupType groupType)
{
    switch (groupType)
    {
    case game::UpgradeGroupType::Boer:
        return SawBlade({0.0f, 0.0f}, 0.9f);
    case game::UpgradeGroupType::Truck:
        return Loader({0.05f, 0.10f}, 1.05f);
    case game::UpgradeGroupType::RefuelingBuilding:
        return FuelPump();
    case game::UpgradeGroupType::Mine:
    {
        Picture mine = Rocks({0.10f, -0.55f}, 1.0f);
        Add(mine, Pickaxe({0.05f, 0.15f}, 0.95f));
        return mine;
    }
    case game::UpgradeGroupType::Rickshaw:
        return Rickshaw({-0.05f, 0.10f}, 1.0f);
    }
    return {};
}

// As with the groups, a perk without a case comes out transparent. Most pictures reuse the parts
// above, shifted and scaled to leave room for a second symbol.
Picture PerkPicture(game::UpgradePerkType perkType)
{
    using game::UpgradePerkType;
    Picture picture;
    switch (perkType)
    {
    case UpgradePerkType::SawDamage:
        picture = SawBlade({0.0f, 0.0f}, 0.9f);
        // A lightning bolt across the blade: two slanted wedges.
        picture.push_back({Union(Convex({{0.42f, 0.98f}, {-0.12f, 0.05f}, {0.22f, 0.05f}, {0.70f, 0.98f}}),
                                 Convex({{0.30f, 0.18f}, {-0.05f, -0.90f}, {0.62f, 0.18f}})),
                           AMBER});
        break;
    case UpgradePerkType::SawSize:
        // Smaller and moved down left: along the diagonal the blade ends near 0.39, while the
        // arrow's shaft starts near 0.57.
        picture = SawBlade({-0.12f, -0.12f}, 0.72f);
        Add(picture, Arrow({0.90f, 0.90f}, {1.0f, 1.0f}, 0.42f, GO_GREEN));
        break;
    case UpgradePerkType::BoerFuelCapacity:
        picture = FuelCan();
        break;
    case UpgradePerkType::TruckSpeed:
        picture = SpeedLines(-0.62f, 0.62f);
        Add(picture, Loader({0.22f, -0.12f}, 0.80f));
        break;
    case UpgradePerkType::TruckBarrelCapacity:
        picture = Barrel({-0.36f, -0.10f}, 1.0f);
        Add(picture, Barrel({0.36f, -0.10f}, 1.0f));
        break;
    case UpgradePerkType::LadleCapacity:
        // Load before bucket, so the bucket's front hides the lower rocks.
        picture = Rocks({0.0f, 0.30f}, 1.1f);
        picture.push_back(
            {Convex({{-0.85f, 0.22f}, {-0.55f, -0.62f}, {0.55f, -0.62f}, {0.85f, 0.22f}}), LOADER});
        picture.push_back(
            {Stroke({-0.60f, -0.20f}, {0.60f, -0.20f}, 0.04f), {0.80f, 0.45f, 0.05f, 1.0f}, false});
        break;
    case UpgradePerkType::BarrelSpawnAmount:
        picture = Barrel({-0.38f, -0.40f}, 0.82f);
        Add(picture, Barrel({0.38f, -0.40f}, 0.82f));
        Add(picture, Barrel({0.0f, 0.42f}, 0.82f));
        break;
    case UpgradePerkType::BarrelRestoreTime:
        picture = Barrel({-0.45f, -0.30f}, 0.85f);
        // Added after the barrel, because the two overlap and the clock has to stay whole.
        Add(picture, Clock({0.30f, 0.22f}, 0.62f));
        break;
    case UpgradePerkType::BarrelFuelCapacity:
        picture = Barrel({-0.28f, 0.0f}, 1.25f);
        Add(picture, Drop({0.48f, -0.30f}, 0.95f));
        break;
    case UpgradePerkType::MineDepth:
        picture = Pickaxe({-0.25f, 0.10f}, 0.85f);
        // Points straight down with its tip at -0.90; the shaft starts 0.55 higher, at -0.35.
        Add(picture, Arrow({0.62f, -0.90f}, {0.0f, -1.0f}, 0.50f, GO_GREEN));
        break;
    case UpgradePerkType::MineCapacity:
        picture = Cart({0.0f, -0.05f}, 1.0f, STEEL_DARK);
        break;
    case UpgradePerkType::MineSpeed:
        picture = SpeedLines(-0.45f, 0.55f);
        Add(picture, Pickaxe({0.20f, 0.0f}, 0.85f));
        break;
    case UpgradePerkType::RickshawSpeed:
        picture = SpeedLines(-0.42f, 0.40f);
        Add(picture, Wheel({0.30f, 0.0f}, 0.66f));
        break;
    case UpgradePerkType::RickshawCapacity:
        picture = Rickshaw({0.0f, 0.0f}, 1.0f);
        break;
    }
    return picture;
}

// Straight-alpha "over" of one colour with the given coverage onto a pixel.
void Blend(float* pixel, Color color, float coverage)
{
    // Leaving early on zero also protects the divisions below: past this point outA is at least
    // `a`, which is positive.
    const float a = coverage * color.a;
    if (a <= 0.0f)
        return;
    const float outA = a + pixel[3] * (1.0f - a);
    // The old colour counts only by its own alpha. On an empty pixel `keep` is 0, so the new
    // colour is stored undimmed and edges get no dark fringe; half-covered white on opaque ink
    // gives an even mix with alpha 1.
    const float keep = pixel[3] * (1.0f - a);
    pixel[0] = (color.r * a + pixel[0] * keep) / outA;
    pixel[1] = (color.g * a + pixel[1] * keep) / outA;
    pixel[2] = (color.b * a + pixel[2] * keep) / outA;
    pixel[3] = outA;
}

std::vector<std::uint8_t> Paint(const Picture& picture)
{
    constexpr int SIZE = UpgradeIconPainter::SIZE;
    constexpr float PIXEL = 2.0f / static_cast<float>(SIZE);
    // Starts fully transparent. Floats hold the layers until the end, so rounding happens once and
    // not after each blend.
    std::vector<float> pixels(static_cast<std::size_t>(SIZE) * SIZE * 4, 0.0f);
    for (const Layer& layer : picture)
    {
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
            {
                // Samples the pixel's centre and maps it to -1..1. Row 0 is the top of the image
                // while picture y points up, hence the flipped sign.
                const Vec2 p{(static_cast<float>(x) + 0.5f) * PIXEL - 1.0f,
                             1.0f - (static_cast<float>(y) + 0.5f) * PIXEL};
                const float distance = layer.shape(p);
                float* pixel = &pixels[(static_cast<std::size_t>(y) * SIZE + x) * 4];
                // The outline is the same shape grown by OUTLINE and laid under its own fill. It
                // also falls on earlier layers, which separates overlapping parts.
                if (layer.outlined)
                    Blend(pixel, INK, std::clamp(0.5f - (distance - OUTLINE) / PIXEL, 0.0f, 1.0f));
                // Distance divided by PIXEL is a distance in pixels: coverage is 1 from half a
                // pixel inside, 0.5 on the edge and 0 from half a pixel outside, which smooths the
                // edge.
                Blend(pixel, layer.color, std::clamp(0.5f - distance / PIXEL, 0.0f, 1.0f));
            }
    }
    std::vector<std::uint8_t> rgba(pixels.size());
    std::transform(pixels.begin(), pixels.end(), rgba.begin(),
                   [](float v)
                   { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); });
    return rgba;
}

// Takes the painting as a function so that a name already present costs a lookup and no
// rasterising.
void AddNamed(engine::ui::CanvasAtlas& atlas, const std::string& name,
              const std::function<std::vector<std::uint8_t>()>& paint)
{
    if (atlas.IsValid(atlas.Find(name)))
        return;
    const engine::ui::SpriteId sprite =
        atlas.AddSprite(UpgradeIconPainter::SIZE, UpgradeIconPainter::SIZE, paint());
    // The name is given only to a sprite that was really added, so after a failure the name isn't
    // tied to an invalid sprite.
    if (atlas.IsValid(sprite))
        atlas.Name(name, sprite);
}
} // namespace

// Built from the enumerator's number, so reordering the enum changes which name belongs to which
// group. Code looking up a sprite should call this and not spell the name out.
std::string UpgradeIconPainter::GroupSpriteName(game::UpgradeGroupType groupType)
{
    return "UpgradeGroup_" + std::to_string(static_cast<int>(groupType));
}

std::string UpgradeIconPainter::PerkSpriteName(game::UpgradePerkType perkType)
{
    return "UpgradePerk_" + std::to_string(static_cast<int>(perkType));
}

std::vector<std::uint8_t> UpgradeIconPainter::PaintGroup(game::UpgradeGroupType groupType)
{
    return Paint(GroupPicture(groupType));
}

std::vector<std::uint8_t> UpgradeIconPainter::PaintPerk(game::UpgradePerkType perkType)
{
    return Paint(PerkPicture(perkType));
}

// Can be called again on the same atlas: names found there are skipped. Coverage follows the
// enums' VALUES tables, so a new enumerator must be listed there as well as given a picture.
void UpgradeIconPainter::Register(engine::ui::CanvasAtlas& atlas)
{
    for (const auto& [groupType, name] : game::EnumTraits<game::UpgradeGroupType>::VALUES)
        AddNamed(atlas, GroupSpriteName(groupType), [groupType] { return PaintGroup(groupType); });
    for (const auto& [perkType, name] : game::EnumTraits<game::UpgradePerkType>::VALUES)
        AddNamed(atlas, PerkSpriteName(perkType), [perkType] { return PaintPerk(perkType); });
}
} // namespace content
