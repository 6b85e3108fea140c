/*
 * Clamps a group's opacity to 0..1 and answers whether an object accepts input by walking up its
 * parents until an enabled, non-interactable group says no.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui
{
void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = math::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    {
        const CanvasGroup* group = t->Owner().GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable())
            return false;
    }
    return true;
}
} // namespace engine::ui
