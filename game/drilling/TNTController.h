#pragma once
#include "engine/core/Component.h"
#include "engine/reactive/Event.h"

namespace game
{
// The day's TNT charge as the player's aiming state sees it: shown when the player takes the
// charge, set off once by a swipe or by itself. The blast and its effect on the walls belong to
// the charge's own scene objects, which listen to Detonated.
class TNTController : public engine::Component
{
public:
    engine::Event<> Activated;
    engine::Event<> Detonated;

    bool IsActivated() const { return _isActivated; }
    void Activate();
    void Detonate();

private:
    bool _isActivated = false;
};
} // namespace game
