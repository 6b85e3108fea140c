/*
 * Keeps reusable objects in lists keyed by template name and hands them out placed and spawned.
 * Construct supplies the settings, Init subscribes to the level flow, and Initialize fills the
 * common pools once. A request takes the first free object of its list and makes a new one if
 * there is none; a template without a list gets one on its first request. Objects stay in their
 * list while in use, and only their free flag tells the two states apart.
 */
#include "game/infrastructure/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/shell/LevelFlowController.h"

namespace game
{
namespace
{
constexpr int CREATED_RESOURCE_COUNT = 30;
constexpr int FUEL_COUNT = 10;
constexpr int AUDIO_COUNT = 15;
constexpr int GIFT_COUNT = 1;
constexpr int CURRENCY_COUNT = 5;
} // namespace

// Stores addresses only, so the controller and the settings must outlive their use here. The
// refueling settings may be null, in which case no fuel pool is filled.
void PoolManager::Construct(LevelFlowController& levelFlowController, ResourceSettings& resourceSettings,
                            RefuelingBuildingSettings* refuelingBuildingSettings, MineSettings* mineSettings,
                            UpgradeSettings& upgradeSettings)
{
    _refuelingBuildingSettings = refuelingBuildingSettings;
    _levelFlowController = &levelFlowController;
    _resourceSettings = &resourceSettings;
    _mineSettings = mineSettings;
    _upgradeSettings = &upgradeSettings;
}

void PoolManager::Init()
{
    InjectedManager::Init();
    // Construct has to come before this, or the recall on PreLoaded is not subscribed.
    if (_levelFlowController)
        _preLoaded = _levelFlowController->PreLoaded.Subscribe([this] { FreeAll(); });
}

void PoolManager::Initialize()
{
    if (_prepared)
        return;
    // Set before the filling starts, so a call made during it, or after it has thrown, does not
    // fill the pools again.
    _prepared = true;
    PreparePool();
}

void PoolManager::DeInit()
{
    // The callback captures this manager, so the subscription is dropped before the base class
    // shuts down.
    _preLoaded.Dispose();
    InjectedManager::DeInit();
}

void PoolManager::PreparePool()
{
    if (_resourceSettings)
    {
        for (const CreatedResourceVisualPreset& preset : _resourceSettings->ResourceVisualPresets())
            Prepare(preset.CreatedResource, PooledObjectType::Save, CREATED_RESOURCE_COUNT);
    }
    if (_refuelingBuildingSettings)
        Prepare(_refuelingBuildingSettings->Fuel, PooledObjectType::Save, FUEL_COUNT);
    Prepare(PoolSettings.PooledAudio, PooledObjectType::Save, AUDIO_COUNT);
    Prepare(PoolSettings.Gift, PooledObjectType::Save, GIFT_COUNT);
    Prepare(PoolSettings.CoinCurrency, PooledObjectType::Save, CURRENCY_COUNT);
    Prepare(PoolSettings.GemCurrency, PooledObjectType::Save, CURRENCY_COUNT);
    if (_upgradeSettings)
    {
        // Sized by the last upgrade's value, not the current one, so the pool need not grow as the
        // mine is upgraded.
        if (const UpgradePerkConfig* perk =
                _upgradeSettings->GetUpgradePerkConfig(UpgradeGroupType::Mine, UpgradePerkType::MineCapacity))
            Prepare(PoolSettings.ProducedResource, PooledObjectType::Save,
                    static_cast<int>(perk->GetLastUpgrade().PerkValue));
    }
}

void PoolManager::Prepare(const std::string& templateName, PooledObjectType type, int count)
{
    // A pool without a template (not made yet in this build) is left out.
    if (templateName.empty() || _pooledObjects.count(templateName) != 0)
        return;
    // Checked before the map entry is made, so a missing template leaves no empty pool that would
    // block a later Prepare.
    if (!GetWorld().Templates().Has(templateName))
        return;
    std::vector<PooledBehaviour*>& pool = _pooledObjects[templateName];
    pool.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        pool.push_back(&PrepareObject(templateName, type));
}

const std::vector<PooledBehaviour*>& PoolManager::PoolOf(const std::string& templateName) const
{
    static const std::vector<PooledBehaviour*> NONE;
    auto it = _pooledObjects.find(templateName);
    return it == _pooledObjects.end() ? NONE : it->second;
}

PooledBehaviour& PoolManager::PrepareObject(const std::string& templateName, PooledObjectType type)
{
    engine::GameObject* object = GetWorld().Templates().Instantiate(templateName, &GetTransform());
    PooledBehaviour* pooled = object ? object->GetComponentInChildren<PooledBehaviour>(true) : nullptr;
    if (!pooled)
        throw std::runtime_error("[PoolManager] template \"" + templateName + "\" makes no pooled object");
    // Prepare comes first because it sets the parent that Free moves the object back to. Free also
    // raises the free flag, which starts out false; without that GetObject would pass over the new
    // instance.
    pooled->Prepare(GetTransform(), type);
    pooled->Init();
    pooled->Free();
    return *pooled;
}

PooledBehaviour& PoolManager::GetObject(const std::string& templateName, PooledBehaviour* specific,
                                        engine::Vec3 position, engine::Quat rotation,
                                        engine::Transform* parent)
{
    auto it = _pooledObjects.find(templateName);
    if (it == _pooledObjects.end())
    {
        it = _pooledObjects.emplace(templateName, std::vector<PooledBehaviour*>{}).first;
        it->second.push_back(&PrepareObject(templateName, PooledObjectType::FreeOnBattleEnd));
    }
    std::vector<PooledBehaviour*>& pool = it->second;
    PooledBehaviour* chosen = nullptr;
    for (PooledBehaviour* candidate : pool)
    {
        if (specific ? candidate == specific : candidate->IsFree())
        {
            chosen = candidate;
            break;
        }
    }
    if (!chosen)
    {
        // No object fits, so the pool grows by one: with all 30 pieces out, the next request makes
        // a 31st, which then stays in the pool for reuse.
        chosen = &PrepareObject(templateName, PooledObjectType::FreeOnBattleEnd);
        pool.push_back(chosen);
    }
    // The order is parent, pose, spawn, so that the object is already in its place when
    // SpawnFromPool activates it.
    engine::Transform& transform = chosen->GetTransform();
    if (parent)
        transform.SetParent(parent, true);
    transform.SetPositionAndRotation(position, rotation);
    chosen->SpawnFromPool();
    return *chosen;
}

void PoolManager::FreeAll()
{
    // Objects that are already parked are freed again too, so Free and its overrides must bear
    // repeated calls.
    for (auto& [name, pool] : _pooledObjects)
    {
        for (PooledBehaviour* pooled : pool)
            pooled->Free();
    }
}
} // namespace game
