/*
 * Shows a balance and replays a short scale punch on the label when the number differs from the
 * last one seen. Derived classes supply the balance and the button's action.
 */
#include "game/ui/UICurrencyItem.h"

#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/infrastructure/CalculateHelper.h"

namespace game
{
void UICurrencyItem::Awake()
{
    // Taken before any refresh so that the opening balance is not seen as a change: 250 held and
    // 250 read gives no punch.
    _count = Count();
    auto* tweens = GetWorld().Service<engine::TweenManager>();
    if (tweens && _moneyLabel)
    {
        // Built once and replayed: up and back down as one yoyo.
        _sequence = tweens->Scale(_moneyLabel->GetTransform(), PUNCH_SCALE, PUNCH_TIME)
                        .SetLoops(2, engine::LoopType::Yoyo)
                        .SetAutoKill(false)
                        .SetUpdate(engine::TweenUpdate::Unscaled);
        _sequence.Rewind();
    }
}

void UICurrencyItem::Start()
{
    if (_button)
        _button->Clicked.Add([this] { OnButtonClicked(); });
}

void UICurrencyItem::Refresh()
{
    Owner().SetActive(true);
    const int c = Count();
    if (_moneyLabel)
        _moneyLabel->SetText(CalculateHelper::FormatNumber(c));
    // Refreshes also come from windows opening, with the balance unchanged, and those must not
    // punch.
    if (c != _count)
    {
        _count = c;
        ++_punches;
        _sequence.Restart();
    }
}

void UICurrencyItem::Hide()
{
    Owner().SetActive(false);
}
} // namespace game
