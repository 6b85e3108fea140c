#pragma once
// The stand-alone rate-us request: the same popup as the publisher's.
#include "game/services/RateUsPopupService.h"

namespace game
{
class DefaultRateUsService final : public RateUsPopupService
{
};
} // namespace game
