#pragma once
#include <memory>
#include <vector>

#include "engine/canvas/CanvasAtlas.h"
#include "engine/canvas/IconPainter.h"
#include "engine/core/Math.h"

namespace engine
{
class World;
}

namespace engine::ui
{
class Canvas;
class CanvasDrawList;
class Font;
class Graphic;

// The world's interface service: the enabled canvases in drawing order, the screen they cover,
// and the resources their graphics share (the atlas, the font, the icons). Pure CPU: layout,
// hit-testing and geometry work without any GPU; CanvasRenderer draws what BuildDrawList makes.
class CanvasSystem
{
public:
    static constexpr int ICON_PIXELS = 128;

    explicit CanvasSystem(World& world); // registers itself as the world's service
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 pixels);

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void SortCanvases();
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

    // The top-most raycast target under a screen point over every canvas, or null.
    Graphic* Raycast(Vec2 screenPoint);
    // Lays out every canvas and appends its quads in drawing order (the list is cleared first).
    void BuildDrawList(CanvasDrawList& list);

    CanvasAtlas& Atlas() { return _atlas; }
    // Loaded on first use.
    Font& GetFont();
    SpriteId IconSprite(IconType icon);

private:
    World& _world;
    Vec2 _screenSize{1080.0f, 1920.0f};
    std::vector<Canvas*> _canvases;
    CanvasAtlas _atlas;
    std::unique_ptr<Font> _font;
    SpriteId _icons[static_cast<int>(IconType::Count)];
};
} // namespace engine::ui
