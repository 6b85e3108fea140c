/*
 * Shows a coloured text over a level point and deactivates its object after SHOW_TIME.
 */
#include "game/ui/UIAnnouncer.h"

#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/ui/InGameUISystem.h"
#include "game/ui/SelfTweenController.h"

namespace game
{
void UIAnnouncer::Setup(InGameUISystem& system, engine::Vec3 position, const std::string& text,
                        engine::Color color)
{
    Owner().SetActive(true);
    // Stored before the base setup, so Position() already returns the new point during it. The
    // offset is added only for placing.
    _setupPosition = position;
    UIHud::Setup(system);
    Place(system.GetViewportPosition(position + _offset));
    if (_appearController)
        _appearController->Play();
    if (_text)
    {
        _text->SetText(text);
        _text->SetColor(color);
    }
    // Only this timer ends the showing here; the appear animation's length plays no part.
    ComponentExtensions::InvokeWithDelay(*this, SHOW_TIME, [this] { Hide(); });
}

void UIAnnouncer::Hide()
{
    Owner().SetActive(false);
}
} // namespace game
