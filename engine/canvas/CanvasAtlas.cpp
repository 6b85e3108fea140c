/*
 * Packs images into one square RGBA pixel buffer and hands out ids that index the sprite table.
 * AddAlphaSprite widens its input to RGBA and goes through AddSprite, which reserves a box with
 * Allocate, copies the rows and lets Register store the uv range. Each registration also widens
 * the dirty row range and raises the version, which tell the renderer what to upload. Boxes are
 * not freed, so an id stays valid for the life of the atlas.
 */
#include "engine/canvas/CanvasAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::ui
{
namespace
{
constexpr int PADDING = 2; // keeps neighbours out of bilinear filtering
constexpr int WHITE_SIZE = 8;
} // namespace

CanvasAtlas::CanvasAtlas() : _pixels(static_cast<std::size_t>(SIZE) * SIZE * 4, 0)
{
    std::vector<std::uint8_t> white(WHITE_SIZE * WHITE_SIZE * 4, 255);
    const SpriteId id = AddSprite(WHITE_SIZE, WHITE_SIZE, white);
    // With a padding of 2 the patch covers pixels 2 to 10 on both axes, so its centre is 6 / 2048
    // and filtering there reads only white.
    _whiteUv = (GetSprite(id).uvMin + GetSprite(id).uvMax) * 0.5f;
}

bool CanvasAtlas::Allocate(int width, int height, IVec2& origin)
{
    const int w = width + PADDING * 2;
    const int h = height + PADDING * 2;
    if (w > SIZE || h > SIZE)
        return false;
    // With _shelfX at 2000, an image 50 pixels wide needs 54 and would end at 2054, so it starts a
    // new shelf.
    if (_shelfX + w > SIZE)
    {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + h > SIZE)
        return false;
    origin = {_shelfX + PADDING, _shelfY + PADDING};
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

SpriteId CanvasAtlas::Register(IVec2 origin, int width, int height)
{
    const float inv = 1.0f / static_cast<float>(SIZE);
    Sprite sprite;
    sprite.uvMin = Vec2{origin} * inv;
    sprite.uvMax = Vec2{origin + IVec2{width, height}} * inv;
    sprite.pixelSize = {width, height};
    _sprites.push_back(sprite);
    MarkDirty(origin.y, origin.y + height);
    return static_cast<SpriteId>(_sprites.size() - 1);
}

SpriteId CanvasAtlas::AddSprite(int width, int height, const std::vector<std::uint8_t>& rgba)
{
    IVec2 origin;
    // Allocate comes last, so a bad size or a short buffer takes no atlas space.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4 ||
        !Allocate(width, height, origin))
    {
        if (!_fullWarned)
            Log::Warning("The interface atlas has no room left; further images are not drawn.");
        _fullWarned = true;
        return NO_SPRITE;
    }
    for (int y = 0; y < height; ++y)
    {
        std::memcpy(&_pixels[(static_cast<std::size_t>(origin.y + y) * SIZE + origin.x) * 4],
                    &rgba[static_cast<std::size_t>(y) * width * 4], static_cast<std::size_t>(width) * 4);
    }
    return Register(origin, width, height);
}

SpriteId CanvasAtlas::AddAlphaSprite(int width, int height, const std::uint8_t* alpha, int pitch)
{
    // Clamping to 0 turns a negative size into an empty buffer, which AddSprite then refuses.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4,
                                   255);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = alpha[y * pitch + x];
    }
    return AddSprite(width, height, rgba);
}

const Sprite& CanvasAtlas::GetSprite(SpriteId id) const
{
    QD_ASSERT(IsValid(id), "unknown sprite id");
    return _sprites[static_cast<std::size_t>(id)];
}

SpriteId CanvasAtlas::Find(const std::string& name) const
{
    auto it = _names.find(name);
    return it == _names.end() ? NO_SPRITE : it->second;
}

void CanvasAtlas::MarkDirty(int firstRow, int endRow)
{
    // A first row at or past the end means nothing is pending. Otherwise the ranges merge: 10..20
    // with 50..60 gives 10..60, including the rows between.
    if (_dirtyFirst >= _dirtyEnd)
    {
        _dirtyFirst = firstRow;
        _dirtyEnd = endRow;
    }
    else
    {
        _dirtyFirst = std::min(_dirtyFirst, firstRow);
        _dirtyEnd = std::max(_dirtyEnd, endRow);
    }
    ++_version;
}

void CanvasAtlas::ClearDirty()
{
    _dirtyFirst = 0;
    _dirtyEnd = 0;
}
} // namespace engine::ui
