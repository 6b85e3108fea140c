#pragma once
// The geometry of one frame of interface: quads in screen pixels over one atlas, drawn by one
// shader that can texture, shape (rounded rectangles with outline and soft edge) and render
// distance-field text. Every quad shares the atlas and the shader, so a frame of interface is one
// batch (one draw call).
#include <cstdint>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Math.h"

namespace engine::ui
{
enum class QuadMode : std::uint8_t
{
    Texture = 0, // atlas colour times the quad colour
    Shape = 1,   // a rounded rectangle (texture times colour inside it), optional outline, soft edge
    Text = 2,    // a distance-field glyph
};

struct QuadDesc
{
    Rect rect;      // where the geometry goes, pixels
    Rect shapeRect; // the shape's own rectangle (a shadow's geometry is larger); pixels
    Vec2 uvMin{0.0f};
    Vec2 uvMax{0.0f};
    Color color{};
    // A vertical gradient over the shape: `color` at its bottom edge, `colorTop` at its top.
    bool gradient = false;
    Color colorTop{};
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float radius = 0.0f;   // corner radius, pixels
    float outline = 0.0f;  // outline width inside the edge, pixels
    float softness = 0.0f; // edge blur, pixels (0 = a crisp anti-aliased edge)
    float boldness = 0.0f; // text: how far the glyph edge moves outwards, in distance units
    QuadMode mode = QuadMode::Texture;
    // Radial fill: the visible share, start angle (radians, 0 = right, counter-clockwise) and
    // direction (+1 counter-clockwise, -1 clockwise). Disabled while `radialFill` is false.
    bool radialFill = false;
    float fillAmount = 1.0f;
    float fillStart = 0.0f;
    float fillDirection = -1.0f;
};

struct CanvasVertex
{
    Vec2 position; // pixels, origin bottom-left
    Vec2 uv;
    std::uint32_t color;   // RGBA8
    std::uint32_t outline; // RGBA8
    Vec2 local;            // pixels from the shape's centre
    Vec4 shape;            // half width, half height, radius, outline width
    Vec4 params;           // mode, softness, boldness, unused
    Vec4 fill;             // amount, start angle, direction, enabled
};

struct CanvasBatch
{
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class CanvasDrawList
{
public:
    void Clear();
    void AddQuad(const QuadDesc& quad);

    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<CanvasBatch>& Batches() const { return _batches; }
    std::size_t QuadCount() const { return _vertices.size() / 4; }

    static std::uint32_t PackColor(Color c);

private:
    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
};
} // namespace engine::ui
