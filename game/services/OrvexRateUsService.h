#pragma once
// The publisher's rate-us request: the game's own rate-us popup.
#include "game/services/RateUsPopupService.h"

namespace game
{
class OrvexRateUsService final : public RateUsPopupService
{
};
} // namespace game
