/*
 * Keeps the registered canvases sorted by sorting order and walks that one list both ways:
 * forwards to build the draw list, so later canvases are appended after earlier ones, and
 * backwards to find what a press hits first. The canvases are plain pointers that the system does
 * not own, so each must unregister before it dies. The font and the icon sprites are made on first
 * request and then kept.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasDrawList.h"
#include "engine/canvas/Font.h"
#include "engine/core/World.h"

namespace engine::ui
{
CanvasSystem::CanvasSystem(World& world) : _world(world)
{
    // The array has no initialiser, and IconSprite reads NO_SPRITE as "not painted yet".
    std::fill(std::begin(_icons), std::end(_icons), NO_SPRITE);
    _world.SetService<CanvasSystem>(this);
}

CanvasSystem::~CanvasSystem()
{
    for (Canvas* canvas : _canvases)
        canvas->ForgetSystem();
    // Another system may have taken the service slot since; it must stay registered.
    if (_world.Service<CanvasSystem>() == this)
        _world.SetService<CanvasSystem>(nullptr);
}

void CanvasSystem::SetScreenSize(Vec2 pixels)
{
    _screenSize = glm::max(pixels, Vec2{1.0f});
    for (Canvas* canvas : _canvases)
        canvas->SetScreenSize(_screenSize);
}

void CanvasSystem::Register(Canvas& canvas)
{
    // Registering twice adds no duplicate but still updates the size and order.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
    canvas.SetScreenSize(_screenSize);
    SortCanvases();
}

void CanvasSystem::Unregister(Canvas& canvas)
{
    std::erase(_canvases, &canvas);
}

void CanvasSystem::SortCanvases()
{
    // Stable, so canvases with equal order keep their relative places.
    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
}

Graphic* CanvasSystem::Raycast(Vec2 screenPoint)
{
    for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it)
    {
        if (Graphic* hit = (*it)->Raycast(screenPoint))
            return hit;
    }
    return nullptr;
}

void CanvasSystem::BuildDrawList(CanvasDrawList& list)
{
    list.Clear();
    for (Canvas* canvas : _canvases)
    {
        canvas->Refresh();
        canvas->Populate(list, *this);
    }
}

Font& CanvasSystem::GetFont()
{
    if (!_font)
    {
        _font = std::make_unique<Font>();
        _font->LoadDefaultFaces();
    }
    return *_font;
}

SpriteId CanvasSystem::IconSprite(IconType icon)
{
    const int index = static_cast<int>(icon);
    if (index < 0 || index >= static_cast<int>(IconType::Count))
        return NO_SPRITE;
    if (_icons[index] == NO_SPRITE)
    {
        _icons[index] = _atlas.AddSprite(ICON_PIXELS, ICON_PIXELS, IconPainter::Paint(icon, ICON_PIXELS));
        _atlas.Name(std::string("Icon.") + IconPainter::Name(icon), _icons[index]);
    }
    return _icons[index];
}
} // namespace engine::ui
