/*
 * Adds a conveyor ride to the pooled rock piece. It inherits the default IsDestroyed, which is
 * true, so it needs no damage before pickup.
 */
#pragma once
// The mine's output: a pooled piece that rides the conveyor and can be picked up at any time.
#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "game/drilling/ExtractiveResource.h"
#include "game/settings/MineSettings.h"

namespace game
{
class ProducedResource : public ExtractiveResource
{
public:
    using ExtractiveResource::ExtractiveResource;

    // Call this two-argument form, not the base one, or _mineSettings stays null and the ride uses
    // default speeds.
    void Construct(ResourceSettings& resourceSettings, MineSettings& mineSettings)
    {
        ExtractiveResource::Construct(resourceSettings);
        _mineSettings = &mineSettings;
    }

    void SpawnFromPool() override;
    void Setup(ExtractiveResourceType resourceType, std::vector<engine::Vec3> path,
               std::vector<engine::Vec3> secondPartPath, std::function<void()> callback);

protected:
    void Awake() override;

private:
    engine::Task<> Ride(std::vector<engine::Vec3> path, std::vector<engine::Vec3> secondPartPath,
                        std::function<void()> callback, engine::CancellationToken token);

    MineSettings* _mineSettings = nullptr;
    // Kept apart from the inherited _token, which belongs to the flights started by Collect.
    std::optional<engine::CancellationSource> _rideToken;
};
} // namespace game
