#pragma once
// The sparkles around the loader after an upgrade is bought: every time the effect object is shown
// its emitters start afresh, so each purchase gets its own burst.
#include "engine/core/Component.h"

namespace game
{
class TruckUpgradeFx : public engine::Component
{
protected:
    void OnEnable() override;
};
} // namespace game
