#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui
{
// Opacity and input switches for an element and everything under it. Opacities multiply down the
// tree; any group that does not block raycasts lets presses pass through its elements (to what
// lies beneath, or to the world); any group that is not interactable disables its buttons.
class CanvasGroup : public Component
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Whether every enabled group from `object` up to its root is interactable.
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};
} // namespace engine::ui
