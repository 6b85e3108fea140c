#include "game/shell/LevelFlowController.h"

#include "engine/core/Log.h"

namespace game
{
engine::Task<> LevelFlowController::Load(std::function<void()> callback)
{
    engine::Log::Info("level flow: the day's scenes would load here");
    PreLoaded.Raise();
    Loaded.Raise();
    if (callback)
        callback();
    co_return;
}
} // namespace game
