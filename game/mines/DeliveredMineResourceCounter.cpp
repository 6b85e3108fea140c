/*
 * Shows the price still to be delivered in one currency, as the price count minus what the stored
 * function reports. Setup picks the price and shows the remainder at once; later refreshes animate
 * from the shown value to the new remainder. One token source covers the animation, so at most one
 * count-down is meant to drive the label.
 */
#include "game/mines/DeliveredMineResourceCounter.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/core/World.h"
#include "game/infrastructure/CalculateHelper.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"

namespace game
{
void DeliveredMineResourceCounter::Construct(MineSettings& mineSettings,
                                             PooledCurrencySettings* pooledCurrencySettings)
{
    _mineSettings = &mineSettings;
    _pooledCurrencySettings = pooledCurrencySettings;
}

void DeliveredMineResourceCounter::Setup(std::function<int()> currencyFunc)
{
    _currencyFunc = std::move(currencyFunc);
    _priceData.reset();
    if (_mineSettings)
    {
        for (const PriceData& price : _mineSettings->UnlockPriceData)
        {
            // Only the first entry of this currency counts. With no match the price is 0 and the
            // counter shows 0.
            if (price.Type == CurrencyType)
            {
                _priceData = price;
                break;
            }
        }
    }
    Refresh(true);
}

void DeliveredMineResourceCounter::Refresh(bool isInstant)
{
    if (isInstant)
    {
        // Stops a running count-down first, or its next step would overwrite the value set here.
        TaskUtil::CancelToken(_refreshToken);
        Show(std::max(0, static_cast<int>(PriceCount()) - Delivered()));
        return;
    }
    CountDown(PriceCount() - static_cast<float>(Delivered()), TaskUtil::RefreshToken(_refreshToken)).Forget();
}

engine::Task<> DeliveredMineResourceCounter::CountDown(float target, engine::CancellationToken token)
{
    const float flyTime =
        _pooledCurrencySettings ? _pooledCurrencySettings->FlyTime : PooledCurrencySettings().FlyTime;
    // The longer of the two times sets the length: a flight of 0.5 and an item delay of 0.2 give
    // 0.5 + 0.05 = 0.55.
    const float itemDelay = _mineSettings ? _mineSettings->SpawnCurrencyItemDelay : 0.0f;
    // The step function captures this, so the count must also end when the component is destroyed,
    // not just on a new refresh.
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    // Each step closes the given share of what is left, so the count slows down as it lands.
    engine::Task<> countDown = TaskExtensions::Lerp(
        GetWorld(),
        [this, target](float t)
        {
            t = std::min(t, 1.0f);
            // Starts from the value last shown, not the original one. From 100 towards 40, t = 0.5
            // shows 70, then t = 0.75 gives 47.5, shown as 47, and t = 1 lands on 40.
            const float value = static_cast<float>(_value) + t * (target - static_cast<float>(_value));
            Show(std::max(0, static_cast<int>(value)));
        },
        std::max(flyTime, itemDelay) + ArtificialDelay, nullptr, bound.Token(), engine::Timing::Step);
    co_await countDown;
}

void DeliveredMineResourceCounter::Show(int value)
{
    _value = value;
    if (_currencyLabel)
        _currencyLabel->SetText(CalculateHelper::FormatNumber(value));
}

void DeliveredMineResourceCounter::OnDestroy()
{
    TaskUtil::CancelToken(_refreshToken);
}
} // namespace game
