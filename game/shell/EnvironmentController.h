#pragma once
// The static scene's gate: the offer trucks open it on arrival and departure.
#include "engine/core/Component.h"

namespace game
{
class BaseTweenController;

class EnvironmentController : public engine::Component
{
public:
    BaseTweenController* GateOpenController() const { return _gateOpenController; }
    void SetGateOpenController(BaseTweenController* controller) { _gateOpenController = controller; }

private:
    BaseTweenController* _gateOpenController = nullptr;
};
} // namespace game
