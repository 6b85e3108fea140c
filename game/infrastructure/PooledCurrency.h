#pragma once
// A coin or gem token that flies to a target (a building's counter) and frees itself on arrival.
#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "game/infrastructure/PooledBehaviour.h"
#include "game/infrastructure/PooledCurrencySettings.h"

namespace engine
{
class Transform;
}

namespace game
{
class PooledCurrency : public PooledBehaviour
{
public:
    void Construct(PooledCurrencySettings& pooledCurrencySettings);

    void Run(engine::Transform& target, std::function<void()> callback = {});
    // A parked token stops its flight: a recalled coin must not arrive in the next day.
    void BeforeReturnToPool() override;

private:
    engine::Task<> MoveAsync(engine::Transform& target, std::function<void()> callback,
                             engine::CancellationToken token);

    PooledCurrencySettings* _pooledCurrencySettings = nullptr;
    std::optional<engine::CancellationSource> _token;
};
} // namespace game
