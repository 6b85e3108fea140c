#pragma once
// The publisher's rate-us request: the game's own rate-us popup.
#include "game/services/IRateUsService.h"

namespace game
{
class UISystem;

class OrvexRateUsService final : public IRateUsService
{
public:
    // The interface scene binds the window system after the services exist.
    void Construct(UISystem* uiSystem) { _uiSystem = uiSystem; }
    void ShowRateUs() override;

private:
    UISystem* _uiSystem = nullptr;
};
} // namespace game
