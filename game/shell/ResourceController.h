#pragma once
// The money still to be had in the level when the day ends: coins and gems produced and not yet
// picked up, rock lying in the level and rock waiting at the converter, each started batch of a
// rock kind valued as one full conversion.
#include "engine/core/Random.h"
#include "engine/reactive/Subscription.h"
#include "game/config/ResourceSettings.h"
#include <functional>
#include <map>
#include <vector>

#include "game/shared/ExtractiveResourceType.h"
#include "game/shared/RewardItem.h"
#include "game/shared/RewardType.h"

namespace game
{

class ConverterBuilding;
class WallContainer;

class ResourceController
{
public:
    // Where the rock of the level is found: the pieces lying in the level (the wall row's list)
    // and the rock delivered to the converter and not yet converted (kind -> count).
    using LyingPiecesSource = std::function<std::vector<ExtractiveResourceType>()>;
    using PendingRockSource = std::function<std::map<ExtractiveResourceType, int>()>;

    void Construct(ConverterBuilding* converterBuilding, WallContainer* wallContainer,
                   ResourceSettings& resourceSettings, engine::Random* random);
    // The level's converter and wall row when the container did not know them; set ones stay.
    void SetLevelObjects(ConverterBuilding* converterBuilding, WallContainer* wallContainer);
    // Replaces where the rock is read from (a level without the usual buildings).
    void SetSources(LyingPiecesSource lyingPieces, PendingRockSource pendingRock);

    // Follows the produced currency from its appearance to its pick-up.
    void Initialize();
    void Dispose();

    // A coin or gem rolled off the conveyor (`resource` identifies it until it is collected).
    void OnResourceSpawned(const void* resource, const RewardItem& reward);
    void OnResourceCollected(const void* resource);

    bool IsResourcesLeft() const;
    // Rebuilt on every call; a ranged reward draws a fresh count each time.
    const std::map<RewardType, int>& GetLeftMoney();

private:
    struct ProducedItem
    {
        const void* resource;
        RewardItem reward;
    };

    std::map<RewardType, int> _leftCurrency;
    std::vector<ProducedItem> _createdResources;
    ConverterBuilding* _converterBuilding = nullptr;
    WallContainer* _wallContainer = nullptr;
    ResourceSettings* _resourceSettings = nullptr;
    engine::Random* _random = nullptr;
    LyingPiecesSource _lyingPieces;
    PendingRockSource _pendingRock;
    engine::Subscription _spawned;
    engine::Subscription _collected;
};
} // namespace game
