#pragma once
// Phone vibrations by strength, when the player has them switched on.
#include "game/shared/HapticType.h"
#include "game/shell/InjectedManager.h"

namespace game
{
class HapticFeedbackManager : public InjectedManager<HapticFeedbackManager>
{
public:
    static constexpr const char* TYPE_NAME = "HapticFeedbackManager";

    void Trigger(HapticType type);
    int TriggeredCount() const { return _triggeredCount; }

private:
    int _triggeredCount = 0; // pulses asked of the device, for the game's own checks
};
} // namespace game
