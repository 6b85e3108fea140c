/*
 * Turns three inputs into the day's display: the wall count, the level's finished flag and the
 * joystick's touches. Construct and SetParts must run before Start and OnEnable, which hook up
 * only the parts they find. Wall changes arrive through a subscription and end in SetWallCount,
 * which remembers the numbers so that OnShow can redraw the bar later. OnShow also decides when
 * the next-day button appears and starts the idle countdown, which later touches restart. The
 * countdowns take their token from the shared _token, and OnDisable cancels it.
 */
#include "game/ui/GameWindow.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/drilling/WallContainer.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/shell/LevelController.h"
#include "game/ui/BounceButton.h"
#include "game/ui/SelfLoopedTweenController.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/TextFormat.h"

namespace game
{
void GameWindow::Construct(IUser* user, UISystem& uiSystem, IProgressData* progressData,
                           LevelFlowController* levelFlowController, InGameDataContainer* dataContainer,
                           UIIntermissionController* intermissionController,
                           IRemoteConfigService* remoteConfigService, JoystickController* joystickController)
{
    Window::Construct(user, uiSystem);
    _progressData = progressData;
    _levelFlowController = levelFlowController;
    _dataContainer = dataContainer;
    _intermissionController = intermissionController;
    _remoteConfigService = remoteConfigService;
    _joystickController = joystickController;
}

void GameWindow::SetParts(const Parts& parts)
{
    _nextDayButton = parts.nextDayButton;
    _nextDayAppearController = parts.nextDayAppearController;
    _nextDayLoopController = parts.nextDayLoopController;
    _filledImage = parts.filledImage;
    _dayLabel = parts.dayLabel;
    _settingsButton = parts.settingsButton;
    _delayBeforeNextDayButtonAppear = parts.delayBeforeNextDayButtonAppear;
    _noInputTime = parts.noInputTime;
}

void GameWindow::Start()
{
    Window::Start();
    // Click handlers are added here and not in OnEnable because nothing removes them: added on
    // each enable, they would pile up and one click would complete several days.
    if (_nextDayButton)
        _nextDayButton->Clicked.Add([this] { OnNextDay(); });
    if (_settingsButton)
        _settingsButton->Clicked.Add([this] { System().ShowWindow<SettingsPopup>(); });
}

void GameWindow::OnEnable()
{
    Window::OnEnable();
    if (_joystickController)
    {
        // The subscriptions last as long as these members hold them; OnDisable overwrites both
        // with empty ones.
        _clicked = _joystickController->Clicked.Subscribe([this] { RestartIdleTimer(); });
        _released = _joystickController->Released.Subscribe([this] { RestartIdleTimer(); });
    }
    if (_nextDayButton)
    {
        // The attention loop rests while the button is held and resumes on release. The returned
        // ids are kept because OnDisable needs them to remove the handlers.
        _pressed = _nextDayButton->Pressed.Add(
            [this]
            {
                if (_nextDayLoopController)
                    _nextDayLoopController->Stop();
            });
        _releasedButton = _nextDayButton->Released.Add(
            [this]
            {
                if (_nextDayLoopController)
                    _nextDayLoopController->PlayLooped();
            });
    }
    // One frame later, once the day's wall row has registered itself: only changes count here.
    ComponentExtensions::InvokeWithFrameDelay(
        *this,
        [this]
        {
            // Looked up inside the delayed call, since the container may not exist yet when the
            // window is enabled.
            WallContainer* walls = _dataContainer ? _dataContainer->WallContainer() : nullptr;
            if (!walls)
                return;
            // The initial count is read again at each change, so the fraction uses the container's
            // current value.
            _container.Subscribe(walls->Walls().ObserveCountChanged(), [this, walls](const int& count)
                                 { SetWallCount(count, walls->InitialWallCount()); });
        });
}

void GameWindow::OnDisable()
{
    Window::OnDisable();
    _clicked = {};
    _released = {};
    if (_nextDayButton)
    {
        _nextDayButton->Pressed.Remove(_pressed);
        _nextDayButton->Released.Remove(_releasedButton);
    }
    _pressed = _releasedButton = 0;
    // Ends a running countdown, so that a disabled window does not bring up an interstitial.
    TaskUtil::CancelToken(_token);
}

void GameWindow::SetWallCount(int wallsLeft, int initialWallCount)
{
    // Stored even when there is no image, because OnShow falls back on these numbers when the wall
    // container is gone.
    _wallsLeft = wallsLeft;
    _initialWallCount = initialWallCount;
    // The check avoids a division by zero and leaves the bar as it was. With 10 walls at the start
    // and 3 left, the fill is 1 - 0.3 = 0.7.
    if (_filledImage && initialWallCount > 0)
        _filledImage->SetFillAmount(1.0f -
                                    static_cast<float>(wallsLeft) / static_cast<float>(initialWallCount));
}

bool GameWindow::IsNextDayButtonShown() const
{
    return _nextDayButton && _nextDayButton->Owner().IsActiveSelf();
}

void GameWindow::OnShow()
{
    Window::OnShow();
    // The index counts from zero, so index 0 is shown as day 1.
    if (_dayLabel && _progressData)
        _dayLabel->SetText(TextFormat::Format(DAY_FORMAT, _progressData->LevelIndex() + 1));
    LevelController* level = _dataContainer ? _dataContainer->LevelController() : nullptr;
    // The bar takes the best source there is: the live walls, then the last remembered counts,
    // then just the finished flag.
    if (WallContainer* walls = _dataContainer ? _dataContainer->WallContainer() : nullptr)
        SetWallCount(walls->Walls().Count(), walls->InitialWallCount());
    else if (_initialWallCount > 0)
        SetWallCount(_wallsLeft, _initialWallCount);
    else if (_filledImage)
        _filledImage->SetFillAmount(level && level->IsFinished() ? 1.0f : 0.0f); // no wall row yet
    // Hidden first on each show, so an unfinished day never keeps the button from the day before.
    if (_nextDayButton)
        _nextDayButton->Owner().SetActive(false);
    if (level && level->IsFinished())
    {
        // If the button has already appeared for this finished day, coming back to the window
        // shows it at once instead of repeating the delay.
        if (_isNextDayShown)
        {
            ShowNextDayButton();
        }
        else
        {
            ComponentExtensions::InvokeWithDelay(*this, _delayBeforeNextDayButtonAppear,
                                                 [this]
                                                 {
                                                     // The flag is set only once the delay has run out,
                                                     // together with the button itself.
                                                     ShowNextDayButton();
                                                     _isNextDayShown = true;
                                                 });
        }
    }
    // Started on show as well, so the countdown runs even if the player never touches the screen.
    if (_remoteConfigService && _remoteConfigService->AD_INTERSTITIAL_GAME_IDLE_NO_INPUT())
        IdleTimer(TaskUtil::RefreshToken(_token)).Forget();
}

void GameWindow::Refresh()
{
    // The shop button redraws its offer here once the shop exists.
}

void GameWindow::ShowNextDayButton()
{
    if (!_nextDayButton)
        return;
    if (_nextDayAppearController)
    {
        // Rewound and started before the object is activated, so the button does not first appear
        // in its final pose.
        _nextDayAppearController->Reset();
        _nextDayAppearController->Play();
    }
    _nextDayButton->Owner().SetActive(true);
}

void GameWindow::RestartIdleTimer()
{
    if (_remoteConfigService && _remoteConfigService->AD_INTERSTITIAL_GAME_IDLE_NO_INPUT())
        IdleTimer(TaskUtil::RefreshToken(_token)).Forget();
}

engine::Task<> GameWindow::IdleTimer(engine::CancellationToken token)
{
    // The wait is tied to both the caller's token and the window's destruction, because the code
    // after it uses members of this window.
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    co_await GetWorld().Tasks().Delay(static_cast<float>(_noInputTime), bound.Token());
    // One attempt per countdown; the next begins with a touch or another OnShow.
    if (_intermissionController)
        _intermissionController->TryShowInterstitial(IDLE_PLACEMENT, false);
}

void GameWindow::OnNextDay()
{
    // Cleared before Complete, so that if completing the day shows this window again, the next
    // finished day gets its delay afresh.
    _isNextDayShown = false;
    if (_levelFlowController)
        _levelFlowController->Complete();
    if (_remoteConfigService && _remoteConfigService->AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY() &&
        _intermissionController)
        _intermissionController->ShowInterstitial(NEXT_DAY_PLACEMENT);
}
} // namespace game
