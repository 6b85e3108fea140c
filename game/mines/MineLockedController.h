#pragma once
// The sign on the locked mine: the day from which it opens, as the player counts days.
#include "engine/core/Component.h"
// Complete types for the container's injection of Construct.
#include "game/mines/MineController.h"

namespace engine::ui
{
class Label;
}

namespace game
{
class MineLockedController : public engine::Component
{
public:
    static constexpr const char* ReachDayFormat = "到达第 {0} 天";

    void Construct(MineController& mineController) { _mineController = &mineController; }
    // Scene wiring.
    void SetLabel(engine::ui::Label* unlockLabel) { _unlockLabel = unlockLabel; }

protected:
    void Start() override;

private:
    engine::ui::Label* _unlockLabel = nullptr;
    MineController* _mineController = nullptr;
};
} // namespace game
