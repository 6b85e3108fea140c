#pragma once
// Private to engine/physics: the broadphase the physics world steps with.
#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <vector>

namespace engine::detail
{
// Bullet's tree broadphase over a sorted pair cache. Each step the cache's pairs are sorted by
// proxy creation order to find duplicates and pairs whose bounds came apart; Bullet sorts the
// whole list from scratch, this one sorts only the stretches out of order and merges them. The
// pairs come out in the same order and the same ones are dropped in the same order, so the
// simulation is the same, step for step.
class OrderedBroadphase : public btDbvtBroadphase
{
public:
    explicit OrderedBroadphase(btOverlappingPairCache* pairCache) : btDbvtBroadphase(pairCache) {}

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    void DropStalePairs(btDispatcher* dispatcher);

    std::vector<btBroadphasePair> _scratch;
    std::vector<std::size_t> _bounds;
};
} // namespace engine::detail
