/*
 * Keeps a carrier's pieces as a stack of pointers and picks the point where the next piece should
 * land, by comparing the count with the maximum capacity rather than the current one.
 */
#include "game/transit/ResourceContainer.h"

#include <stdexcept>

namespace game
{
ResourceContainer::ResourceContainer(engine::Transform& transform,
                                     std::vector<BackpackCollectPreset> collectPresets,
                                     engine::Random& random)
    : _collectPresets(std::move(collectPresets)), _transform(&transform), _random(&random)
{
}

IExtractiveResource& ResourceContainer::Get()
{
    if (_collectedResources.Count() == 0)
        throw std::out_of_range("ResourceContainer.Get: the stack is empty");
    // Copied out first, because RemoveAt drops the slot that holds the pointer.
    IExtractiveResource* last = _collectedResources[_collectedResources.Count() - 1];
    _collectedResources.RemoveAt(_collectedResources.Count() - 1);
    return *last;
}

engine::Transform& ResourceContainer::GetCollectPoint()
{
    // A zero maximum gives not-a-number, which no preset covers: the last layer is used.
    const float occupancy = static_cast<float>(Count()) / static_cast<float>(_maxCapacity);
    const BackpackCollectPreset* chosen = _collectPresets.empty() ? nullptr : &_collectPresets.back();
    for (const BackpackCollectPreset& preset : _collectPresets)
    {
        // The first match wins, so presets must be in rising order: 6 pieces of 20 give 0.3, which
        // skips a preset of 0.25 and takes one of 0.5.
        if (preset.MaxCapacityPercentage >= occupancy)
        {
            chosen = &preset;
            break;
        }
    }
    engine::Transform* point = chosen ? chosen->RandomPoint(*_random) : nullptr;
    return point ? *point : *_transform;
}
} // namespace game
