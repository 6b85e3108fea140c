#pragma once
// The autopilot's judgement: each frame it looks at the window on screen and decides what a
// player would touch next. On the main window it touches open ground (the first touch starts the
// day); on the game window it plays and, once the next-day button is up, presses it; it takes the
// left-resources reward, continues from the result window and closes popups it does not need.
// It presses buttons only where they are drawn, through its Finger.
#include <functional>
#include <string>

#include "app/autopilot/Finger.h"
#include "app/autopilot/ScreenProbe.h"
#include "app/autopilot/SiteView.h"
#include "app/autopilot/Steering.h"
#include "engine/core/GameObject.h"

namespace engine
{
class World;
}
namespace engine::di
{
class Container;
}
namespace engine::ui
{
class Button;
}
namespace game
{
class UISystem;
class Window;
} // namespace game

namespace app::autopilot
{
class DayPlayer
{
public:
    // Frames between two presses of the same thing: windows animate in before they take presses.
    static constexpr int PRESS_INTERVAL_FRAMES = 20;
    // A left-resources reward that has not come after this many frames is given up.
    static constexpr int CLAIM_PATIENCE_FRAMES = 120;

    // How the player sees the day's site; without one, the day's work waits for the windows.
    using SiteLook = std::function<SiteView()>;

    DayPlayer(engine::World& world, engine::di::Container& container, Finger& finger, SiteLook look = {});

    // Looks at the screen and moves the finger. Call once per frame, after Finger::BeginFrame.
    void Update();

    // The interface's window manager, once the interface scene is up.
    game::UISystem* Interface();
    // What the player is doing, for reports of a day that got stuck.
    const std::string& Activity() const { return _activity; }

private:
    void OnWindow(game::Window& window);
    void StartDay();
    void PlayDay(game::Window& window);
    // The loader's errands, as the planner picks them.
    void Drive(const SiteView& view);
    // At the drill's controls: the finger sweeps across the wall face while it is down.
    void Drill(game::Window& window, const SiteView& view);
    void EndOfDay(game::Window& window, bool isLeftResources);
    void ClosePopup(game::Window& window);
    // Taps the button when it can be reached; true when a tap went out.
    bool Press(const engine::ui::Button* button);
    void SetActivity(const char* activity) { _activity = activity; }

    engine::World& _world;
    engine::di::Container& _container;
    Finger& _finger;
    ScreenProbe _probe;
    SiteLook _look;
    Steering _steering;
    int _sweepFrame = 0;
    engine::ObjectHandle _interface;
    const game::Window* _window = nullptr; // the window the counters below belong to
    int _framesOnWindow = 0;
    int _framesSincePress = PRESS_INTERVAL_FRAMES;
    bool _claimTried = false;
    std::string _activity = "waiting for the interface";
};
} // namespace app::autopilot
