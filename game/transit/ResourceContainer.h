#pragma once
// One stack of a carrier: pieces pile up layer after layer of the designer's collect points.
#include <vector>

#include "engine/reactive/ReactiveCollection.h"
#include "game/transit/BackpackCollectPreset.h"
#include "game/transit/IResourceBackpack.h"

namespace game
{
class ResourceContainer final : public IResourceBackpack
{
public:
    ResourceContainer(engine::Transform& transform, std::vector<BackpackCollectPreset> collectPresets,
                      engine::Random& random);

    bool CanCollect() const override { return Count() < _capacity; }
    int Capacity() const override { return _capacity; }
    void SetCapacity(int capacity) override { _capacity = capacity; }
    int MaxCapacity() const override { return _maxCapacity; }
    void SetMaxCapacity(int maxCapacity) override { _maxCapacity = maxCapacity; }
    int Count() const override { return _collectedResources.Count(); }
    engine::Transform& Transform() const override { return *_transform; }
    void SetTransform(engine::Transform& transform) override { _transform = &transform; }
    const engine::IReadOnlyReactiveCollection<IExtractiveResource*>& CollectedResources() const override
    {
        return _collectedResources;
    }
    void Collect(IExtractiveResource& collectable) override { _collectedResources.Add(&collectable); }
    // Throws on an empty stack: callers check first.
    IExtractiveResource& Get() override;
    // A point of the first layer whose fill fraction covers the stack's fill (the last otherwise).
    engine::Transform& GetCollectPoint() override;

private:
    engine::ReactiveCollection<IExtractiveResource*> _collectedResources;
    std::vector<BackpackCollectPreset> _collectPresets;
    engine::Transform* _transform;
    engine::Random* _random;
    int _capacity = 0;
    int _maxCapacity = 0;
};
} // namespace game
