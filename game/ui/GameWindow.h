#pragma once
// The window of the day while the loader is driven: the day label, the day's progress bar, the
// next-day button once every wall is down, the settings button, and an idle timer that offers an
// interstitial after a long time without a touch.
#include <optional>

#include "engine/reactive/Subscription.h"
#include "game/config/IRemoteConfigService.h"
#include "game/player/JoystickController.h"
#include "game/progress/IProgressData.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/Window.h"

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

namespace game
{
class BounceButton;
class SelfLoopedTweenController;

class GameWindow : public Window
{
public:
    static constexpr const char* DAY_FORMAT = "第 {0} 天";
    static constexpr const char* IDLE_PLACEMENT = "ad_interstitial_game_idle_no_input";
    static constexpr const char* NEXT_DAY_PLACEMENT = "ad_interstitial_instant_button_next_day";

    void Construct(IUser* user, UISystem& uiSystem, IProgressData* progressData,
                   LevelFlowController* levelFlowController, InGameDataContainer* dataContainer,
                   UIIntermissionController* intermissionController,
                   IRemoteConfigService* remoteConfigService, JoystickController* joystickController);
    bool IsPopup() const override { return false; }

    struct Parts
    {
        BounceButton* nextDayButton = nullptr;
        SelfTweenController* nextDayAppearController = nullptr;
        SelfLoopedTweenController* nextDayLoopController = nullptr;
        engine::ui::Image* filledImage = nullptr;
        engine::ui::Label* dayLabel = nullptr;
        engine::ui::Button* settingsButton = nullptr;
        float delayBeforeNextDayButtonAppear = 1.0f;
        int noInputTime = 60;
    };
    void SetParts(const Parts& parts);

    // The day's progress: 1 - walls left / walls at the start of the day.
    void SetWallCount(int wallsLeft, int initialWallCount);
    bool IsNextDayButtonShown() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void Refresh() override;

private:
    void ShowNextDayButton();
    void RestartIdleTimer();
    engine::Task<> IdleTimer(engine::CancellationToken token);
    void OnNextDay();

    BounceButton* _nextDayButton = nullptr;
    float _delayBeforeNextDayButtonAppear = 1.0f;
    SelfTweenController* _nextDayAppearController = nullptr;
    SelfLoopedTweenController* _nextDayLoopController = nullptr;
    engine::ui::Image* _filledImage = nullptr;
    engine::ui::Label* _dayLabel = nullptr;
    // The offer list, the shop button and the exhibit strip of the HUD join here with their
    // features (each is refreshed on show).
    engine::ui::Button* _settingsButton = nullptr;
    int _noInputTime = 60;
    int _wallsLeft = 0;
    int _initialWallCount = 0;
    bool _isNextDayShown = false;
    std::optional<engine::CancellationSource> _token;

    IProgressData* _progressData = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
    UIIntermissionController* _intermissionController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    JoystickController* _joystickController = nullptr;
    engine::Subscription _clicked;
    engine::Subscription _released;
    int _pressed = 0;
    int _releasedButton = 0;
};
} // namespace game
