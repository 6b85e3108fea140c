#pragma once
// [SECTION] PoolManager: one pool per spawn template, pre-filled at start-up, grown by one object
// whenever it runs dry, and recalled as a whole when the next day is about to load.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/economy/RefuelingBuildingSettings.h"
#include "game/infrastructure/PoolSettings.h"
#include "game/infrastructure/PooledBehaviour.h"
#include "game/settings/MineSettings.h"
#include "game/shell/InjectedManager.h"
#include "game/shell/LevelFlowController.h"

namespace engine
{
class Transform;
}

namespace game
{

class PoolManager : public InjectedManager<PoolManager>
{
public:
    static constexpr const char* TYPE_NAME = "PoolManager";

    explicit PoolManager(game::PoolSettings settings = {}) : PoolSettings(std::move(settings)) {}

    void Construct(LevelFlowController& levelFlowController, ResourceSettings& resourceSettings,
                   RefuelingBuildingSettings* refuelingBuildingSettings, MineSettings* mineSettings,
                   UpgradeSettings& upgradeSettings);

    // A free instance of the template, placed and spawned.
    template <class T>
    T& Get(const std::string& templateName, engine::Vec3 position, engine::Quat rotation,
           engine::Transform* parent = nullptr)
    {
        return Cast<T>(GetObject(templateName, nullptr, position, rotation, parent));
    }
    // That very instance of the template's pool, spawned again whether or not it is free.
    template <class T>
    T& GetSpecific(const std::string& templateName, PooledBehaviour& objectInPool, engine::Vec3 position,
                   engine::Quat rotation, engine::Transform* parent = nullptr)
    {
        return Cast<T>(GetObject(templateName, &objectInPool, position, rotation, parent));
    }
    void FreeObject(PooledBehaviour& obj) { obj.Free(); }
    // Fills the common pools once every binding of the project exists (the pooled objects take
    // the player's progress and the settings in their Construct). Called by the container's Start.
    void Initialize();
    void FreeAll();

    // Fills a pool once; a template that already has one keeps it (the first count wins).
    void Prepare(const std::string& templateName, PooledObjectType type, int count);
    // The instances made from the template, oldest first (empty when it has no pool).
    const std::vector<PooledBehaviour*>& PoolOf(const std::string& templateName) const;

    const game::PoolSettings PoolSettings;

protected:
    void Init() override;
    void DeInit() override;

private:
    template <class T> static T& Cast(PooledBehaviour& object)
    {
        if (auto* typed = dynamic_cast<T*>(&object))
            return *typed;
        throw std::bad_cast();
    }

    PooledBehaviour& GetObject(const std::string& templateName, PooledBehaviour* specific,
                               engine::Vec3 position, engine::Quat rotation, engine::Transform* parent);
    void PreparePool();
    PooledBehaviour& PrepareObject(const std::string& templateName, PooledObjectType type);

    std::map<std::string, std::vector<PooledBehaviour*>> _pooledObjects;
    bool _prepared = false;
    LevelFlowController* _levelFlowController = nullptr;
    ResourceSettings* _resourceSettings = nullptr;
    RefuelingBuildingSettings* _refuelingBuildingSettings = nullptr;
    MineSettings* _mineSettings = nullptr; // held for the mine's pools
    UpgradeSettings* _upgradeSettings = nullptr;
    engine::Subscription _preLoaded;
};
} // namespace game
