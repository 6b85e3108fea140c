/*
 * Paints a marker from its day's place relative to today, and schedules its entrance by its place
 * in the row. Each part is optional, and Setup sets every state afresh, so a marker can be reused
 * for another day.
 */
#include "game/ui/UIFenceItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/ui/SelfTweenController.h"
#include "game/ui/TextFormat.h"

namespace game
{
void UIFenceItem::Paint(engine::ui::Image* image, engine::Color color)
{
    if (image)
        image->SetColor(color);
}

void UIFenceItem::Setup(int index, int activeIndex, int lastIndex, int slotIndex)
{
    Owner().SetActive(true);
    if (SelfTweenController* appear = _parts.appearController)
    {
        appear->Reset();
        // Markers enter one after another: slot 0 after 3.0 seconds, slot 3 after 3.3. The token
        // belongs to the captured controller, so the delayed call is cancelled if that controller
        // is destroyed first.
        TaskExtensions::InvokeWithDelay(
            GetWorld(), FIRST_APPEAR_DELAY + AnimationDelay * static_cast<float>(slotIndex),
            [appear] { appear->Play(); }, appear->DestroyToken());
    }
    if (_parts.completedGroup)
        _parts.completedGroup->SetActive(index < activeIndex);
    if (_parts.activeGroup)
        _parts.activeGroup->SetActive(index == activeIndex);
    if (_parts.bridgeGroup)
        _parts.bridgeGroup->SetActive(index != lastIndex);
    // Day indices start at zero, so index 0 reads "1".
    if (_parts.dayLabel)
        _parts.dayLabel->SetText(TextFormat::Format("{0}", index + 1));

    if (index < activeIndex)
    {
        Paint(_parts.outlineImage, _parts.completedColor);
        Paint(_parts.image, _parts.completedColor);
        Paint(_parts.bridgeImage, _parts.completedColor);
    }
    else if (index == activeIndex)
    {
        Paint(_parts.outlineImage, _parts.activeColorOutline);
        Paint(_parts.image, _parts.activeColor);
        // Today's bridge leads to a day not yet reached, so it takes the locked colour although
        // the marker itself is lit.
        Paint(_parts.bridgeImage, _parts.lockedColor);
    }
    else
    {
        Paint(_parts.outlineImage, _parts.lockedColor);
        Paint(_parts.image, _parts.lockedColor);
        Paint(_parts.bridgeImage, _parts.lockedColor);
    }
}

void UIFenceItem::Hide()
{
    Owner().SetActive(false);
}
} // namespace game
