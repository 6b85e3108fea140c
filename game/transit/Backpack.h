#pragma once
// [SECTION] Backpack: a carrier's designer layout (the layers of collect points) and the rule that
// sets its stack's capacity from the player's upgrades.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/transit/BackpackCollectPreset.h"
#include "game/transit/ResourceContainer.h"

namespace game
{
class Backpack : public engine::Component
{
public:
    explicit Backpack(std::vector<BackpackCollectPreset> collectPresets = {})
        : _collectPresets(std::move(collectPresets))
    {
    }

    IResourceBackpack* ResourceContainer() const { return _resourceContainer.get(); }
    void SetCollectPresets(std::vector<BackpackCollectPreset> presets)
    {
        _collectPresets = std::move(presets);
    }

    virtual void Init();
    virtual void RefreshLadleCapacity() = 0;
    virtual void SetupMaxCapacity() = 0;

protected:
    std::vector<BackpackCollectPreset> _collectPresets;
    std::unique_ptr<game::ResourceContainer> _resourceContainer;
};
} // namespace game
