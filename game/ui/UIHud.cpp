/*
 * Moves the marker a fraction of the remaining way to its target on each Refresh, so it slows as
 * it gets near.
 */
#include "game/ui/UIHud.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/InGameUISystem.h"

namespace game
{
void UIHud::Awake()
{
    _transform = Owner().GetComponent<engine::ui::RectTransform>();
}

bool UIHud::IsActive() const
{
    return Owner().IsActiveSelf();
}

void UIHud::Place(engine::Vec2 viewport)
{
    if (!_transform)
        return;
    // With both anchors on one point and no offset, the anchors alone decide the position.
    _transform->SetAnchors(viewport, viewport);
    _transform->SetAnchoredPosition(engine::Vec2{0.0f});
}

void UIHud::Refresh()
{
    if (!Owner().IsActiveInHierarchy() || !_inGameUISystem || !_transform)
        return;
    const engine::Vec2 target = _inGameUISystem->GetViewportPosition(Position() + _offset);
    _expectedPosition = target;
    const engine::Vec2 current = _transform->AnchorMin();
    // At speed 12 and a 0.02 second step this is 0.24 of the gap; the clamp prevents overshooting
    // on long steps.
    const float t = std::clamp(_lerpSpeed * GetWorld().GetTime().FixedDeltaTime(), 0.0f, 1.0f);
    Place(current + (target - current) * t);
}
} // namespace game
