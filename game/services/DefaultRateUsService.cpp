#include "game/services/DefaultRateUsService.h"

#include "engine/core/Log.h"
#include "game/ui/UISystem.h"
#if __has_include("game/ui/RateUsPopup.h")
#include "game/ui/RateUsPopup.h"
#define QD_RATE_US_POPUP 1
#else
#define QD_RATE_US_POPUP 0
#endif

namespace game
{
void DefaultRateUsService::ShowRateUs()
{
    if (!_uiSystem)
    {
        engine::Log::Warning("Rate us: no window system to show the popup in");
        return;
    }
#if QD_RATE_US_POPUP
    _uiSystem->ShowWindow<RateUsPopup>();
#else
    // The popup arrives with the day windows; until then the request is only noted.
    engine::Log::Info("Rate us: the popup is not part of this build yet");
#endif
}
} // namespace game
