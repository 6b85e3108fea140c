#pragma once
// [SECTION] MineController: the run's one mine. It opens at a given day, is bought by delivering its
// whole price, and runs on fuel: working while it has fuel and room in its output stack, and
// stopping a few seconds after it runs dry or fills up.
#include <functional>
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"
// Complete types for the container's injection of Construct.
#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"
#include "game/settings/MineSettings.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
class MineController
{
public:
    // How long the mine keeps running after it has run dry or filled up.
    static constexpr float DelayBeforeStopWorking = 4.0f;
    // The unlock ceremony: the camera frames the mine, the mine opens, the game goes on.
    static constexpr float UNLOCK_OPEN_DELAY = 1.5f;
    static constexpr float UNLOCK_FINISH_DELAY = 3.0f;

    // Raised during the unlock ceremony, when the mine plays its opening.
    engine::Event<> Unlocked;

    // Without the remote service the mine's values come from its settings.
    void Construct(engine::World& world, IUser& user, IProgressData& progressData, MineSettings& mineSettings,
                   InGameDataContainer& dataContainer, IRemoteConfigService* remoteConfigService);
    // A bought mine gains its start-up fuel; called at start and by every mine at level load.
    void Initialize();

    bool IsMineUnlocked() const;
    bool IsMinePurchased() const;
    bool HasFuel() const { return _fuel.Value() > 0.0f; }
    const engine::IReadOnlyReactiveProperty<bool>& IsWorking() const { return _isWorking; }
    const engine::IReadOnlyReactiveProperty<float>& Fuel() const { return _fuel; }
    const engine::IReadOnlyReactiveProperty<float>& Fullness() const { return _fullness; }

    // Buys the mine once every price entry has been delivered in full; a new mine starts full.
    void TryPurchaseMine();
    // Adds delta (may be negative), kept within 0 and the capacity.
    void SetFuelValue(float delta);
    // The output stack's fill ratio, 0..1.
    void SetFullness(float fullness);
    // Fire and forget: the ceremony runs on the frame loop and ends by calling `callback`.
    void Unlock(std::function<void()> callback);

    std::int32_t MineUnlockLevelIndex() const;
    float MineFuelCapacity() const;
    float MineFuelValueAtGameStartup() const;
    float MineFuelTickDelay() const;

private:
    void EvaluateWorking();
    engine::Task<> StopAfterDelay(engine::CancellationToken token);
    engine::Task<> UnlockSequence(std::function<void()> callback);

    engine::World* _world = nullptr;
    IUser* _user = nullptr;
    IProgressData* _progressData = nullptr;
    MineSettings* _mineSettings = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;

    engine::ReactiveProperty<bool> _isWorking{false};
    engine::ReactiveProperty<float> _fuel{0.0f};
    engine::ReactiveProperty<float> _fullness{0.0f};
    std::optional<engine::CancellationSource> _stopToken;
};
} // namespace game
