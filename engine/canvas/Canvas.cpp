/*
 * Flattens the object tree under a canvas into one list of items in paint order, which then serves
 * both drawing and hit tests. Refresh rebuilds the list, and Visit recurses through the children,
 * handing placement, opacity and raycast blocking down. Populate reads the list forwards and
 * Raycast reads it backwards. Raycast refreshes the list itself, while Populate uses whatever the
 * last Refresh left, so a layout has to come first. Items hold bare Graphic pointers, so the list
 * must not be used after a component it names is gone.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasDrawList.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::ui
{
void Canvas::SetSortingOrder(int order)
{
    _sortingOrder = order;
    if (_system)
        _system->SortCanvases();
}

float Canvas::ScaleFactor() const
{
    const CanvasScaler* scaler = Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(_screenSize) : 1.0f;
}

RectPlacement Canvas::RootPlacement() const
{
    RectPlacement root;
    root.layout = {Vec2{0.0f}, Size()};
    return root;
}

Vec2 Canvas::ScreenToViewport(Vec2 screen) const
{
    // A zero screen side gives 0 on that axis instead of a division by zero.
    return {_screenSize.x > 0.0f ? screen.x / _screenSize.x : 0.0f,
            _screenSize.y > 0.0f ? screen.y / _screenSize.y : 0.0f};
}

void Canvas::OnEnable()
{
    _system = GetWorld().Service<CanvasSystem>();
    if (_system)
        _system->Register(*this);
}

void Canvas::OnDisable()
{
    if (_system)
        _system->Unregister(*this);
    _system = nullptr;
}

void Canvas::Refresh()
{
    _items.clear();
    if (!Owner().IsActiveInHierarchy())
        return;
    const RectPlacement root = RootPlacement();
    float alpha = 1.0f;
    bool blocks = true;
    if (const CanvasGroup* group = Owner().GetComponent<CanvasGroup>(); group && group->IsEnabled())
    {
        alpha = group->Alpha();
        blocks = group->BlocksRaycasts();
    }
    for (const auto& component : Owner().Components())
    {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled())
            _items.push_back({graphic, root.CanvasRect(), alpha, blocks});
    }
    for (Transform* child : GetTransform().Children())
        Visit(*child, root, alpha, blocks);
}

void Canvas::Visit(Transform& node, const RectPlacement& parent, float alpha, bool blocks)
{
    GameObject& object = node.Owner();
    if (!object.IsActiveSelf() || object.GetComponent<Canvas>())
        return; // inactive, or a canvas of its own
    RectPlacement placement = parent;
    Graphic* graphics[8];
    int graphicCount = 0;
    // Graphics are held back until the loop ends, because a RectTransform or CanvasGroup later in
    // the component list still changes their rectangle or opacity. Only the first eight active
    // graphics are kept.
    for (const auto& component : object.Components())
    {
        Component* c = component.get();
        if (auto* rect = dynamic_cast<RectTransform*>(c))
            placement = rect->PlaceIn(parent);
        else if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->IsEnabled())
        {
            // Both are by-value parameters, so the change reaches this object and its descendants
            // but not its siblings: 0.5 inherited times 0.5 here gives 0.25.
            alpha *= group->Alpha();
            blocks = blocks && group->BlocksRaycasts();
        }
        else if (auto* graphic = dynamic_cast<Graphic*>(c);
                 graphic && graphic->IsActiveAndEnabled() && graphicCount < 8)
            graphics[graphicCount++] = graphic;
    }
    const Rect rect = placement.CanvasRect();
    for (int i = 0; i < graphicCount; ++i)
        _items.push_back({graphics[i], rect, alpha, blocks});
    for (Transform* child : node.Children())
        Visit(*child, placement, alpha, blocks);
}

Graphic* Canvas::Raycast(Vec2 screenPoint)
{
    Refresh();
    const Vec2 point = ScreenToCanvas(screenPoint);
    // Items painted last lie on top, so the search runs from the back.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
    {
        if (it->blocksRaycasts && it->graphic->RaycastTarget() && it->graphic->HitTest(point, it->rect))
            return it->graphic;
    }
    return nullptr;
}

void Canvas::Populate(CanvasDrawList& list, CanvasSystem& system)
{
    // Item rectangles are in canvas units: at scale 1.5, one that is 100 units wide becomes 150
    // pixels.
    const float scale = ScaleFactor();
    for (const Item& item : _items)
    {
        if (item.alpha <= 0.0f)
            continue;
        GraphicContext context{system, scale, item.alpha, item.rect.Scaled(scale)};
        item.graphic->Populate(list, context);
    }
}
} // namespace engine::ui
