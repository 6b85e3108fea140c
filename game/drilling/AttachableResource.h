#pragma once
// A piece that hangs on the wall as a trigger without gravity until it is released.
#include "engine/reactive/Subscription.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/drilling/ExtractiveResource.h"

namespace game
{
class AttachableResource : public ExtractiveResource
{
public:
    static constexpr float COLLIDE_DELAY = 0.15f;

    using ExtractiveResource::ExtractiveResource;

    void Construct(ResourceSettings& resourceSettings, DestructibleSettings& destructibleSettings)
    {
        ExtractiveResource::Construct(resourceSettings);
        _destructibleSettings = &destructibleSettings;
    }

protected:
    void Awake() override;
    virtual void OnExtract();

    DestructibleSettings* _destructibleSettings = nullptr;
};

// A piece stuck between wall pieces: it falls once all of them are gone.
class DestructibleExtractiveResource;
class IDestructible;

class ConnectedExtractableResource : public AttachableResource
{
public:
    explicit ConnectedExtractableResource(
        ExtractiveResourceType type = ExtractiveResourceType::Gem,
        std::vector<DestructibleExtractiveResource*> extractedResources = {})
        : AttachableResource(type), _extractedResources(std::move(extractedResources))
    {
    }

    bool IsDestroyed() const override { return _destructibles.empty(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNeighbourDestroyed(IDestructible& piece);

    std::vector<DestructibleExtractiveResource*> _extractedResources;
    std::vector<IDestructible*> _destructibles;
    std::vector<engine::Subscription> _handlers;
};

// A nugget of a chunk: released from the chunk by a hit.
class MineResource : public AttachableResource
{
public:
    using AttachableResource::AttachableResource;

    bool IsDestroyed() const override { return _isExtracted; }
    void TryExtract();

protected:
    void Start() override;
    void OnExtract() override;

private:
    bool _isExtracted = false;
};
} // namespace game
