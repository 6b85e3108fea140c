#include "game/shell/LevelFlowController.h"

namespace game
{
engine::Task<> LevelFlowController::Load(std::function<void()> callback)
{
    PreLoaded.Raise();
    Loaded.Raise();
    if (callback)
        callback();
    co_return;
}
} // namespace game
