#pragma once
// [SECTION] Autopilot: plays whole days with no person at the controls. Each frame, before the
// game's update, its DayPlayer looks at the screen and moves a finger through the real input
// path; it never calls into the game's logic. It keeps one record per day (walls, pieces, coins
// and gems earned and spent, upgrades bought, time, frames, the slowest frame, the windows shown),
// ends the run after the days asked for, and gives up on a day that makes no headway for too long:
// that logs an error, so the run exits non-zero.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/AutoplayReport.h"
#include "app/autopilot/DayPlayer.h"
#include "app/autopilot/Finger.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/reactive/Subscription.h"

namespace app
{
class Application;
}
namespace engine::di
{
class Container;
}
namespace game
{
class IProgressData;
class IUser;
class ILevelData;
} // namespace game

namespace app::autopilot
{
struct AutopilotSettings
{
    int days = 0;                  // days to play; 0 = until stopped
    double stuckSeconds = 180;     // game seconds without headway before a day is given up
    double dayLimitSeconds = 3600; // no day takes longer than this
    bool printReport = true;       // the JSON report on the standard output at the end
};

class Autopilot
{
public:
    // `look` reads the day's site for the player (see DayPlayer).
    Autopilot(Application& application, engine::di::Container& container, AutopilotSettings settings,
              DayPlayer::SiteLook look = {});
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Takes the controls: call once the game has booted.
    void Attach();
    // Lets go, closes the report and prints it when asked. Called again, does nothing.
    void Finish();

    const AutoplayReport& Report() const { return _report; }
    bool HasFailed() const { return _failed; }
    int DaysFinished() const { return _daysFinished; }
    // The wall-clock time of every frame's update since Attach, in milliseconds.
    const std::vector<float>& FrameTimesMs() const { return _frameTimesMs; }

private:
    void BeforeFrame();
    void AfterFrame();
    void Observe();
    void WatchGame();
    void OpenDay(int index);
    void CloseDay(bool finished, const std::string& failure);
    void MarkHeadway() { _lastHeadway = _clock; }
    void CheckHeadway();
    int UpgradeLevels() const;
    // A new balance of coins or gems: the difference is earned or spent.
    void OnBalance(int balance, int& last, bool coins);

    Application& _application;
    engine::World& _world;
    engine::di::Container& _container;
    AutopilotSettings _settings;
    Finger _finger;
    DayPlayer _player;
    AutoplayReport _report;

    game::IUser* _user = nullptr;
    game::IProgressData* _progress = nullptr;
    game::ILevelData* _levelData = nullptr;
    std::optional<DayRecord> _day;
    int _dayUpgradeLevels = 0;
    double _dayStartGameTime = 0.0;
    double _clock = 0.0;       // unscaled seconds since the autopilot took over
    double _dayClock = 0.0;    // unscaled seconds at the day's start
    double _lastHeadway = 0.0; // unscaled seconds at the last visible headway
    int _lastWalls = 0;
    bool _wasStarted = false;
    int _daysFinished = 0;
    bool _failed = false;
    bool _attached = false;
    bool _finished = false; // no more input: the days are played or the run has failed
    bool _closed = false;
    int _errors = 0;
    int _coins = 0; // the balances last seen
    int _gems = 0;
    std::chrono::steady_clock::time_point _frameStart;
    std::vector<float> _frameTimesMs;
    engine::World::CallbackId _beforeFrame = -1;
    engine::World::CallbackId _afterFrame = -1;
    engine::Log::Sink _previousSink;
    engine::Subscription _coinSubscription;
    engine::Subscription _gemSubscription;
    engine::Subscription _windowSubscription;
    engine::FractureSystem::Subscription _pieceSubscription;
};
} // namespace app::autopilot
