/*
 * Tracks what the level could still pay out and turns it into currency totals. Currency items
 * enter _createdResources on the spawn event and leave it on the collect event, while rock is not
 * stored here but read through two source functions when a query runs. Initialize starts the event
 * tracking, and Dispose ends it and forgets the items. GetLeftMoney values rock through the
 * settings handed to Construct.
 */
#include "game/shell/ResourceController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/config/ResourceSettings.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/drilling/WallContainer.h"
#include "game/economy/ConverterBuilding.h"
#include "game/economy/CreatedResource.h"

namespace game
{
void ResourceController::Construct(ConverterBuilding* converterBuilding, WallContainer* wallContainer,
                                   ResourceSettings& resourceSettings, engine::Random* random)
{
    _resourceSettings = &resourceSettings;
    _random = random;
    SetLevelObjects(converterBuilding, wallContainer);
}

void ResourceController::SetLevelObjects(ConverterBuilding* converterBuilding, WallContainer* wallContainer)
{
    // The first non-null converter wins, and its source is installed only at that moment. The
    // lambda holds the raw pointer, so the converter must outlive later queries.
    if (!_converterBuilding && converterBuilding)
    {
        _converterBuilding = converterBuilding;
        ConverterBuilding* converter = converterBuilding;
        _pendingRock = [converter] { return converter->CollectedResources(); };
    }
    if (!_wallContainer && wallContainer)
    {
        _wallContainer = wallContainer;
        WallContainer* walls = wallContainer;
        _lyingPieces = [walls]
        {
            std::vector<ExtractiveResourceType> types;
            for (IExtractiveResource* piece : walls->ExtractiveResources())
                types.push_back(piece->Type());
            return types;
        };
    }
}

void ResourceController::SetSources(LyingPiecesSource lyingPieces, PendingRockSource pendingRock)
{
    _lyingPieces = std::move(lyingPieces);
    _pendingRock = std::move(pendingRock);
}

void ResourceController::Initialize()
{
    _spawned = game::CreatedResource::Spawned.Subscribe(
        [this](IRewardResource& resource) { OnResourceSpawned(&resource, resource.RewardItem()); });
    _collected = game::CreatedResource::AnyCollected.Subscribe([this](IRewardResource& resource)
                                                               { OnResourceCollected(&resource); });
}

void ResourceController::Dispose()
{
    _spawned = {};
    _collected = {};
    _createdResources.clear();
}

void ResourceController::OnResourceSpawned(const void* resource, const RewardItem& reward)
{
    _createdResources.push_back({resource, reward});
}

void ResourceController::OnResourceCollected(const void* resource)
{
    // Matching is by address, so the pointer passed here must be the one given at spawn. An
    // unknown item is ignored.
    auto it = std::find_if(_createdResources.begin(), _createdResources.end(),
                           [resource](const ProducedItem& c) { return c.resource == resource; });
    if (it != _createdResources.end())
        _createdResources.erase(it);
}

bool ResourceController::IsResourcesLeft() const
{
    if (!_createdResources.empty())
        return true;
    if (_lyingPieces && !_lyingPieces().empty())
        return true;
    return _pendingRock && !_pendingRock().empty();
}

// The returned reference points at the member map, which the next call clears; copy it to keep the
// figures.
const std::map<RewardType, int>& ResourceController::GetLeftMoney()
{
    _leftCurrency.clear();
    engine::Random fallback(1);
    engine::Random& random = _random ? *_random : fallback;
    for (const ProducedItem& created : _createdResources)
        _leftCurrency[created.reward.RewardType] += created.reward.RewardCount(random);

    std::map<ExtractiveResourceType, int> pending =
        _pendingRock ? _pendingRock() : std::map<ExtractiveResourceType, int>{};
    // Lying and delivered rock of a kind are pooled before batching: 2 delivered and 1 lying fill
    // one batch of 3, not two.
    if (_lyingPieces)
    {
        for (ExtractiveResourceType piece : _lyingPieces())
            pending[piece] += 1;
    }
    while (!pending.empty())
    {
        auto first = pending.begin();
        const ResourceConfig* config =
            _resourceSettings ? _resourceSettings->GetResourceConfig(first->first) : nullptr;
        // A kind without a record cannot be valued: it is left out. So is a record that converts
        // nothing (it would never use its pieces up).
        if (!config || config->ConvertCount <= 0)
        {
            pending.erase(first);
            continue;
        }
        // One pass is one conversion, and a last partial batch pays in full: 7 pieces at
        // ConvertCount 3 go 4, 1, -2, giving three rewards, each with its own RewardCount call.
        first->second -= config->ConvertCount;
        if (first->second <= 0)
            pending.erase(first);
        // config points into the settings, not into pending, so it stays usable after the erase.
        _leftCurrency[config->RewardItem.RewardType] += config->RewardItem.RewardCount(random);
    }
    return _leftCurrency;
}
} // namespace game
