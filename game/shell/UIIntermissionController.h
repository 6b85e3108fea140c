#pragma once
// The countdown shown before an interstitial advert: 5, 4, 3, 2, 1, then the advert. An instant
// offer shows the advert at once; ShowInterstitial cuts a running countdown short.
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/shell/InjectedManager.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Label;
}

namespace game
{
class IAdvertisingService;
class SelfTweenController;

class UIIntermissionController : public InjectedManager<UIIntermissionController>
{
public:
    static constexpr const char* TYPE_NAME = "UIIntermissionController";
    static constexpr int IntermissionDuration = 5;

    // Handed over once the advertising service exists (its interface is still being written).
    void SetAdvertisingService(IAdvertisingService* advertisingService)
    {
        _advertisingService = advertisingService;
    }
    void SetParts(engine::GameObject* intermissionGroup, engine::ui::Label* timerLabel,
                  SelfTweenController* appearController)
    {
        _intermissionGroup = intermissionGroup;
        _timerLabel = timerLabel;
        _appearController = appearController;
    }

    void TryShowInterstitial(const std::string& placementName, bool isInstant);
    void ShowInterstitial(const std::string& placementName);

    bool IsIntermissionShown() const { return _isIntermissionShown; }
    engine::GameObject* IntermissionGroup() const { return _intermissionGroup; }
    engine::ui::Label* TimerLabel() const { return _timerLabel; }

protected:
    void Init() override;

private:
    engine::Task<> Countdown(std::string placementName, engine::CancellationToken token);

    engine::GameObject* _intermissionGroup = nullptr;
    engine::ui::Label* _timerLabel = nullptr;
    SelfTweenController* _appearController = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    bool _isIntermissionShown = false;
    std::optional<engine::CancellationSource> _token;
};
} // namespace game
