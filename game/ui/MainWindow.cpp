/*
 * Waits for a joystick click to start the day, and redraws the fence and day labels on each show.
 * Construct and SetParts must come before Start and OnEnable, which hook up only what is already
 * set.
 */
#include "game/ui/MainWindow.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UIFenceController.h"

namespace game
{
void MainWindow::Construct(IUser* user, UISystem& uiSystem, LevelFlowController* levelFlowController,
                           JoystickController* joystickController, IProgressData* progressData)
{
    Window::Construct(user, uiSystem);
    _levelFlowController = levelFlowController;
    _joystickController = joystickController;
    _progressData = progressData;
}

void MainWindow::Start()
{
    Window::Start();
    if (_settingsButton)
        _settingsButton->Clicked.Add([this] { System().ShowWindow<SettingsPopup>(); });
}

void MainWindow::OnEnable()
{
    Window::OnEnable();
    if (_joystickController)
        _clicked = _joystickController->Clicked.Subscribe(
            [this]
            {
                if (_levelFlowController)
                    _levelFlowController->Start();
            });
}

void MainWindow::OnDisable()
{
    Window::OnDisable();
    // Dropped on disable, so touches made while another window is up do not start the day.
    _clicked = {};
}

void MainWindow::OnShow()
{
    Window::OnShow();
    if (_fenceController)
        _fenceController->Refresh();
    if (_progressData)
    {
        // Labels are used without a null check, so SetParts must receive valid ones. Index 0 reads
        // as day 1.
        for (engine::ui::Label* label : _dayLabels)
            label->SetText(TextFormat::Format(_dayFormat, _progressData->LevelIndex() + 1));
    }
}
} // namespace game
