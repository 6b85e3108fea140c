#pragma once
// What the Application needs from a window to run a frame with it: the window, renderer and
// canvas plug in here. Headless runs have no host.

namespace engine
{
class World;
}

namespace app
{
struct FrameEvents
{
    bool quit = false;              // the player closed the game
    bool enteredBackground = false; // the app was sent to the background (save now)
    bool paused = false;            // the app left the screen or lost focus: stop the game
    bool resumed = false;           // the app is back on screen with focus: go on
};

class IFrameHost
{
public:
    virtual ~IFrameHost() = default;
    // Polls the platform's events and feeds input to the world before its frame.
    virtual FrameEvents BeginFrame(engine::World& world) = 0;
    // Draws the frame that just ran and shows it.
    virtual void EndFrame(engine::World& world) = 0;
    // Seconds on the host's monotonic clock.
    virtual double Now() const = 0;
    // Waits until Now() reaches `time`: the start of the next frame.
    virtual void WaitUntil(double time) = 0;
};
} // namespace app
