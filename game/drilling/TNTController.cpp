#include "game/drilling/TNTController.h"

namespace game
{
void TNTController::Activate()
{
    _isActivated = true;
    Activated.Raise();
}

void TNTController::Detonate()
{
    // A charge that was never taken, or has already gone off, does nothing.
    if (!_isActivated)
        return;
    _isActivated = false;
    Detonated.Raise();
}
} // namespace game
