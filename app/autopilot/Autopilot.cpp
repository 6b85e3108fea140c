/*
 * Plays the game through synthetic touches and records what happens day by day. Attach hooks two
 * frame callbacks, a log sink and several game subscriptions: at the input phase BeforeFrame
 * checks progress and lets the player move the finger, and at the end of the frame AfterFrame
 * takes the timing. The subscriptions and Observe fill the open day record and mark headway on a
 * shared clock, which CheckHeadway holds against the limits. Finish undoes the hooks and must run
 * while the world and the game's services still exist, because closing a day reads both.
 */
#include "app/autopilot/Autopilot.h"

#include <cstdio>
#include <cxxabi.h>
#include <typeinfo>

#include "app/run/Application.h"
#include "engine/di/Container.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"
#include "game/shared/UpgradePerkType.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/MainWindow.h"
#include "game/ui/UISystem.h"
#include "game/ui/Window.h"

namespace app::autopilot
{
namespace
{
// The upgrades bought in a day are the difference of two sums over this list, so a perk left out
// here would not show in the report.
constexpr game::UpgradePerkType PERKS[] = {
    game::UpgradePerkType::SawDamage,           game::UpgradePerkType::SawSize,
    game::UpgradePerkType::BoerFuelCapacity,    game::UpgradePerkType::TruckSpeed,
    game::UpgradePerkType::TruckBarrelCapacity, game::UpgradePerkType::LadleCapacity,
    game::UpgradePerkType::BarrelSpawnAmount,   game::UpgradePerkType::BarrelRestoreTime,
    game::UpgradePerkType::BarrelFuelCapacity,  game::UpgradePerkType::MineDepth,
    game::UpgradePerkType::MineCapacity,        game::UpgradePerkType::MineSpeed,
    game::UpgradePerkType::RickshawSpeed,       game::UpgradePerkType::RickshawCapacity,
};

// "game::ResultWindow" -> "ResultWindow".
std::string WindowName(const game::Window& window)
{
    // typeid on a reference gives the window's real class, not game::Window. If demangling fails
    // the raw name is used instead. The demangled buffer is allocated with malloc, so it is freed
    // here once copied; freeing null does nothing.
    int status = 0;
    const char* mangled = typeid(window).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace

// The player is handed the finger while being built, so _finger has to stay declared before
// _player: members are built in the order of their declaration.
Autopilot::Autopilot(Application& application, engine::di::Container& container, AutopilotSettings settings,
                     DayPlayer::SiteLook look)
    : _application(application), _world(application.GetWorld()), _container(container), _settings(settings),
      _finger(application.Input()), _player(_world, container, _finger, std::move(look))
{
    _report.SetSeed(application.Options().seed);
}

Autopilot::~Autopilot()
{
    Finish();
}

void Autopilot::Attach()
{
    if (_attached)
        return;
    _attached = true;
    _frameTimesMs.reserve(1 << 16); // about 18 minutes of frames before it grows
    // The new sink captures this and passes each message on to the sink it replaced, so logging
    // goes on as before. Finish has to put the old one back before this object is gone.
    _previousSink = engine::Log::SetSink(
        [this](engine::LogLevel level, std::string_view message)
        {
            if (level == engine::LogLevel::Error)
                ++_errors;
            if (_previousSink)
                _previousSink(level, message);
        });
    _beforeFrame = _world.AddPhaseCallback(engine::Phase::Input, [this] { BeforeFrame(); });
    _afterFrame = _world.AddPhaseCallback(engine::Phase::EndOfFrame, [this] { AfterFrame(); });
    _windowSubscription = game::Window::Shown.Subscribe(
        [this](game::Window& window)
        {
            // A window shown is headway even when no day is open; only the list of names needs a
            // record to go into.
            MarkHeadway();
            if (_day)
                _day->windows.push_back(WindowName(window));
        });
    WatchGame();
}

// Called again at each frame of the run, because a service may not be there yet when the autopilot
// attaches. Each part stops trying once it has its pointer or subscription.
void Autopilot::WatchGame()
{
    if (!_user && (_user = _container.TryResolve<game::IUser>()))
    {
        // The balances tell earning from spending (the change event gives both as positive counts).
        _coins = _user->Money().Value();
        _gems = _user->Gems().Value();
        // Subscribing comes after the balances are read: a callback fired at once with the current
        // value then gives a change of zero and is ignored.
        _coinSubscription =
            _user->Money().Subscribe([this](const int& coins) { OnBalance(coins, _coins, true); });
        _gemSubscription =
            _user->Gems().Subscribe([this](const int& gems) { OnBalance(gems, _gems, false); });
    }
    if (!_progress)
        _progress = _container.TryResolve<game::IProgressData>();
    if (!_levelData)
        _levelData = _container.TryResolve<game::ILevelData>();
    if (!_pieceSubscription.IsActive())
    {
        if (auto* fracture = _world.Service<engine::FractureSystem>())
        {
            _pieceSubscription = fracture->SubscribeShardActivated(
                [this](engine::FractureShard&, engine::FractureRoot&)
                {
                    MarkHeadway();
                    if (_day)
                        ++_day->piecesBroken;
                });
        }
    }
}

void Autopilot::OnBalance(int balance, int& last, bool coins)
{
    // From 50 to 30 coins the change is -20, and coinsSpent grows by 20. The last balance moves on
    // even with no day open, so that such a change is not charged to a later day.
    const int change = balance - last;
    last = balance;
    if (change == 0)
        return;
    MarkHeadway();
    if (!_day)
        return;
    int& bucket = change > 0 ? (coins ? _day->coinsEarned : _day->gemsEarned)
                             : (coins ? _day->coinsSpent : _day->gemsSpent);
    bucket += change > 0 ? change : -change;
}

int Autopilot::UpgradeLevels() const
{
    int levels = 0;
    if (_user)
    {
        for (game::UpgradePerkType perk : PERKS)
            levels += _user->GetUpgradeLevel(perk);
    }
    return levels;
}

// Takes the starting figures that CloseDay later subtracts from the current ones. Marking headway
// here keeps idle time from before the day from counting against it.
void Autopilot::OpenDay(int index)
{
    _day = DayRecord{};
    _day->index = index;
    _dayUpgradeLevels = UpgradeLevels();
    _dayStartGameTime = _world.GetTime().GameTime();
    _dayClock = _clock;
    _lastWalls = 0;
    _wasStarted = false;
    MarkHeadway();
}

void Autopilot::CloseDay(bool finished, const std::string& failure)
{
    if (!_day)
        return;
    _day->finished = finished;
    _day->failure = failure;
    _day->upgradesBought = UpgradeLevels() - _dayUpgradeLevels;
    _day->gameSeconds = _world.GetTime().GameTime() - _dayStartGameTime;
    // The record is moved out and _day becomes empty, so a caller that still needs something from
    // it, such as its index, must copy that before the call.
    _report.Days().push_back(std::move(*_day));
    _day.reset();
    if (finished)
        ++_daysFinished;
}

void Autopilot::BeforeFrame()
{
    _frameStart = std::chrono::steady_clock::now();
    _clock += _world.GetTime().UnscaledDeltaTime();
    if (_finished)
        return;
    WatchGame();
    Observe();
    // Observe may have ended the run in this same frame; without the second check the player could
    // press again after the finger was lifted for good.
    if (_finished || _failed)
        return;
    _finger.BeginFrame();
    _player.Update();
}

void Autopilot::Observe()
{
    const int levelIndex = _progress ? _progress->LevelIndex() : 0;
    if (!_day)
        OpenDay(levelIndex);

    if (_levelData)
    {
        const int walls = _levelData->DestroyedWallCount().Value();
        // A change in either direction is headway: readings of 0, 1, 2 and 0 again mark it three
        // times and leave the day's walls at 2.
        if (walls != _lastWalls)
        {
            MarkHeadway();
            // The count starts again when the day completes; keep the day's highest.
            if (walls > _day->walls)
                _day->walls = walls;
            _lastWalls = walls;
        }
    }
    if (auto* flow = _container.TryResolve<game::LevelFlowController>();
        flow && flow->IsStarted() != _wasStarted)
    {
        _wasStarted = flow->IsStarted();
        MarkHeadway();
    }

    // The day is over once the level index has moved on and the next day waits on its main window.
    game::UISystem* ui = _player.Interface();
    const bool nextDayLoaded =
        ui && !ui->IsSwitchingWindow() && dynamic_cast<game::MainWindow*>(ui->CurrentWindow()) != nullptr;
    if (levelIndex > _day->index && nextDayLoaded)
    {
        // The main window that ends this day is the first window of the next one.
        std::vector<std::string>& windows = _day->windows;
        const bool mainShown = !windows.empty() && windows.back() == WindowName(*ui->CurrentWindow());
        if (mainShown)
            windows.pop_back();
        CloseDay(true, "");
        if (_settings.days > 0 && _daysFinished >= _settings.days)
        {
            // No next day is opened on this path, so Finish finds none to close as unfinished and
            // the report ends with the last day asked for.
            _finished = true;
            _finger.Lift();
            _application.RequestQuit();
            return;
        }
        OpenDay(levelIndex);
        if (mainShown)
            _day->windows.push_back(WindowName(*ui->CurrentWindow()));
    }
    CheckHeadway();
}

void Autopilot::CheckHeadway()
{
    // Two limits apply, the time since the last headway and the whole length of the day; reaching
    // either one gives the day up.
    const double idle = _clock - _lastHeadway;
    const double length = _clock - _dayClock;
    if (idle < _settings.stuckSeconds && length < _settings.dayLimitSeconds)
        return;
    char reason[256];
    // The seconds shown belong to the limit that was reached. With the default settings, 12 s idle
    // in a day of 3600 s prints 3600, while 180 s idle prints 180. Longer text is cut to the
    // buffer.
    std::snprintf(reason, sizeof reason, "stuck %s for %.0f s", _player.Activity().c_str(),
                  idle < _settings.stuckSeconds ? length : idle);
    const int index = _day->index;
    CloseDay(false, reason);
    _failed = true;
    _finger.Lift();
    // This goes out while the counting sink is in place, so it adds to _errors and the report no
    // longer counts as succeeded.
    engine::Log::Error("The autopilot could not finish day index " + std::to_string(index) + ": " + reason);
    _application.RequestQuit();
}

void Autopilot::AfterFrame()
{
    if (!_day)
        return;
    // The span runs from the input callback to the end-of-frame callback, so waiting between two
    // frames is not part of it.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _frameStart).count();
    ++_day->frames;
    _frameTimesMs.push_back(static_cast<float>(ms));
    _day->wallSeconds += ms / 1000.0;
    if (ms > _day->slowestFrameMs)
        _day->slowestFrameMs = ms;
}

void Autopilot::Finish()
{
    // A run that never attached has nothing to undo and prints no report.
    if (!_attached || _closed)
        return;
    _closed = true;
    _finished = true;
    if (_day)
    {
        // A run stopped from outside (frames, window closed) ends the day where it stands.
        CloseDay(false, "the run ended before the day was finished");
    }
    _world.RemovePhaseCallback(_beforeFrame);
    _world.RemovePhaseCallback(_afterFrame);
    _beforeFrame = _afterFrame = -1;
    _windowSubscription.Dispose();
    _coinSubscription.Dispose();
    _gemSubscription.Dispose();
    _pieceSubscription.Release();
    // The count is taken here, so errors logged later, for instance while the game shuts down, are
    // not in the report.
    _report.SetErrorsLogged(_errors);
    _report.SetPeakMemoryKb(AutoplayReport::ReadPeakMemoryKb());
    engine::Log::SetSink(std::move(_previousSink));
    if (_settings.printReport)
    {
        const std::string json = _report.ToJson();
        std::printf("%s\n", json.c_str());
        std::fflush(stdout);
    }
}
} // namespace app::autopilot
