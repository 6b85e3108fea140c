#include "game/mines/MineProcessor.h"

#include "engine/core/Random.h"
#include "game/drilling/ProducedResource.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/transit/IBackpack.h"
#include "game/transit/IResourceBackpack.h"

namespace game
{
MineProcessor::MineProcessor(IBackpack& backpack, std::vector<engine::Vec3> path,
                             std::vector<engine::Vec3> secondPath)
    : _backpack(&backpack), _path(std::move(path)), _secondPath(std::move(secondPath))
{
}

void MineProcessor::Construct(engine::World& world, IUser& user, MineController& mineController,
                              PoolManager& poolManager, MineSettings& mineSettings,
                              UpgradeSettings& upgradeSettings, IRemoteConfigService* remoteConfigService)
{
    _world = &world;
    _user = &user;
    _mineController = &mineController;
    _poolManager = &poolManager;
    _mineSettings = &mineSettings;
    _upgradeSettings = &upgradeSettings;
    _remoteConfigService = remoteConfigService;
}

void MineProcessor::Run()
{
    if (!_world)
        return;
    ProductionLoop(TaskUtil::RefreshToken(_productionToken)).Forget();
    FuelLoop(TaskUtil::RefreshToken(_fuelToken)).Forget();
    BeltLoop(TaskUtil::RefreshToken(_beltToken)).Forget();
}

void MineProcessor::Dispose()
{
    TaskUtil::CancelToken(_productionToken);
    TaskUtil::CancelToken(_fuelToken);
    TaskUtil::CancelToken(_beltToken);
}

// [Rules]

bool MineProcessor::CanCollect() const
{
    BackpackResourceController* stacks = _backpack->ResourceContainer();
    IResourceBackpack* target = nullptr;
    return stacks && stacks->CanCollect(target);
}

float MineProcessor::ProductionDelay() const
{
    return _upgradeSettings->GetPerkValue(UpgradeGroupType::Mine, UpgradePerkType::MineSpeed,
                                          _user->GetUpgradeLevel(UpgradePerkType::MineSpeed));
}

float MineProcessor::FuelTickDelay() const
{
    return _remoteConfigService ? _remoteConfigService->MineFuelTickDelay() : _mineSettings->FuelTickDelay;
}

ExtractiveResourceType MineProcessor::PickResourceType(const std::vector<DepthMinePreset>& presets, float r)
{
    float runningSum = 0.0f;
    for (const DepthMinePreset& preset : presets)
    {
        if (preset.Probability <= 0.0f)
            continue;
        runningSum += preset.Probability;
        if (r <= runningSum)
            return preset.Type;
    }
    return FALLBACK_TYPE;
}

ExtractiveResourceType MineProcessor::PickResourceType(const std::vector<DepthMinePreset>& presets,
                                                       engine::Random& random)
{
    float sum = 0.0f;
    for (const DepthMinePreset& preset : presets)
        sum += preset.Probability;
    return PickResourceType(presets, random.Range(0.0f, sum));
}

// [Loops]

engine::TaskScheduler::Awaiter MineProcessor::Wait(float seconds, engine::CancellationToken token)
{
    // A designer value of no time still yields, so a loop never spins within one frame.
    if (seconds <= 0.0f)
        return _world->Tasks().NextFrame(std::move(token));
    return _world->Tasks().Delay(seconds, std::move(token));
}

void MineProcessor::Produce()
{
    BackpackResourceController* stacks = _backpack->ResourceContainer();
    IResourceBackpack* target = nullptr;
    if (!stacks || !stacks->CanCollect(target) || !_mineController->HasFuel())
        return;
    auto& piece = _poolManager->Get<ProducedResource>(_poolManager->PoolSettings.ProducedResource,
                                                      engine::Vec3(0.0f), engine::math::Identity());
    const PerkLevel& depth =
        _upgradeSettings->GetPerkLevel(UpgradeGroupType::Mine, UpgradePerkType::MineDepth,
                                       _user->GetUpgradeLevel(UpgradePerkType::MineDepth));
    // A piece still riding when the mine stops is not stacked: the stack may be gone by then.
    engine::CancellationToken running = _productionToken->Token();
    piece.Setup(PickResourceType(depth.DepthMinePresets, _world->GetRandom()), _path, _secondPath,
                [target, &piece, running]
                {
                    if (!running.IsCancelled())
                        target->Collect(piece);
                });
}

engine::Task<> MineProcessor::ProductionLoop(engine::CancellationToken token)
{
    while (true)
    {
        // Read each time, so a bought speed level shortens the very next interval.
        co_await Wait(ProductionDelay(), token);
        Produce();
    }
}

engine::Task<> MineProcessor::FuelLoop(engine::CancellationToken token)
{
    while (true)
    {
        co_await Wait(FuelTickDelay(), token);
        // A full stack burns nothing.
        if (CanCollect() && _mineController->HasFuel())
            _mineController->SetFuelValue(-1.0f);
    }
}

engine::Task<> MineProcessor::BeltLoop(engine::CancellationToken token)
{
    while (true)
    {
        co_await _world->Tasks().NextStep(token);
        if (!CanCollect() || !_mineController->IsWorking().Value())
            continue;
        _textureOffset.y += _world->GetTime().FixedDeltaTime() * _mineSettings->ScrollSpeed;
        if (_beltSink)
            _beltSink(_textureOffset);
    }
}
} // namespace game
