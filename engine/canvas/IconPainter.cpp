/*
 * Paints each icon on the CPU from signed distance functions. LayersFor turns an icon type into a
 * list of shapes with colours, bottom layer first, and Paint evaluates every layer at each pixel
 * centre, turns the distance into edge coverage and blends the layers in list order. Shapes
 * combine by arithmetic on distances: min joins two, max with a negated one cuts it out, and
 * subtracting a constant grows the outline and rounds its corners. No state is kept between calls.
 */
#include "engine/canvas/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Math.h"

namespace engine::ui
{
namespace
{
// [Distance functions] negative inside, in icon units (the icon spans -1..1, y up).
using Sdf = std::function<float(Vec2)>;

float Circle(Vec2 p, Vec2 c, float r)
{
    return glm::length(p - c) - r;
}

float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r)
{
    const Vec2 q = glm::abs(p - c) - half + Vec2{r};
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Clamping h to 0..1 picks the nearest point of the segment, which makes the ends round. The two
// ends must differ, or the division is 0 / 0.
float Capsule(Vec2 p, Vec2 a, Vec2 b, float r)
{
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = math::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}

// Takes the distance to the nearest edge and finds the sign by counting edge crossings, so the
// points may run in either direction. It needs at least one point, and neighbouring points must
// differ because each edge is divided by its squared length.
float Polygon(Vec2 p, const std::vector<Vec2>& v)
{
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i)
    {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * math::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        // Squared distances are compared, so a single square root at the end is enough.
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // The edge spans the point's height and lies on the counted side: each such crossing
        // switches between outside and inside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            s = -s;
    }
    return s * std::sqrt(d);
}

struct Layer
{
    Sdf sdf;
    Color color;
};

Color Hex(unsigned rgb)
{
    return Color::FromHex(rgb);
}

std::vector<Layer> LayersFor(IconType type)
{
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Color shade{0.0f, 0.0f, 0.0f, 0.18f};
    switch (type)
    {
    case IconType::Coin:
        // The same circle drawn 0.08 lower in a darker colour shows below the face as the coin's
        // thick edge.
        return {
            {[](Vec2 p) {
                 return Circle(p, {0.0f, -0.06f}, 0.9f);
             },
             Hex(0xC7781A)},
            {[](Vec2 p) {
                 return Circle(p, {0.0f, 0.02f}, 0.9f);
             },
             Hex(0xFFB526)},
            {[](Vec2 p) {
                 return Circle(p, {0.0f, 0.02f}, 0.68f);
             },
             Hex(0xE8961C)},
            {[](Vec2 p) {
                 return Circle(p, {0.0f, 0.05f}, 0.6f);
             },
             Hex(0xFFD04A)},
            {[](Vec2 p) {
                 return RoundBox(p, {0.0f, 0.05f}, {0.13f, 0.36f}, 0.1f);
             },
             Hex(0xE8961C)},
            {[](Vec2 p) {
                 return Capsule(p, {-0.52f, 0.3f}, {-0.3f, 0.58f}, 0.07f);
             },
             white.WithAlpha(0.7f)},
        };
    case IconType::Gem:
    {
        std::vector<Vec2> outline{{-0.9f, 0.3f}, {-0.5f, 0.78f}, {0.5f, 0.78f}, {0.9f, 0.3f}, {0.0f, -0.88f}};
        std::vector<Vec2> table{{-0.5f, 0.3f}, {-0.28f, 0.78f}, {0.28f, 0.78f}, {0.5f, 0.3f}};
        std::vector<Vec2> left{{-0.9f, 0.3f}, {-0.5f, 0.3f}, {0.0f, -0.88f}};
        // The lambdas hold the point lists by value because they run after this function has
        // returned.
        return {
            {[outline](Vec2 p) { return Polygon(p, outline); }, Hex(0x2F7BE0)},
            {[left](Vec2 p) { return Polygon(p, left); }, Hex(0x5FB2FF)},
            {[table](Vec2 p) { return Polygon(p, table); }, Hex(0x9BD6FF)},
            {[](Vec2 p) {
                 return Capsule(p, {-0.3f, 0.55f}, {-0.15f, 0.66f}, 0.05f);
             },
             white.WithAlpha(0.9f)},
        };
    }
    case IconType::FuelDrop:
    {
        // The triangle's base is 0.56 to each side at y -0.05, where the circle is about 0.545
        // wide, so the joined sides meet almost smoothly.
        std::vector<Vec2> tip{{0.0f, 0.95f}, {-0.56f, -0.05f}, {0.56f, -0.05f}};
        auto drop = [tip](Vec2 p) { return std::min(Circle(p, {0.0f, -0.3f}, 0.6f), Polygon(p, tip)); };
        return {
            {drop, Hex(0xE5532D)},
            {[drop](Vec2 p) {
                 // Cuts a circle shifted right and up out of the drop, which leaves the lighter
                 // colour on the left and lower rim and on the tip.
                 return std::max(drop(p), -Circle(p, {0.12f, -0.2f}, 0.62f));
             },
             Hex(0xFF8A3D)},
            {[](Vec2 p) {
                 return Capsule(p, {-0.3f, -0.45f}, {-0.34f, -0.15f}, 0.08f);
             },
             white.WithAlpha(0.8f)},
        };
    }
    case IconType::Lock:
        return {
            {[](Vec2 p) {
                 // The absolute value turns the circle into a ring, 0.13 to each side of radius
                 // 0.42, so from 0.29 to 0.55.
                 return std::abs(Circle(p, {0.0f, 0.25f}, 0.42f)) - 0.13f;
             },
             Hex(0x9AA3AE)},
            {[](Vec2 p) {
                 return RoundBox(p, {0.0f, -0.3f}, {0.68f, 0.55f}, 0.18f);
             },
             Hex(0xFFB526)},
            {[](Vec2 p) {
                 // Shares the body's bottom at -0.85 but ends at 0.09 instead of 0.25, leaving a
                 // brighter strip along the top.
                 return RoundBox(p, {0.0f, -0.38f}, {0.68f, 0.47f}, 0.18f);
             },
             Hex(0xE8961C)},
            {[](Vec2 p) {
                 return std::min(Circle(p, {0.0f, -0.2f}, 0.14f),
                                 Capsule(p, {0.0f, -0.2f}, {0.0f, -0.5f}, 0.07f));
             },
             Hex(0x6B4310)},
        };
    case IconType::Gear:
        return {
            {[](Vec2 p)
             {
                 const float angle = std::atan2(p.y, p.x);
                 // The cosine peaks eight times per turn, one for each tooth. At a peak teeth is 1
                 // and the radius 0.88; halfway between peaks it is 0 and the radius 0.66. The
                 // factor 3 with the clamp flattens tips and gaps and leaves short slopes between
                 // them.
                 const float teeth = 0.5f + 0.5f * std::cos(angle * 8.0f);
                 const float r = 0.66f + 0.22f * math::Clamp01((teeth - 0.35f) * 3.0f);
                 return std::max(glm::length(p) - r, -Circle(p, {0.0f, 0.0f}, 0.3f));
             },
             white},
        };
    case IconType::Arrow:
    {
        std::vector<Vec2> head{{0.9f, 0.0f}, {0.1f, 0.72f}, {0.1f, -0.72f}};
        return {
            {[head](Vec2 p) {
                 return std::min(Polygon(p, head) - 0.06f, RoundBox(p, {-0.35f, 0.0f}, {0.5f, 0.24f}, 0.08f));
             },
             white}};
    }
    case IconType::Cross:
        return {{[](Vec2 p)
                 {
                     return std::min(Capsule(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.17f),
                                     Capsule(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.17f));
                 },
                 white}};
    case IconType::Check:
        return {{[](Vec2 p)
                 {
                     return std::min(Capsule(p, {-0.7f, 0.02f}, {-0.2f, -0.5f}, 0.16f),
                                     Capsule(p, {-0.2f, -0.5f}, {0.72f, 0.55f}, 0.16f));
                 },
                 white}};
    case IconType::Play:
    {
        // A screen with a play mark cut out: the rewarded-advert badge.
        std::vector<Vec2> play{{-0.22f, 0.34f}, {-0.22f, -0.34f}, {0.36f, 0.0f}};
        return {{[play](Vec2 p) {
                     // The mark is enlarged by 0.04 to round its corners before it is cut out, so
                     // it is a transparent hole that shows whatever lies behind.
                     return std::max(RoundBox(p, {0.0f, 0.0f}, {0.9f, 0.66f}, 0.22f),
                                     -(Polygon(p, play) - 0.04f));
                 },
                 white}};
    }
    case IconType::Hand:
    {
        auto hand = [](Vec2 p)
        {
            float d = Capsule(p, {-0.05f, 0.0f}, {-0.05f, 0.78f}, 0.15f);         // pointing finger
            d = std::min(d, RoundBox(p, {0.12f, -0.42f}, {0.42f, 0.42f}, 0.22f)); // palm
            d = std::min(d, Capsule(p, {0.22f, -0.05f}, {0.22f, 0.08f}, 0.13f));  // folded fingers
            d = std::min(d, Capsule(p, {0.45f, -0.1f}, {0.45f, 0.02f}, 0.12f));
            d = std::min(d, Capsule(p, {-0.3f, -0.45f}, {-0.52f, -0.12f}, 0.12f)); // thumb
            return d;
        };
        return {
            {[hand](Vec2 p) { return hand(p) - 0.07f; }, Hex(0x3A2A1E)},
            {hand, white},
            {[](Vec2 p) {
                 return Capsule(p, {-0.05f, 0.55f}, {-0.05f, 0.7f}, 0.05f);
             },
             shade},
        };
    }
    // Count has no layers, so Paint returns a fully transparent image for it.
    case IconType::Count:
        break;
    }
    return {};
}
} // namespace

std::vector<std::uint8_t> IconPainter::Paint(IconType type, int size)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    const std::vector<Layer> layers = LayersFor(type);
    // The width of one pixel in icon units: 2 / 128 = 0.015625 at size 128.
    const float unit = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // Samples the pixel's centre and flips y, since rows run down while icon y runs up. At
            // size 128 the first pixel is (-0.992, 0.992).
            const Vec2 p{(static_cast<float>(x) + 0.5f) * unit - 1.0f,
                         1.0f - (static_cast<float>(y) + 0.5f) * unit};
            // Straight-alpha "over" compositing of the layers.
            Vec4 out{0.0f};
            for (const Layer& layer : layers)
            {
                // Smooths the edge over one pixel: coverage is 0.5 on the outline, 1 half a pixel
                // inside and 0 half a pixel outside.
                const float coverage = math::Clamp01(0.5f - layer.sdf(p) / unit);
                const float a = coverage * layer.color.a;
                // Skipping empty coverage also keeps outA above zero for the division below.
                if (a <= 0.0f)
                    continue;
                // A layer of alpha 0.7 over an opaque one gives 0.7 + 1 * 0.3 = 1, so the icon
                // stays opaque there.
                const float outA = a + out.w * (1.0f - a);
                const Vec3 rgb =
                    (Vec3{layer.color.r, layer.color.g, layer.color.b} * a + Vec3{out} * out.w * (1.0f - a)) /
                    outA;
                out = Vec4{rgb, outA};
            }
            std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int c = 0; c < 4; ++c)
                px[c] = static_cast<std::uint8_t>(std::lround(math::Clamp01(out[c]) * 255.0f));
        }
    }
    return pixels;
}

const char* IconPainter::Name(IconType type)
{
    // Indexed by the enum's value, so the order must match IconType.
    static const char* const NAMES[] = {"Coin",  "Gem",   "FuelDrop", "Lock", "Gear",
                                        "Arrow", "Cross", "Check",    "Play", "Hand"};
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index and also yields "Unknown".
    return index < std::size(NAMES) ? NAMES[index] : "Unknown";
}
} // namespace engine::ui
