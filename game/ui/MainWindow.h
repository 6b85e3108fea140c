#pragma once
// The window before the day starts: the day label and the fence of day markers; the first touch
// anywhere on the screen starts the day.
#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/player/JoystickController.h"
#include "game/progress/IProgressData.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/Window.h"

namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui

namespace game
{
class UIFenceController;

class MainWindow : public Window
{
public:
    static constexpr const char* _dayFormat = "第 {0} 天";

    void Construct(IUser* user, UISystem& uiSystem, LevelFlowController* levelFlowController,
                   JoystickController* joystickController, IProgressData* progressData);
    bool IsPopup() const override { return false; }

    void SetParts(std::vector<engine::ui::Label*> dayLabels, UIFenceController* fenceController,
                  engine::ui::Button* settingsButton)
    {
        _dayLabels = std::move(dayLabels);
        _fenceController = fenceController;
        _settingsButton = settingsButton;
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;

private:
    std::vector<engine::ui::Label*> _dayLabels;
    UIFenceController* _fenceController = nullptr;
    engine::ui::Button* _settingsButton = nullptr;
    // The shop button joins here with the shop.
    LevelFlowController* _levelFlowController = nullptr;
    JoystickController* _joystickController = nullptr;
    IProgressData* _progressData = nullptr;
    engine::Subscription _clicked;
};
} // namespace game
