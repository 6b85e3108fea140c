/*
 * Opens the settings popup from one button. Start attaches the click handler, so the button has to
 * be set before then; one set later gets no handler, and null is skipped.
 */
#pragma once
// The window during a blast: only its settings button.
#include "engine/canvas/Button.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/Window.h"

namespace game
{
class TNTWindow : public Window
{
public:
    bool IsPopup() const override { return false; }
    void SetSettingsButton(engine::ui::Button* button) { _settingsButton = button; }

protected:
    void Start() override
    {
        Window::Start();
        if (_settingsButton)
            _settingsButton->Clicked.Add([this] { System().ShowWindow<SettingsPopup>(); });
    }

private:
    engine::ui::Button* _settingsButton = nullptr;
};
} // namespace game
