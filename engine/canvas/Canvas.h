#pragma once
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Component.h"

namespace engine::ui
{
class Graphic;
class CanvasDrawList;
class CanvasSystem;

// The root of an interface tree. Its rectangle is the screen in canvas units (screen pixels over
// the scale factor of its CanvasScaler, 1 without one); its elements draw in hierarchy order,
// children over their parents, later siblings over earlier ones. Canvases with a higher sorting
// order draw over (and take presses before) lower ones.
class Canvas : public Component
{
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 pixels) { _screenSize = pixels; }
    float ScaleFactor() const;
    Vec2 Size() const { return _screenSize / ScaleFactor(); }
    RectPlacement RootPlacement() const;

    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 point) const { return point * ScaleFactor(); }
    // Screen pixels to 0..1 on both axes.
    Vec2 ScreenToViewport(Vec2 screen) const;
    // 0..1 on both axes to canvas units.
    Vec2 ViewportToCanvas(Vec2 viewport) const { return viewport * Size(); }

    // An element drawn this frame: its graphic, rectangle (canvas units) and inherited state.
    struct Item
    {
        Graphic* graphic = nullptr;
        Rect rect;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };

    // Lays the tree out again (rectangles, opacities, order).
    void Refresh();
    const std::vector<Item>& Items() const { return _items; }
    // The top-most raycast target under a screen point, or null. Lays out first.
    Graphic* Raycast(Vec2 screenPoint);
    void Populate(CanvasDrawList& list, CanvasSystem& system);
    // The system is going away before this canvas.
    void ForgetSystem() { _system = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Visit(Transform& node, const RectPlacement& parent, float alpha, bool blocks);

    std::vector<Item> _items;
    Vec2 _screenSize{1080.0f, 1920.0f};
    int _sortingOrder = 0;
    CanvasSystem* _system = nullptr; // where this canvas registered itself
};
} // namespace engine::ui
