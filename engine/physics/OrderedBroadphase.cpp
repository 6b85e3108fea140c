/*
 * Finds overlapping pairs through Bullet's trees, then cleans the pair cache in one pass. Sorting
 * brings copies of a pair together, so comparing each entry with the one before it is enough to
 * spot duplicates. Dropped entries are first emptied in place and then squeezed out, which leaves
 * the survivors sorted for the next step.
 */
#include "engine/physics/OrderedBroadphase.h"

#include "engine/physics/NearlySorted.h"

namespace engine::detail
{
void OrderedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher)
{
    collide(dispatcher);
    DropStalePairs(dispatcher);
}

void OrderedBroadphase::DropStalePairs(btDispatcher* dispatcher)
{
    if (!m_paircache->hasDeferredRemoval())
        return;
    btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
    const int count = pairs.size();
    if (count == 0)
        return;
    SortNearlySorted(&pairs[0], static_cast<std::size_t>(count), btBroadphasePairSortPredicate(), _scratch,
                     _bounds);
    // A pair found again this step sits right after its first copy, which keeps the algorithm.
    int dropped = 0;
    // Null matches no real pair, so the first entry is never taken for a duplicate.
    btBroadphaseProxy* previous0 = nullptr;
    btBroadphaseProxy* previous1 = nullptr;
    for (int i = 0; i < count; ++i)
    {
        btBroadphasePair& pair = pairs[i];
        const bool duplicate = pair.m_pProxy0 == previous0 && pair.m_pProxy1 == previous1;
        // Remembered before the proxies are cleared below, so a third copy in a row is still
        // recognised.
        previous0 = pair.m_pProxy0;
        previous1 = pair.m_pProxy1;
        const bool apart = !duplicate && !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                                                    static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
        if (!duplicate && !apart)
            continue;
        // Releases the pair's collision algorithm through the dispatcher before the entry is
        // discarded.
        m_paircache->cleanOverlappingPair(pair, dispatcher);
        pair.m_pProxy0 = nullptr;
        pair.m_pProxy1 = nullptr;
        ++dropped;
    }
    if (dropped == 0)
        return;
    // Close the gaps, keeping the order.
    int kept = 0;
    // `kept` never runs ahead of `i`, so no unread entry is overwritten: with 1 and 3 of five
    // dropped, entries 0, 2, 4 land in 0, 1, 2.
    for (int i = 0; i < count; ++i)
    {
        if (pairs[i].m_pProxy0 != nullptr)
            pairs[kept++] = pairs[i];
    }
    pairs.resize(kept);
}
} // namespace engine::detail
