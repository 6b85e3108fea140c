#include "game/mines/MineLockedController.h"

#include "engine/canvas/Label.h"
#include "game/ui/TextFormat.h"

namespace game
{
void MineLockedController::Start()
{
    if (_unlockLabel && _mineController)
        _unlockLabel->SetText(
            TextFormat::Format(ReachDayFormat, _mineController->MineUnlockLevelIndex() + 1));
}
} // namespace game
