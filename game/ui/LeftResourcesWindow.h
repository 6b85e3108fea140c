#pragma once
// Shown at the end of a day when money is still lying in the level: a rewarded advert collects
// it, closing goes on to the result without it.
#include <vector>

#include "game/services/IAnalyticsService.h"
#include "game/shared/RewardType.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/Window.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui

namespace game
{
class IAdvertisingService;

class LeftResourcesWindow : public Window
{
public:
    static constexpr const char* PLACEMENT = "ad_rewarded_level_left_money";

    struct CurrencyPreset
    {
        game::RewardType RewardType = game::RewardType::Coin;
        engine::GameObject* _group = nullptr;
        engine::ui::Label* _countLabel = nullptr;
    };

    void Construct(IUser* user, UISystem& uiSystem, InGameDataContainer* dataContainer,
                   IAnalyticsService* analyticsService);
    void SetAdvertisingService(IAdvertisingService* advertisingService)
    {
        _advertisingService = advertisingService;
    }
    bool IsPopup() const override { return true; }

    void SetParts(engine::ui::Button* claimButton, engine::ui::Button* closeButton,
                  std::vector<CurrencyPreset> presets)
    {
        _claimButton = claimButton;
        _closeButton = closeButton;
        _currencyPresets = std::move(presets);
    }

protected:
    void Start() override;
    void OnShow() override;

private:
    void Claim();

    engine::ui::Button* _claimButton = nullptr; // shows the advert price
    engine::ui::Button* _closeButton = nullptr;
    std::vector<CurrencyPreset> _currencyPresets;
    IAdvertisingService* _advertisingService = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};
} // namespace game
