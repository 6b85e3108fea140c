#pragma once
// The mine plot's remaining price of one currency: set at once when the plot appears, and counted
// down after each delivered item in step with the flying currency.
#include <functional>
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/shared/CurrencyType.h"
#include "game/shared/PriceData.h"
// Complete types for the container's injection of Construct.
#include "game/infrastructure/PooledCurrencySettings.h"
#include "game/settings/MineSettings.h"

namespace engine::ui
{
class Label;
}

namespace game
{
class DeliveredMineResourceCounter : public engine::Component
{
public:
    // Added to the count-down so it ends just after the last item lands.
    static constexpr float ArtificialDelay = 0.05f;

    explicit DeliveredMineResourceCounter(game::CurrencyType currencyType = game::CurrencyType::Coin)
        : CurrencyType(currencyType)
    {
    }

    void Construct(MineSettings& mineSettings, PooledCurrencySettings* pooledCurrencySettings);
    // Scene wiring.
    void SetLabel(engine::ui::Label* currencyLabel) { _currencyLabel = currencyLabel; }

    // `currencyFunc` answers the amount of this currency delivered so far.
    void Setup(std::function<int()> currencyFunc);
    // Instantly, or counted down over the flight of one item; a new refresh cancels a running one.
    void Refresh(bool isInstant = false);

    int ShownValue() const { return _value; }

    const game::CurrencyType CurrencyType;

protected:
    void OnDestroy() override;

private:
    float PriceCount() const { return _priceData ? _priceData->Count : 0.0f; }
    int Delivered() const { return _currencyFunc ? _currencyFunc() : 0; }
    void Show(int value);
    engine::Task<> CountDown(float target, engine::CancellationToken token);

    engine::ui::Label* _currencyLabel = nullptr;
    int _value = 0;
    std::function<int()> _currencyFunc;
    std::optional<PriceData> _priceData;
    MineSettings* _mineSettings = nullptr;
    PooledCurrencySettings* _pooledCurrencySettings = nullptr;
    std::optional<engine::CancellationSource> _refreshToken;
};
} // namespace game
