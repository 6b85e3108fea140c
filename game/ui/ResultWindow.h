/*
 * Keeps plain pointers to the services and parts that the end-of-day screen works with, plus one
 * latch for the continue button. Construct, SetParts and SetAdvertisingService fill them
 * independently. SetParts has to run before Start, because Start hooks only a button that is
 * already present, while the labels are looked at on each showing.
 */
#pragma once
// The end of a day: the day just finished and its reward; continue takes the reward and loads the
// next day behind the curtain (after the mine's opening on its day).
#include "game/config/IRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/mines/MineController.h"
#include "game/progress/IProgressData.h"
#include "game/services/IRateUsService.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/UIFader.h"
#include "game/ui/Window.h"

namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui

namespace game
{
class IAdvertisingService;

class ResultWindow : public Window
{
public:
    // TextFormat replaces {0} with the level index, so index 3 reads "第 3 天".
    static constexpr const char* _dayFormat = "第 {0} 天";
    static constexpr const char* REWARD_FORMAT = "+{0}";

    void Construct(IUser* user, UISystem& uiSystem, LevelFlowController* levelFlowController,
                   IProgressData* progressData, AudioManager* audioManager,
                   HapticFeedbackManager* hapticFeedbackManager, LevelSettings* levelSettings, UIFader* fader,
                   IRemoteConfigService* remoteConfigService, InGameDataContainer* dataContainer,
                   MineController* mineController, IRateUsService* rateUsService);
    // The advertising service is not among Construct's arguments. Until this is called the pointer
    // stays null, and OnContinue passes it on to AdvertisingAccess::HideBanner as it is.
    void SetAdvertisingService(IAdvertisingService* advertisingService)
    {
        _advertisingService = advertisingService;
    }
    bool IsPopup() const override { return false; }

    void SetParts(engine::ui::Button* continueButton, engine::ui::Label* dayLabel,
                  engine::ui::Label* completeRewardLabel)
    {
        _continueButton = continueButton;
        _dayLabel = dayLabel;
        _completeRewardLabel = completeRewardLabel;
    }

protected:
    void Start() override;
    void OnShow() override;

private:
    void OnContinue();
    // Does nothing without a level flow controller, and loads without a curtain when there is no
    // fader.
    void LoadNextDay();

    // None of these pointers is deleted by this class, so their objects must stay alive as long as
    // the window uses them.
    engine::ui::Button* _continueButton = nullptr;
    engine::ui::Label* _dayLabel = nullptr;
    engine::ui::Label* _completeRewardLabel = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    IProgressData* _progressData = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    AudioManager* _audioManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    LevelSettings* _levelSettings = nullptr;
    UIFader* _fader = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
    MineController* _mineController = nullptr;
    IRateUsService* _rateUsService = nullptr;
    // True from the first accepted continue until the next OnShow.
    bool _continuing = false;
};
} // namespace game
