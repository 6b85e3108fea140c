/*
 * Carries fossil parts as a last-in, first-out list and hands out a random collect point, holding
 * parts, points and the random source by plain pointer, so they must outlive it.
 */
#pragma once
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "game/transit/IFossilBackpack.h"

namespace game
{
class FossilContainer final : public IFossilBackpack
{
public:
    FossilContainer(engine::Transform& transform, std::vector<engine::Transform*> collectPoints,
                    engine::Random& random)
        : _transform(&transform), _collectPoints(std::move(collectPoints)), _random(&random)
    {
    }

    engine::Transform& Transform() const override { return *_transform; }
    const engine::IReadOnlyReactiveCollection<IFossilResource*>& CollectedFossilResources() const override
    {
        return _collectedFossils;
    }
    void Collect(IFossilResource& fossil) override { _collectedFossils.Add(&fossil); }
    IFossilResource& Get() override
    {
        // Checked first because the index below would be -1 on an empty list.
        if (_collectedFossils.Count() == 0)
            throw std::out_of_range("FossilContainer.Get: no fossil part is carried");
        // The pointer is read before RemoveAt takes its entry out of the list.
        IFossilResource* last = _collectedFossils[_collectedFossils.Count() - 1];
        _collectedFossils.RemoveAt(_collectedFossils.Count() - 1);
        return *last;
    }
    engine::Transform& GetCollectPoint() override
    {
        if (_collectPoints.empty())
            return *_transform;
        // The draw must exclude the upper bound: four points need an index from 0 to 3.
        return *_collectPoints[static_cast<std::size_t>(
            _random->Range(0, static_cast<int>(_collectPoints.size())))];
    }

private:
    engine::Transform* _transform;
    std::vector<engine::Transform*> _collectPoints;
    engine::Random* _random;
    engine::ReactiveCollection<IFossilResource*> _collectedFossils;
};
} // namespace game
