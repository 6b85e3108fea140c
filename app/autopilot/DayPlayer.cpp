#include "app/autopilot/DayPlayer.h"

#include "engine/canvas/Button.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LeftResourcesWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/ResultWindow.h"
#include "game/ui/UISystem.h"
#include "game/ui/Window.h"

namespace app::autopilot
{
DayPlayer::DayPlayer(engine::World& world, engine::di::Container& container, Finger& finger)
    : _world(world), _container(container), _finger(finger), _probe(world)
{
}

game::UISystem* DayPlayer::Interface()
{
    if (engine::GameObject* owner = _world.Find(_interface))
        return owner->GetComponent<game::UISystem>();
    game::UISystem* found = _container.TryResolve<game::UISystem>();
    if (!found)
        found = _world.FindObjectOfType<game::UISystem>();
    if (found)
        _interface = found->Owner().Handle();
    return found;
}

void DayPlayer::Update()
{
    ++_framesSincePress;
    game::UISystem* ui = Interface();
    game::Window* window = ui ? ui->CurrentWindow() : nullptr;
    if (!window || ui->IsSwitchingWindow() || !window->IsActiveAndEnabled())
    {
        SetActivity(ui ? "waiting for a window" : "waiting for the interface");
        _finger.Lift();
        return;
    }
    if (window != _window)
    {
        _window = window;
        _framesOnWindow = 0;
        _claimTried = false;
    }
    ++_framesOnWindow;
    OnWindow(*window);
}

void DayPlayer::OnWindow(game::Window& window)
{
    if (dynamic_cast<game::MainWindow*>(&window))
        StartDay();
    else if (dynamic_cast<game::LeftResourcesWindow*>(&window))
        EndOfDay(window, true);
    else if (dynamic_cast<game::ResultWindow*>(&window))
        EndOfDay(window, false);
    else if (window.IsPopup())
        ClosePopup(window);
    else
        PlayDay(window);
}

void DayPlayer::StartDay()
{
    SetActivity("touching the main window to start the day");
    if (_finger.IsDown() || _framesSincePress < PRESS_INTERVAL_FRAMES ||
        _framesOnWindow < PRESS_INTERVAL_FRAMES)
    {
        _finger.Lift();
        return;
    }
    if (const auto point = _probe.OpenGround())
    {
        _finger.Tap(*point);
        _framesSincePress = 0;
    }
}

void DayPlayer::PlayDay(game::Window& window)
{
    if (dynamic_cast<game::GameWindow*>(&window))
    {
        const engine::ui::Button* next =
            _probe.FindButton(window.Owner(), {"nextday", "next"}, {"settings", "shop"});
        if (next)
        {
            SetActivity("pressing the next-day button");
            if (_finger.IsDown())
                _finger.Lift();
            else if (_framesSincePress >= PRESS_INTERVAL_FRAMES)
                Press(next);
            return;
        }
    }
    SetActivity("waiting for the day's work to appear");
    _finger.Lift();
}

void DayPlayer::EndOfDay(game::Window& window, bool isLeftResources)
{
    if (_finger.IsDown())
    {
        _finger.Lift();
        return;
    }
    if (_framesSincePress < PRESS_INTERVAL_FRAMES || _framesOnWindow < PRESS_INTERVAL_FRAMES)
        return;
    if (!isLeftResources)
    {
        SetActivity("continuing from the result window");
        Press(_probe.FindButton(window.Owner(), {"continue", "next", "claim"}, {"settings"}));
        return;
    }
    // The reward for the coins left lying comes with an advert; when it does not come, close.
    if (!_claimTried)
    {
        SetActivity("claiming the resources left in the level");
        _claimTried = Press(_probe.FindButton(window.Owner(), {"claim", "watch", "ads"}));
        if (!_claimTried)
            _claimTried = true; // no such button: close instead
        return;
    }
    if (_framesOnWindow < CLAIM_PATIENCE_FRAMES)
        return;
    SetActivity("closing the left-resources window");
    const engine::ui::Button* close =
        _probe.FindButton(window.Owner(), {"close", "skip", "nothanks", "back"});
    Press(close ? close : window.BackButton());
}

void DayPlayer::ClosePopup(game::Window& window)
{
    SetActivity("closing a popup");
    if (_finger.IsDown())
    {
        _finger.Lift();
        return;
    }
    if (_framesSincePress < PRESS_INTERVAL_FRAMES || _framesOnWindow < PRESS_INTERVAL_FRAMES)
        return;
    const engine::ui::Button* close = window.BackButton();
    if (!close || !close->IsActiveAndEnabled())
        close = _probe.FindButton(window.Owner(), {"close", "back", "later", "nothanks", "no"});
    Press(close);
}

bool DayPlayer::Press(const engine::ui::Button* button)
{
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable())
        return false;
    const auto point = _probe.PressPoint(button->Owner());
    if (!point)
        return false;
    _finger.Tap(*point);
    _framesSincePress = 0;
    return true;
}
} // namespace app::autopilot
