/*
 * Reuses the wall piece's subscriptions and event but replaces its health rule with a list of
 * nuggets.
 */
#pragma once
// A chunk of rock that sheds one nugget per hit and is never picked up itself.
#include <vector>

#include "game/drilling/DestructibleExtractiveResource.h"

namespace game
{
class MineResource;

class DestructibleMine : public DestructibleExtractiveResource
{
public:
    static constexpr float HIDE_DELAY = 2.0f;
    static constexpr float HIDE_TIME = 0.25f;

    explicit DestructibleMine(ExtractiveResourceType type = ExtractiveResourceType::Granite_1,
                              std::vector<MineResource*> mineResources = {})
        : DestructibleExtractiveResource(type), _mineResources(std::move(mineResources))
    {
    }

    void SetMineResources(std::vector<MineResource*> mineResources)
    {
        _mineResources = std::move(mineResources);
    }
    const std::vector<MineResource*>& MineResources() const { return _mineResources; }

    // CanCollect in the base returns this value, so a constant false keeps the chunk from being
    // picked up, even after it has been destroyed.
    bool IsDestroyed() const override { return false; }
    bool TryDestroy(int damage) override;

protected:
    void OnDestroyed() override;
    void Wall_Destroyed(Wall& wall) override;
    void OnShardActivated(engine::FractureShard& shard, engine::FractureRoot& root) override;

private:
    // Plain pointers taken from the front, one per hit; removing one does not delete the nugget.
    std::vector<MineResource*> _mineResources;
};
} // namespace game
