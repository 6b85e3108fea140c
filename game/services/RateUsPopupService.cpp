/*
 * Turns a rate-us request into a window of the bound UI system, or a logged warning when none is
 * bound.
 */
#include "game/services/RateUsPopupService.h"

#include "engine/core/Log.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/UISystem.h"

namespace game
{
void RateUsPopupService::ShowRateUs()
{
    if (!_uiSystem)
    {
        engine::Log::Warning("Rate us: no window system to show the popup in");
        return;
    }
    _uiSystem->ShowWindow<RateUsPopup>();
}
} // namespace game
