#pragma once
// Stand-in for the level flow until the day cycle is built: it carries the events the boot and the
// progress model listen to, and a Load that finishes at once.
#include <functional>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"

namespace game
{
class LevelFlowController
{
public:
    engine::Event<> GameLoaded;
    engine::Event<> PreLoaded;
    engine::Event<> Loaded;
    engine::Event<> Started;
    engine::Event<bool> Finished;

    bool IsStarted() const { return _isStarted; }

    engine::Task<> Load(std::function<void()> callback = {});

private:
    bool _isStarted = false;
};
} // namespace game
