#include "app/autopilot/DayPlayer.h"

#include <cmath>

#include <iterator>

#include "app/autopilot/ErrandPlanner.h"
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
DayPlayer::DayPlayer(engine::World& world, engine::di::Container& container, Finger& finger, SiteLook look)
    : _world(world), _container(container), _finger(finger), _probe(world), _look(std::move(look)),
      _steering(finger, _probe)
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
    const SiteView view = _look ? _look() : SiteView{};
    if (view.playerState == game::PlayerStateType::Boer)
        Drill(window, view);
    else if (view.truck)
        Drive(view);
    else
    {
        SetActivity("waiting for the day's work to appear");
        _steering.Stop();
    }
}

void DayPlayer::Drive(const SiteView& view)
{
    _sweepFrame = 0;
    static constexpr const char* ACTIVITIES[] = {"waiting with nothing to do", "picking up coins",
                                                 "taking rock to the converter", "collecting loose rock",
                                                 "boarding the drill"};
    const ErrandChoice choice = ErrandPlanner::Choose(view);
    const auto index = static_cast<std::size_t>(choice.errand);
    if (choice.errand == Errand::None || index >= std::size(ACTIVITIES))
    {
        SetActivity(ACTIVITIES[0]);
        _steering.Stop();
        return;
    }
    SetActivity(ACTIVITIES[index]);
    // Arrived at the converter or the drill's area, the loader waits there with the finger up.
    _steering.DriveTo(*view.truck, choice.goal, choice.radius);
}

void DayPlayer::Drill(game::Window& window, const SiteView& view)
{
    const engine::ui::Button* back = window.BackButton();
    if (!back || !back->IsActiveAndEnabled())
        back = _probe.FindButton(window.Owner(), {"back"});
    // The back button is not always there (the first time at the controls on the tutorial day):
    // then the drill works on until its fuel runs out and it hands the controls back.
    const bool canLeave = back && back->IsActiveAndEnabled() && _probe.PressPoint(back->Owner());
    if (ErrandPlanner::Choose(view).errand == Errand::LeaveDrill && (canLeave || view.wallsLeft == 0))
    {
        SetActivity(canLeave ? "leaving the drill" : "waiting at the drill's controls");
        if (_finger.IsDown())
            _finger.Lift();
        else if (canLeave && _framesSincePress >= PRESS_INTERVAL_FRAMES)
            Press(back);
        return;
    }
    SetActivity("cutting the wall");
    const engine::Vec2 screen = _probe.ScreenSize();
    const engine::Vec2 centre = screen * engine::Vec2(0.5f, 0.5f);
    if (!_finger.IsDown())
    {
        if (_probe.IsOpenGround(centre))
            _finger.Press(centre);
        return;
    }
    // Side to side across the face, drifting up and down so the saw covers all of it.
    ++_sweepFrame;
    const float t = static_cast<float>(_sweepFrame) / 60.0f;
    const engine::Vec2 sweep(0.32f * std::sin(t * 2.4f), 0.16f * std::sin(t * 0.7f));
    _finger.MoveTo(centre + sweep * screen);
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
