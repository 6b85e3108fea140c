#include "game/shell/ResourceController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/config/ResourceSettings.h"

namespace game
{
void ResourceController::Construct(ResourceSettings& resourceSettings, engine::Random* random)
{
    _resourceSettings = &resourceSettings;
    _random = random;
}

void ResourceController::SetSources(LyingPiecesSource lyingPieces, PendingRockSource pendingRock)
{
    _lyingPieces = std::move(lyingPieces);
    _pendingRock = std::move(pendingRock);
}

void ResourceController::Initialize()
{
    // The produced currency's process-wide Spawned and Collected notifications are forwarded to
    // OnResourceSpawned and OnResourceCollected by the level once the converter's coins exist.
}

void ResourceController::Dispose()
{
    _createdResources.clear();
}

void ResourceController::OnResourceSpawned(const void* resource, const RewardItem& reward)
{
    _createdResources.push_back({resource, reward});
}

void ResourceController::OnResourceCollected(const void* resource)
{
    auto it = std::find_if(_createdResources.begin(), _createdResources.end(),
                           [resource](const CreatedResource& c) { return c.resource == resource; });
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

const std::map<RewardType, int>& ResourceController::GetLeftMoney()
{
    _leftCurrency.clear();
    engine::Random fallback(1);
    engine::Random& random = _random ? *_random : fallback;
    for (const CreatedResource& created : _createdResources)
        _leftCurrency[created.reward.RewardType] += created.reward.RewardCount(random);

    std::map<ExtractiveResourceType, int> pending =
        _pendingRock ? _pendingRock() : std::map<ExtractiveResourceType, int>{};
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
        first->second -= config->ConvertCount;
        if (first->second <= 0)
            pending.erase(first);
        _leftCurrency[config->RewardItem.RewardType] += config->RewardItem.RewardCount(random);
    }
    return _leftCurrency;
}
} // namespace game
