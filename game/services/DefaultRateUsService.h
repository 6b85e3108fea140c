#pragma once
// The stand-alone rate-us request: the same popup as the publisher's.
#include "game/services/IRateUsService.h"

namespace game
{
class UISystem;

class DefaultRateUsService final : public IRateUsService
{
public:
    // The interface scene binds the window system after the services exist.
    void Construct(UISystem* uiSystem) { _uiSystem = uiSystem; }
    void ShowRateUs() override;

private:
    UISystem* _uiSystem = nullptr;
};
} // namespace game
