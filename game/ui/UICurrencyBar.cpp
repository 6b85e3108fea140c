/*
 * Keeps the balance counters in step with the user's currencies and the window on screen. Both
 * subscriptions are made on enabling and dropped on disabling, so a disabled bar does not react.
 */
#include "game/ui/UICurrencyBar.h"

#include "game/ui/BoerWindow.h"
#include "game/ui/EmptyWindow.h"
#include "game/ui/ResultWindow.h"
#include "game/ui/TNTWindow.h"
#include "game/ui/UICurrencyItem.h"
#include "game/ui/Window.h"

namespace game
{
void UICurrencyBar::Start()
{
    RefreshAll();
}

void UICurrencyBar::OnEnable()
{
    if (_user)
        _currencyChanged = _user->CurrencyChanged().Subscribe([this](CurrencyType, int) { RefreshAll(); });
    _shown = Window::Shown.Subscribe([this](Window& window) { OnWindowShown(window); });
}

void UICurrencyBar::OnDisable()
{
    _currencyChanged = {};
    _shown = {};
}

void UICurrencyBar::RefreshAll()
{
    for (UICurrencyItem* item : _currencyItems)
        item->Refresh();
}

void UICurrencyBar::OnWindowShown(Window& window)
{
    // The casts look at the window's real type, so a class derived from one of these four hides
    // the counters too.
    const bool hidden = dynamic_cast<BoerWindow*>(&window) || dynamic_cast<EmptyWindow*>(&window) ||
                        dynamic_cast<TNTWindow*>(&window) || dynamic_cast<ResultWindow*>(&window);
    for (UICurrencyItem* item : _currencyItems)
    {
        if (hidden)
            item->Hide();
        else
            item->Refresh();
    }
}
} // namespace game
