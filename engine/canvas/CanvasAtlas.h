#pragma once
// One RGBA texture holding everything the interface draws: a white patch for plain shapes, the
// generated icons, sprites made from generated pixels and the text glyphs. Kept on the CPU and
// uploaded by the renderer when it changes, so layout and tests need no GPU.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui
{
using SpriteId = int;
inline constexpr SpriteId NO_SPRITE = -1;

struct Sprite
{
    Vec2 uvMin{0.0f};
    Vec2 uvMax{0.0f};
    IVec2 pixelSize{0};
};

class CanvasAtlas
{
public:
    static constexpr int SIZE = 2048;

    CanvasAtlas();

    // Copies `rgba` (width x height, rows top-down) into the atlas. NO_SPRITE when it is full.
    SpriteId AddSprite(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Single-channel coverage or distance values, stored as white with that alpha.
    SpriteId AddAlphaSprite(int width, int height, const std::uint8_t* alpha, int pitch);
    const Sprite& GetSprite(SpriteId id) const;
    bool IsValid(SpriteId id) const { return id >= 0 && id < static_cast<int>(_sprites.size()); }

    // Named sprites (generated textures), so content can ask for them by name.
    void Name(const std::string& name, SpriteId id) { _names[name] = id; }
    SpriteId Find(const std::string& name) const;

    // A patch of white pixels: plain shapes sample its centre.
    Vec2 WhiteUv() const { return _whiteUv; }

    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Grows with every change; the renderer re-uploads rows [DirtyFirstRow, DirtyEndRow).
    std::uint32_t Version() const { return _version; }
    int DirtyFirstRow() const { return _dirtyFirst; }
    int DirtyEndRow() const { return _dirtyEnd; }
    void ClearDirty();

private:
    bool Allocate(int width, int height, IVec2& origin);
    SpriteId Register(IVec2 origin, int width, int height);
    void MarkDirty(int firstRow, int endRow);

    std::vector<std::uint8_t> _pixels;
    std::vector<Sprite> _sprites;
    std::unordered_map<std::string, SpriteId> _names;
    Vec2 _whiteUv{0.0f};
    // Shelf packing: rows of boxes left to right; a new shelf opens below when a box does not fit.
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::uint32_t _version = 1;
    int _dirtyFirst = 0;
    int _dirtyEnd = SIZE;
    bool _fullWarned = false;
};
} // namespace engine::ui
