/*
 * Turns quad descriptions into vertices and indices for a single draw call. AddQuad appends four
 * vertices and six indices to the one batch, and copies the shape, mode and fill settings into
 * each vertex so that differing quads need no state change between them. Clear empties all three
 * arrays together, since the indices and the batch count refer to the vertices.
 */
#include "engine/canvas/CanvasDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{
void CanvasDrawList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

std::uint32_t CanvasDrawList::PackColor(Color c)
{
    auto channel = [](float v)
    { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Red sits in the lowest byte: (1, 0.5, 0, 1) packs to 0xFF0080FF, as 127.5 rounds to 128.
    return channel(c.r) | (channel(c.g) << 8) | (channel(c.b) << 16) | (channel(c.a) << 24);
}

void CanvasDrawList::AddQuad(const QuadDesc& quad)
{
    if (quad.rect.Width() <= 0.0f || quad.rect.Height() <= 0.0f || quad.color.a <= 0.0f)
        return;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    if (_batches.empty())
        _batches.push_back({0, 0});

    const Rect shapeRect = quad.shapeRect.Width() > 0.0f ? quad.shapeRect : quad.rect;
    const Vec2 centre = shapeRect.Center();
    const Vec2 half = shapeRect.Size() * 0.5f;
    // A corner cannot exceed half the shorter side: radius 30 on a 100 x 40 shape becomes 20.
    const float radius = std::min(quad.radius, std::min(half.x, half.y));
    const Vec4 shape{half.x, half.y, radius, quad.outline};
    const Vec4 params{static_cast<float>(quad.mode), quad.softness, quad.boldness, 0.0f};
    const Vec4 fill{quad.fillAmount, quad.fillStart, quad.fillDirection, quad.radialFill ? 1.0f : 0.0f};
    const std::uint32_t color = PackColor(quad.color);
    const std::uint32_t outline = PackColor(quad.outlineColor);

    const Vec2 corners[4] = {
        quad.rect.min, {quad.rect.max.x, quad.rect.min.y}, quad.rect.max, {quad.rect.min.x, quad.rect.max.y}};
    // The texture's v runs down the image, so the top of the quad takes uvMin.y.
    const Vec2 uvs[4] = {{quad.uvMin.x, quad.uvMax.y}, quad.uvMax, {quad.uvMax.x, quad.uvMin.y}, quad.uvMin};
    for (int i = 0; i < 4; ++i)
    {
        std::uint32_t c = color;
        if (quad.gradient)
        {
            // Measured against the shape rather than the geometry, so corners outside the shape
            // clamp to the end colours. The 1e-3 floor avoids a division by zero.
            const float t =
                math::Clamp01((corners[i].y - shapeRect.min.y) / std::max(shapeRect.Height(), 1e-3f));
            const Color top = quad.colorTop;
            c = PackColor(
                {math::LerpUnclamped(quad.color.r, top.r, t), math::LerpUnclamped(quad.color.g, top.g, t),
                 math::LerpUnclamped(quad.color.b, top.b, t), math::LerpUnclamped(quad.color.a, top.a, t)});
        }
        _vertices.push_back({corners[i], uvs[i], c, outline, corners[i] - centre, shape, params, fill});
    }
    // Two triangles share the 0-2 diagonal. The second quad has base 4 and yields 4, 5, 6, 4, 6,
    // 7.
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
        _indices.push_back(base + k);
    _batches.back().indexCount += 6;
}
} // namespace engine::ui
