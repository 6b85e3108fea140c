#pragma once
// The price shown on a price button: a number with the currency's icon, an advert mark (ready or
// not, watched every frame until one is ready), or "free".
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/economy/CurrencySettings.h"
#include "game/services/IAdvertisingService.h"
#include "game/shared/PriceData.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

namespace game
{
class UICurrencyElement : public engine::Component
{
public:
    void Construct(CurrencySettings* currencySettings, IAdvertisingService* advertisingService)
    {
        _currencySettings = currencySettings;
        _advertisingService = advertisingService;
    }

    struct Parts
    {
        bool isAngular = false;
        engine::ui::Image* backgroundImage = nullptr;
        engine::GameObject* currencyGroup = nullptr;
        engine::ui::Label* currencyLabel = nullptr;
        engine::ui::Image* currencyImage = nullptr;
        engine::GameObject* adsGroup = nullptr;
        engine::GameObject* adsUnavailable = nullptr;
        engine::GameObject* adsAvailable = nullptr;
        engine::GameObject* freeGroup = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Setup(const PriceData& priceData);
    const PriceData& Price() const { return _priceData; }

protected:
    void OnDisable() override;

private:
    void ShowAdvertReady(bool ready);
    engine::Task<> WatchAdverts(engine::CancellationToken token);

    Parts _parts;
    PriceData _priceData;
    std::optional<engine::CancellationSource> _token;
    CurrencySettings* _currencySettings = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
};
} // namespace game
