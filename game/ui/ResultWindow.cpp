/*
 * Fills the end-of-day screen each time it is shown and, on continue, pays the completion coins
 * and starts the load of the next day. Start hooks the button, OnShow draws the labels and clears
 * the `_continuing` latch, and OnContinue reaches LoadNextDay either directly or through a
 * callback given to the mine controller. Objects used here directly are tested for null first, so
 * a missing one skips its own step and the rest still runs.
 */
#include "game/ui/ResultWindow.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"
#include "game/ui/AdvertisingAccess.h"
#include "game/ui/EmptyWindow.h"
#include "game/ui/TextFormat.h"

namespace game
{
void ResultWindow::Construct(IUser* user, UISystem& uiSystem, LevelFlowController* levelFlowController,
                             IProgressData* progressData, AudioManager* audioManager,
                             HapticFeedbackManager* hapticFeedbackManager, LevelSettings* levelSettings,
                             UIFader* fader, IRemoteConfigService* remoteConfigService,
                             InGameDataContainer* dataContainer, MineController* mineController,
                             IRateUsService* rateUsService)
{
    Window::Construct(user, uiSystem);
    _levelFlowController = levelFlowController;
    _progressData = progressData;
    _audioManager = audioManager;
    _hapticFeedbackManager = hapticFeedbackManager;
    _levelSettings = levelSettings;
    _fader = fader;
    _remoteConfigService = remoteConfigService;
    _dataContainer = dataContainer;
    _mineController = mineController;
    _rateUsService = rateUsService;
}

void ResultWindow::Start()
{
    Window::Start();
    if (_continueButton)
        _continueButton->Clicked.Add([this] { OnContinue(); });
}

void ResultWindow::OnShow()
{
    Window::OnShow();
    _continuing = false;
    // Without progress data the index falls back to 0, and that value feeds both the day label and
    // the rate-us comparison below.
    const int levelIndex = _progressData ? _progressData->LevelIndex() : 0;
    if (_dayLabel)
        _dayLabel->SetText(TextFormat::Format(_dayFormat, levelIndex));
    // A complete coin count of 25 is drawn as "+25". OnContinue reads the same setting again when
    // it pays, so the label shows the amount but does not fix it.
    if (_completeRewardLabel && _levelSettings)
        _completeRewardLabel->SetText(TextFormat::Format(REWARD_FORMAT, _levelSettings->CompleteCoinCount()));
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Light);
    if (_audioManager)
        _audioManager->Play2DSound(SoundType::LevelFinish);
    if (game::CameraController* camera = _dataContainer ? _dataContainer->CameraController() : nullptr)
        camera->ChangeState(CameraStates::ResultEnter);
    // This is an equality test, not a threshold: with the setting at 3 the request is made at
    // index 3 and not at 4 or later.
    if (_remoteConfigService && _remoteConfigService->RATE_US_AFTER_LEVEL() == levelIndex)
    {
        // The rate-us service opens its popup over this window; the window system takes the
        // request once this switch is over.
        ComponentExtensions::InvokeWithFrameDelay(*this,
                                                  [this]
                                                  {
                                                      if (_rateUsService)
                                                          _rateUsService->ShowRateUs();
                                                  });
    }
}

void ResultWindow::OnContinue()
{
    // One continue per showing: a second tap while the curtain closes would load twice.
    if (_continuing)
        return;
    // Set before the reward is claimed, so a repeated click can neither pay twice nor load twice.
    // Only OnShow clears it.
    _continuing = true;
    if (_user && _levelSettings)
        _user->ClaimReward(RewardItem(RewardType::Coin, _levelSettings->CompleteCoinCount()));
    AdvertisingAccess::HideBanner(_advertisingService);
    if (_progressData && _remoteConfigService &&
        _progressData->LevelIndex() == _remoteConfigService->MineUnlockLevelIndex())
    {
        // The interface clears for the mine's opening, which ends by loading the next day.
        System().ShowWindow<EmptyWindow>();
        if (_mineController)
        {
            // The load now belongs to the callback, hence the return: falling through would also
            // start it at once. Without a mine controller control does fall through, so the day
            // still loads. The callback captures this window, which must therefore outlive the
            // opening.
            _mineController->Unlock([this] { LoadNextDay(); });
            return;
        }
    }
    LoadNextDay();
}

void ResultWindow::LoadNextDay()
{
    if (!_levelFlowController)
        return;
    // Copied to locals so that the callbacks below capture these two pointers and not the window.
    // The flow and the fader still have to outlive the load.
    LevelFlowController* flow = _levelFlowController;
    UIFader* fader = _fader;
    if (!fader)
    {
        flow->Load().Forget();
        return;
    }
    // The load is given to the fader as a callback, and the load gets a callback of its own that
    // hides the curtain again. Hiding is thus driven by the load and not by this method.
    fader->Show([flow, fader] { return flow->Load([fader] { fader->Hide(); }); });
}
} // namespace game
