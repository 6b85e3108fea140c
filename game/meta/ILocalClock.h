#pragma once
#include "game/progress/DateTimeExtensions.h"

namespace game
{
// The device's local wall clock, behind an interface so that the shop's cool-downs can be
// driven by a clock of our own in tests. Without one bound, the device's clock is read.
class ILocalClock
{
public:
    virtual ~ILocalClock() = default;
    virtual DateTime Now() const = 0;
};
} // namespace game
