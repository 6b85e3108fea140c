/*
 * Paints the game's own icons in code and keeps them as sprites in the canvas atlas. SpriteIn
 * looks an icon up by name and, if it is missing, has Paint produce its pixels and registers the
 * result. Paint evaluates signed distance functions at each pixel centre and turns distance into
 * coverage, which Over blends into the pixel. A plain symbol is one distance function drawn three
 * times, as shadow, rim and white shape, while an environment badge is a stack of coloured layers
 * drawn back to front. The shapes are combined from a few primitives with Union and Subtract.
 */
#include "content/ui/UiLookIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content
{
namespace
{
using engine::Vec2;

// Distance functions, negative inside, in icon units (the icon spans -1..1, y up).
using Sdf = std::function<float(Vec2)>;

// Measured in icon units, so the rim keeps its proportion at any pixel size.
constexpr float EDGE = 0.07f;        // the dark rim around every symbol
constexpr float SHADOW_DROP = 0.06f; // and its drop below
constexpr float SHADOW_ALPHA = 0.35f;

float Circle(Vec2 p, Vec2 c, float r)
{
    return glm::length(p - c) - r;
}

// `half` already includes the rounding: the box is shrunk by `r` and then grown back, so {0.16,
// 0.22} with r = 0.05 still reaches 0.16 sideways. `r` must not exceed the smaller half size. The
// first term measures points outside the shrunken box, the second those within it.
float Box(Vec2 p, Vec2 c, Vec2 half, float r = 0.0f)
{
    const Vec2 q = glm::abs(p - c) - half + Vec2{r};
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A line with round ends and half thickness `r`. The clamp holds the nearest point between the
// ends. `a` and `b` must differ, or the division is zero by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r)
{
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = engine::math::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}

// A band of the ring of radius `r` about `c`, between the angles (degrees, 0 along +X).
float Arc(Vec2 p, Vec2 c, float r, float width, float fromDeg, float toDeg)
{
    const Vec2 d = p - c;
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    // The angles are compared as an offset from the middle of the band, which needs `fromDeg` to
    // be no greater than `toDeg`. `width` is half the band's thickness, as it is taken off on both
    // sides of the radius.
    const float mid = (fromDeg + toDeg) * 0.5f;
    const float half = (toDeg - fromDeg) * 0.5f;
    // Wraps the offset into -180..180, so a band may cross the seam of atan2: for 150 to 210 the
    // middle is 180, and a point at -170 gives -350, which wraps to 10 and counts as inside.
    angle = std::remainder(angle - mid, 360.0f);
    if (std::fabs(angle) <= half)
        return std::fabs(glm::length(d) - r) - width;
    // Past the ends: round caps.
    auto endPoint = [&](float deg)
    {
        const float rad = deg / 57.29578f;
        return c + Vec2{std::cos(rad), std::sin(rad)} * r;
    };
    return std::min(glm::length(p - endPoint(fromDeg)), glm::length(p - endPoint(toDeg))) - width;
}

// The nearest shape wins. The list must not be empty, since std::min has nothing to return then.
float Union(std::initializer_list<float> ds)
{
    return std::min(ds);
}

// Keeps what is inside `a` and outside `b`: negating `b` turns its inside out, and the larger
// distance is the intersection.
float Subtract(float a, float b)
{
    return std::max(a, -b);
}

// Exact signed distance to a triangle: the nearest edge, negative inside.
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    const Vec2 corners[3] = {a, b, c};
    float nearest = 1e9f;
    int crossings = 0;
    for (int i = 0, j = 2; i < 3; j = i++)
    {
        const Vec2 u = corners[i];
        const Vec2 v = corners[j];
        const Vec2 e = v - u;
        const Vec2 w = p - u;
        nearest =
            std::min(nearest, glm::length(w - e * engine::math::Clamp01(glm::dot(w, e) / glm::dot(e, e))));
        // Counts the edges crossed by a ray towards +X; an odd count means inside, whichever way
        // the corners are ordered. The first test also rejects level edges, so e.y is not zero
        // when the division runs.
        if ((u.y > p.y) != (v.y > p.y) && p.x < u.x + (p.y - u.y) * e.x / e.y)
            ++crossings;
    }
    return (crossings % 2 == 1) ? -nearest : nearest;
}

float Gear(Vec2 p, Vec2 c, float r, int teeth)
{
    const Vec2 d = p - c;
    const float angle = std::atan2(d.y, d.x);
    // A wave from 0 to 1 with one peak per tooth. Scaling and clamping it below flattens the
    // extremes: above 0.8125 it is a full tooth, below 0.1875 a gap. With r = 0.62 the rim
    // therefore runs between 0.62 and 0.76.
    const float tooth = 0.5f + 0.5f * std::cos(angle * static_cast<float>(teeth));
    return glm::length(d) - (r + 0.14f * std::clamp(tooth * 1.6f - 0.3f, 0.0f, 1.0f));
}

// Returns the shape of a plain symbol as a function of the point. Badges have no single shape and
// get a constant distance of 1, which is far enough outside to draw nothing.
Sdf SymbolOf(UiIcon icon)
{
    switch (icon)
    {
    case UiIcon::Sound:
        return [](Vec2 p)
        {
            // The two triangles split the flaring horn along its diagonal, and the box behind them
            // is the magnet. Both sound waves are centred on the horn's mouth at x = -0.05.
            const float speaker = Union({Box(p, {-0.52f, 0.0f}, {0.16f, 0.22f}, 0.05f),
                                         Triangle(p, {-0.46f, 0.2f}, {-0.05f, 0.6f}, {-0.05f, -0.6f}),
                                         Triangle(p, {-0.46f, -0.2f}, {-0.46f, 0.2f}, {-0.05f, -0.6f})});
            return Union({speaker, Arc(p, {-0.05f, 0.0f}, 0.36f, 0.07f, -45.0f, 45.0f),
                          Arc(p, {-0.05f, 0.0f}, 0.66f, 0.07f, -48.0f, 48.0f)});
        };
    case UiIcon::Music:
        return [](Vec2 p)
        {
            // Two note heads, their stems on the right edge of each, and a thicker beam joining
            // the stem tops.
            return Union({Box(p, {-0.38f, -0.52f}, {0.2f, 0.14f}, 0.13f),
                          Box(p, {0.42f, -0.36f}, {0.2f, 0.14f}, 0.13f),
                          Segment(p, {-0.22f, -0.5f}, {-0.22f, 0.56f}, 0.07f),
                          Segment(p, {0.58f, -0.34f}, {0.58f, 0.72f}, 0.07f),
                          Segment(p, {-0.22f, 0.56f}, {0.58f, 0.72f}, 0.12f)});
        };
    case UiIcon::Vibration:
        return [](Vec2 p)
        {
            // Cutting the screen out of the body leaves a frame.
            const float phone = Subtract(Box(p, {0.0f, 0.0f}, {0.3f, 0.56f}, 0.1f),
                                         Box(p, {0.0f, 0.03f}, {0.18f, 0.4f}, 0.03f));
            // Starts far away so that the first Union takes over. `side` mirrors the zigzags,
            // three strokes near the phone and two further out.
            float waves = 1e9f;
            for (float side : {-1.0f, 1.0f})
                waves = Union({waves, Segment(p, {side * 0.5f, -0.3f}, {side * 0.62f, -0.12f}, 0.05f),
                               Segment(p, {side * 0.62f, -0.12f}, {side * 0.5f, 0.08f}, 0.05f),
                               Segment(p, {side * 0.5f, 0.08f}, {side * 0.62f, 0.28f}, 0.05f),
                               Segment(p, {side * 0.74f, -0.22f}, {side * 0.86f, -0.02f}, 0.05f),
                               Segment(p, {side * 0.86f, -0.02f}, {side * 0.74f, 0.18f}, 0.05f)});
            return Union({phone, waves});
        };
    case UiIcon::Back:
        return [](Vec2 p)
        {
            // The head's strokes meet at the left tip, and the shaft starts just inside it.
            return Union({Segment(p, {-0.5f, 0.0f}, {0.05f, 0.5f}, 0.13f),
                          Segment(p, {-0.5f, 0.0f}, {0.05f, -0.5f}, 0.13f),
                          Segment(p, {-0.45f, 0.0f}, {0.6f, 0.0f}, 0.13f)});
        };
    case UiIcon::NextDay:
        return [](Vec2 p)
        {
            // A sun coming up over the horizon line, with an arrow on to the next day.
            float rays = 1e9f;
            for (int i = 0; i < 5; ++i)
            {
                // Five rays, at 20, 55, 90, 125 and 160 degrees, start at 0.5 from the sun's
                // centre and so stay clear of its 0.36 radius.
                const float rad = (20.0f + 35.0f * static_cast<float>(i)) / 57.29578f;
                const Vec2 dir{std::cos(rad), std::sin(rad)};
                rays = std::min(rays, Segment(p, Vec2{-0.25f, -0.25f} + dir * 0.5f,
                                              Vec2{-0.25f, -0.25f} + dir * 0.68f, 0.06f));
            }
            // The box reaches up to y = -0.25, the centre of the sun, and removes its lower half.
            // The horizon line covers from -0.36 to -0.24 and hides the cut.
            const float sun =
                Subtract(Circle(p, {-0.25f, -0.25f}, 0.36f), Box(p, {-0.25f, -0.55f}, {0.5f, 0.3f}));
            const float horizon = Segment(p, {-0.8f, -0.3f}, {0.25f, -0.3f}, 0.06f);
            const float arrow = Union({Segment(p, {0.2f, 0.35f}, {0.78f, 0.35f}, 0.09f),
                                       Segment(p, {0.78f, 0.35f}, {0.54f, 0.6f}, 0.09f),
                                       Segment(p, {0.78f, 0.35f}, {0.54f, 0.1f}, 0.09f)});
            return Union({sun, rays, horizon, arrow});
        };
    case UiIcon::TabDrill:
        return [](Vec2 p)
        {
            // The saw blade: a toothed disc with its hub cut out.
            return Subtract(Gear(p, {0.0f, 0.0f}, 0.62f, 12), Circle(p, {0.0f, 0.0f}, 0.2f));
        };
    case UiIcon::TabTruck:
        return [](Vec2 p)
        {
            const float body = Union({Box(p, {-0.12f, -0.05f}, {0.55f, 0.2f}, 0.06f),
                                      Box(p, {0.12f, 0.28f}, {0.24f, 0.2f}, 0.06f),
                                      Box(p, {-0.78f, 0.02f}, {0.12f, 0.26f}, 0.04f)});
            const float window = Box(p, {0.14f, 0.3f}, {0.13f, 0.1f}, 0.03f);
            const float wheels = Union({Circle(p, {-0.4f, -0.35f}, 0.2f), Circle(p, {0.32f, -0.35f}, 0.2f)});
            // The window is cut from the body before the wheels are joined, so the cut cannot
            // touch them.
            return Union({Subtract(body, window), wheels});
        };
    case UiIcon::TabRefueling:
        return [](Vec2 p)
        {
            // A jerrycan with its handle and spout.
            const float can = Box(p, {-0.05f, -0.12f}, {0.42f, 0.52f}, 0.12f);
            const float handle = Subtract(Box(p, {-0.12f, 0.5f}, {0.26f, 0.12f}, 0.08f),
                                          Box(p, {-0.12f, 0.5f}, {0.13f, 0.04f}, 0.02f));
            const float spout = Segment(p, {0.3f, 0.38f}, {0.6f, 0.64f}, 0.08f);
            const float cross = Union({Segment(p, {-0.3f, -0.38f}, {0.2f, 0.14f}, 0.05f),
                                       Segment(p, {-0.3f, 0.14f}, {0.2f, -0.38f}, 0.05f)});
            // The cross is cut from the can alone. Its strokes are 0.05 in half thickness, less
            // than EDGE, so the dark rim fills them and the cross reads as dark lines.
            return Union({Subtract(can, cross), handle, spout});
        };
    case UiIcon::TabMine:
        return [](Vec2 p)
        {
            // A pickaxe: the handle across, the curved head at its top.
            const float handle = Segment(p, {-0.6f, -0.6f}, {0.3f, 0.3f}, 0.09f);
            // The arc is centred on the handle's own diagonal and spans 45 degrees plus or minus
            // 37, so the head sits square. The handle ends 0.85 from that centre, within the band
            // of 0.70 to 0.94.
            const float head = Arc(p, {-0.3f, -0.3f}, 0.82f, 0.12f, 8.0f, 82.0f);
            return Union({handle, head});
        };
    case UiIcon::TabRickshaw:
        return [](Vec2 p)
        {
            // A two-wheeled cart with its shafts and a load of rock.
            const float cart = Box(p, {-0.12f, -0.02f}, {0.42f, 0.16f}, 0.05f);
            const float load = Union({Circle(p, {-0.3f, 0.2f}, 0.16f), Circle(p, {-0.02f, 0.24f}, 0.18f),
                                      Circle(p, {0.22f, 0.18f}, 0.13f)});
            const float shafts = Segment(p, {0.28f, -0.02f}, {0.8f, -0.2f}, 0.05f);
            // The cut hub turns the disc into a ring.
            const float wheel =
                Subtract(Circle(p, {-0.12f, -0.38f}, 0.26f), Circle(p, {-0.12f, -0.38f}, 0.1f));
            return Union({cart, load, shafts, wheel});
        };
    case UiIcon::Desert:
    case UiIcon::Winter:
    case UiIcon::Count:
        break;
    }
    return [](Vec2) { return 1.0f; };
}

// One flat-coloured shape of a badge; later layers cover earlier ones.
struct Layer
{
    Sdf sdf;
    engine::Color color;
};

// A round badge of the environment: its sky, its ground and what grows there.
std::vector<Layer> BadgeOf(UiIcon icon)
{
    const bool winter = icon == UiIcon::Winter;
    const float r = 0.86f;
    // Clips a layer to the badge's disc, as the larger of two distances is their intersection. `r`
    // and `sdf` are captured by value because the returned functions outlive this call.
    auto inside = [r](Sdf sdf) {
        return [r, sdf](Vec2 p) { return std::max(sdf(p), Circle(p, {0.0f, 0.0f}, r)); };
    };
    std::vector<Layer> layers;
    // The shadow disc is as large as the white one above it but 0.05 lower, so just its lower edge
    // shows.
    layers.push_back({[r](Vec2 p) {
                          return Circle(p, {0.0f, -0.05f}, r + 0.08f);
                      },
                      engine::Color{0.0f, 0.0f, 0.0f, 0.3f}});
    layers.push_back({[r](Vec2 p) {
                          return Circle(p, {0.0f, 0.0f}, r + 0.08f);
                      },
                      engine::Color::FromHex(0xFFFFFF)});
    // The sky is 0.08 smaller than the white disc, which leaves a white ring around it.
    layers.push_back({[r](Vec2 p) {
                          return Circle(p, {0.0f, 0.0f}, r);
                      },
                      engine::Color::FromHex(winter ? 0x8ACFF2 : 0x6CC4F0)});
    layers.push_back({inside(
                          [](Vec2 p) {
                              return Circle(p, {0.38f, 0.4f}, 0.2f);
                          }),
                      engine::Color::FromHex(winter ? 0xFFF6D8 : 0xFFD64A)});
    // Two rolling hills.
    layers.push_back({inside(
                          [](Vec2 p) {
                              return Circle(p, {-0.55f, -1.05f}, 0.95f);
                          }),
                      engine::Color::FromHex(winter ? 0xDDEFF8 : 0xE8B468)});
    layers.push_back({inside(
                          [](Vec2 p) {
                              return Circle(p, {0.6f, -1.2f}, 1.0f);
                          }),
                      engine::Color::FromHex(winter ? 0xFFFFFF : 0xF3C983)});
    if (winter)
    {
        // A pine with snow on its tiers.
        layers.push_back({inside(
                              [](Vec2 p) {
                                  return Box(p, {0.1f, -0.42f}, {0.06f, 0.12f});
                              }),
                          engine::Color::FromHex(0x7A5033)});
        layers.push_back({inside(
                              [](Vec2 p)
                              {
                                  // Each tier's base lies below the tip of the one beneath, so the
                                  // tiers join without gaps.
                                  return Union({Triangle(p, {-0.28f, -0.32f}, {0.48f, -0.32f}, {0.1f, 0.1f}),
                                                Triangle(p, {-0.2f, -0.06f}, {0.4f, -0.06f}, {0.1f, 0.34f}),
                                                Triangle(p, {-0.12f, 0.18f}, {0.32f, 0.18f}, {0.1f, 0.52f})});
                              }),
                          engine::Color::FromHex(0x2F8A5B)});
        layers.push_back({inside(
                              [](Vec2 p) {
                                  // Shares the tip of the top tier and nearly follows its slopes,
                                  // so the snow stays within the green.
                                  return Triangle(p, {0.0f, 0.36f}, {0.2f, 0.36f}, {0.1f, 0.52f});
                              }),
                          engine::Color::FromHex(0xFFFFFF)});
    }
    else
    {
        // A cactus with its two arms.
        layers.push_back({inside(
                              [](Vec2 p)
                              {
                                  // Trunk, arms and the short links between them form one shape,
                                  // so no soft seams appear where they overlap.
                                  return Union({Box(p, {0.05f, -0.1f}, {0.1f, 0.42f}, 0.1f),
                                                Box(p, {-0.2f, 0.0f}, {0.06f, 0.16f}, 0.06f),
                                                Box(p, {-0.12f, -0.12f}, {0.12f, 0.05f}, 0.04f),
                                                Box(p, {0.3f, 0.06f}, {0.06f, 0.14f}, 0.06f),
                                                Box(p, {0.22f, -0.04f}, {0.12f, 0.05f}, 0.04f)});
                              }),
                          engine::Color::FromHex(0x3FA34D)});
    }
    return layers;
}

bool IsBadge(UiIcon icon)
{
    return icon == UiIcon::Desert || icon == UiIcon::Winter;
}

// Lays a colour over the pixel, with colour kept unmultiplied by alpha. Alpha 0.55 over 0.35 gives
// 0.55 + 0.35 * 0.45 = 0.7075, and the mix is divided by that. The early return also avoids
// dividing by zero on an empty pixel.
void Over(engine::Vec4& out, engine::Vec3 rgb, float a)
{
    if (a <= 0.0f)
        return;
    const float outA = a + out.w * (1.0f - a);
    const engine::Vec3 mixed = (rgb * a + engine::Vec3{out} * out.w * (1.0f - a)) / outA;
    out = engine::Vec4{mixed, outA};
}
} // namespace

// Returns size * size * 4 bytes, RGBA, top row first; `size` must be positive. Flipping y puts the
// upward icon axis onto downward rows.
std::vector<std::uint8_t> UiLookIcons::Paint(UiIcon icon, int size)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    const Sdf symbol = SymbolOf(icon);
    const std::vector<Layer> badge = IsBadge(icon) ? BadgeOf(icon) : std::vector<Layer>{};
    // The width over which an edge fades, 0.02 for a size of 100. Points are stretched by 1.12
    // below, so this is about 0.9 of a pixel.
    const float unit = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // Drawn a little smaller than the square so the rim and the drop stay inside it.
            const Vec2 p = Vec2{(static_cast<float>(x) + 0.5f) * unit - 1.0f,
                                1.0f - (static_cast<float>(y) + 0.5f) * unit} *
                           1.12f;
            engine::Vec4 out{0.0f};
            if (!badge.empty())
            {
                // Coverage is 1 from half a unit inside the edge, 0.5 on it and 0 from half a unit
                // outside, which smooths the outline.
                for (const Layer& layer : badge)
                    Over(out, engine::Vec3{layer.color.r, layer.color.g, layer.color.b},
                         engine::math::Clamp01(0.5f - layer.sdf(p) / unit) * layer.color.a);
            }
            else
            {
                const float d = symbol(p);
                // Sampling above the pixel moves the shape down: a pixel is shaded when the symbol
                // covers the point 0.06 higher.
                const float shadow = symbol(p + Vec2{0.0f, SHADOW_DROP});
                // Taking EDGE off the distance grows the shape by that much, so shadow and rim
                // extend past the symbol. The order matters, as each step covers the one before.
                Over(out, engine::Vec3{0.0f},
                     engine::math::Clamp01(0.5f - (shadow - EDGE) / unit) * SHADOW_ALPHA);
                Over(out, engine::Vec3{0.16f, 0.1f, 0.06f},
                     engine::math::Clamp01(0.5f - (d - EDGE) / unit) * 0.55f);
                Over(out, engine::Vec3{1.0f}, engine::math::Clamp01(0.5f - d / unit));
            }
            std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // Clamped before the cast, so rounding cannot run past 255.
            for (int c = 0; c < 4; ++c)
                px[c] = static_cast<std::uint8_t>(std::lround(engine::math::Clamp01(out[c]) * 255.0f));
        }
    }
    return pixels;
}

const char* UiLookIcons::Name(UiIcon icon)
{
    // The order must follow UiIcon, since the value is the index. A shifted entry would file an
    // icon under another's name in the atlas.
    static const char* const NAMES[] = {"Sound",   "Music",       "Vibration", "Back",
                                        "NextDay", "TabDrill",    "TabTruck",  "TabRefueling",
                                        "TabMine", "TabRickshaw", "Desert",    "Winter"};
    const auto index = static_cast<std::size_t>(icon);
    return index < std::size(NAMES) ? NAMES[index] : "Unknown";
}

// Each icon is painted once per atlas, as long as it can be added. When the atlas refuses the
// sprite, no name is stored, so the next call paints and tries again.
engine::ui::SpriteId UiLookIcons::SpriteIn(engine::ui::CanvasAtlas& atlas, UiIcon icon)
{
    const std::string name = std::string("UiIcon/") + Name(icon);
    const engine::ui::SpriteId known = atlas.Find(name);
    if (known != engine::ui::NO_SPRITE)
        return known;
    const engine::ui::SpriteId sprite = atlas.AddSprite(PIXELS, PIXELS, Paint(icon, PIXELS));
    if (sprite != engine::ui::NO_SPRITE)
        atlas.Name(name, sprite);
    return sprite;
}
} // namespace content
