#pragma once
// [SECTION] MineProcessor: the production of a bought mine. While it has fuel and its output stack
// has room it makes a piece of rock every few seconds (the mine's speed perk), sends it along the
// two conveyor parts onto the stack, burns a unit of fuel per fuel tick, and scrolls the belt while
// the mine works.
#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/config/PerkLevel.h"
#include "game/shared/ExtractiveResourceType.h"
// Complete types for the container's injection of Construct.
#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/PoolManager.h"
#include "game/mines/MineController.h"
#include "game/progress/IUser.h"
#include "game/settings/MineSettings.h"

namespace engine
{
class Random;
}

namespace game
{
class IBackpack;

class MineProcessor
{
public:
    // What a mine produces when its depth presets give no pick.
    static constexpr ExtractiveResourceType FALLBACK_TYPE = ExtractiveResourceType::Agate_1;

    // `backpack` is the mine's output stack; it outlives the processor.
    MineProcessor(IBackpack& backpack, std::vector<engine::Vec3> path, std::vector<engine::Vec3> secondPath);
    ~MineProcessor() { Dispose(); }
    MineProcessor(const MineProcessor&) = delete;
    MineProcessor& operator=(const MineProcessor&) = delete;

    void Construct(engine::World& world, IUser& user, MineController& mineController,
                   PoolManager& poolManager, MineSettings& mineSettings, UpgradeSettings& upgradeSettings,
                   IRemoteConfigService* remoteConfigService);

    // Starts the production, fuel and belt loops, each afresh.
    void Run();
    // Stops all three; pieces still on the conveyor are not added to the stack.
    void Dispose();

    // The belt's texture offset is handed to the scene's belt material on every change.
    void SetBeltSink(std::function<void(engine::Vec2)> sink) { _beltSink = std::move(sink); }
    engine::Vec2 TextureOffset() const { return _textureOffset; }

    // Weighted pick: r drawn from [0, sum of all weights], the first positive weight whose running
    // sum reaches r; FALLBACK_TYPE when none does.
    static ExtractiveResourceType PickResourceType(const std::vector<DepthMinePreset>& presets, float r);
    static ExtractiveResourceType PickResourceType(const std::vector<DepthMinePreset>& presets,
                                                   engine::Random& random);

private:
    bool CanCollect() const;
    float ProductionDelay() const;
    float FuelTickDelay() const;
    void Produce();
    engine::TaskScheduler::Awaiter Wait(float seconds, engine::CancellationToken token);
    engine::Task<> ProductionLoop(engine::CancellationToken token);
    engine::Task<> FuelLoop(engine::CancellationToken token);
    engine::Task<> BeltLoop(engine::CancellationToken token);

    IBackpack* _backpack;
    std::vector<engine::Vec3> _path;
    std::vector<engine::Vec3> _secondPath;
    engine::Vec2 _textureOffset{0.0f, 0.0f};
    std::function<void(engine::Vec2)> _beltSink;

    engine::World* _world = nullptr;
    IUser* _user = nullptr;
    MineController* _mineController = nullptr;
    PoolManager* _poolManager = nullptr;
    MineSettings* _mineSettings = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    std::optional<engine::CancellationSource> _productionToken;
    std::optional<engine::CancellationSource> _fuelToken;
    std::optional<engine::CancellationSource> _beltToken;
};
} // namespace game
