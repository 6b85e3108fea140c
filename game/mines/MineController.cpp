/*
 * Keeps the mine's fuel, fullness and working flag, and decides from the first two when the third
 * changes. SetFuelValue and SetFullness both end in EvaluateWorking, which starts the mine at once
 * but stops it only after a delay. Nothing here polls, so a stopped mine starts again only on a
 * later call to one of them. Construct must run first, as most methods use its pointers unchecked.
 */
#include "game/mines/MineController.h"

#include <algorithm>

#include "game/infrastructure/FloatExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"

namespace game
{
void MineController::Construct(engine::World& world, IUser& user, IProgressData& progressData,
                               MineSettings& mineSettings, InGameDataContainer& dataContainer,
                               IRemoteConfigService* remoteConfigService)
{
    _world = &world;
    _user = &user;
    _progressData = &progressData;
    _mineSettings = &mineSettings;
    _dataContainer = &dataContainer;
    _remoteConfigService = remoteConfigService;
}

void MineController::Initialize()
{
    // At the container's start the progress is not restored yet, so nothing is bought and this
    // adds nothing; the fuel arrives with each level's mine.
    if (_user && IsMinePurchased())
        SetFuelValue(MineFuelValueAtGameStartup());
}

// [State]

bool MineController::IsMineUnlocked() const
{
    // The unlock level itself counts: with an index of 3, level index 2 is locked and 3 is open.
    return _progressData && _progressData->LevelIndexProperty().Value() >= MineUnlockLevelIndex();
}

bool MineController::IsMinePurchased() const
{
    return _user && _user->IsMinePurchased().Value();
}

std::int32_t MineController::MineUnlockLevelIndex() const
{
    // The remote service takes precedence whenever it is present, and the three getters below
    // follow the same rule.
    return _remoteConfigService ? _remoteConfigService->MineUnlockLevelIndex()
                                : _mineSettings->UnlockLevelIndex;
}

float MineController::MineFuelCapacity() const
{
    return _remoteConfigService ? _remoteConfigService->MineFuelCapacity() : _mineSettings->FuelCapacity;
}

float MineController::MineFuelValueAtGameStartup() const
{
    return _remoteConfigService ? _remoteConfigService->MineFuelValueAtGameStartup()
                                : _mineSettings->FuelValueAtGameStartup;
}

float MineController::MineFuelTickDelay() const
{
    return _remoteConfigService ? _remoteConfigService->MineFuelTickDelay() : _mineSettings->FuelTickDelay;
}

// [Purchase and fuel]

void MineController::TryPurchaseMine()
{
    if (IsMinePurchased())
        return;
    // One currency short of its count is enough to leave without buying. An empty price list
    // passes straight through and buys the mine.
    for (const PriceData& price : _mineSettings->UnlockPriceData)
    {
        if (static_cast<float>(_user->DeliveredCurrencyOnMineCount(price.Type)) < price.Count)
            return;
    }
    _user->PurchaseMine();
    // Adding a whole capacity fills the tank whatever it held, since the sum is clamped.
    SetFuelValue(MineFuelCapacity());
}

void MineController::SetFuelValue(float delta)
{
    // With a capacity of 100, 90 plus 25 ends at 100 and 90 minus 120 at 0. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp does not allow.
    _fuel.SetValue(std::clamp(_fuel.Value() + delta, 0.0f, std::max(0.0f, MineFuelCapacity())));
    EvaluateWorking();
}

void MineController::SetFullness(float fullness)
{
    _fullness.SetValue(fullness);
    EvaluateWorking();
}

void MineController::EvaluateWorking()
{
    if (_isWorking.Value())
    {
        // Every new reason to stop starts the wait again; a mine that can go on keeps a stop
        // already on its way.
        if (!HasFuel() || FloatExtensions::AlmostEquals(1.0f, _fullness.Value()))
            StopAfterDelay(TaskUtil::RefreshToken(_stopToken)).Forget();
        return;
    }
    // Starting needs both conditions, while either one failing is enough to stop.
    if (_fullness.Value() < 1.0f && HasFuel())
    {
        TaskUtil::CancelToken(_stopToken);
        _isWorking.SetValue(true);
    }
}

engine::Task<> MineController::StopAfterDelay(engine::CancellationToken token)
{
    co_await _world->Tasks().Delay(DelayBeforeStopWorking, token);
    _isWorking.SetValue(false);
}

// [Unlock]

void MineController::Unlock(std::function<void()> callback)
{
    // The callback is moved into the coroutine's own parameter, so it survives the waits after
    // this function returns.
    UnlockSequence(std::move(callback)).Forget();
}

engine::Task<> MineController::UnlockSequence(std::function<void()> callback)
{
    // The camera is optional; without one the ceremony keeps the same timing.
    if (game::CameraController* camera = _dataContainer ? _dataContainer->CameraController() : nullptr)
        camera->ChangeState(CameraStates::MineOpen);
    co_await _world->Tasks().Delay(UNLOCK_OPEN_DELAY);
    Unlocked.Raise();
    // This wait follows the first, so the callback comes 1.5 + 3.0 = 4.5 after the start. Neither
    // wait takes a token, so StopAfterDelay's cancellation does not affect them.
    co_await _world->Tasks().Delay(UNLOCK_FINISH_DELAY);
    if (callback)
        callback();
}
} // namespace game
