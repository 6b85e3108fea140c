#pragma once

namespace game
{
// Asks a satisfied player to rate the game.
class IRateUsService
{
public:
    virtual ~IRateUsService() = default;
    virtual void ShowRateUs() = 0;
};
} // namespace game
