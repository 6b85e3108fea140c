#pragma once
// A rate-us request answered with the game's own rate-us popup. The publisher's service and the
// stand-alone one both ask this way, so they share it.
#include "game/services/IRateUsService.h"

namespace game
{
class UISystem;

class RateUsPopupService : public IRateUsService
{
public:
    // The interface scene binds the window system after the services exist.
    void Construct(UISystem* uiSystem) { _uiSystem = uiSystem; }
    // Without a window system yet the request is dropped with a warning.
    void ShowRateUs() override;

private:
    UISystem* _uiSystem = nullptr;
};
} // namespace game
