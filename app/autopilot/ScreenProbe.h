#pragma once
// What the autopilot sees on the screen: where an interface element lies in screen pixels,
// whether a press there would land on it, the pressable buttons of a window by name, and a spot
// of open ground where a touch reaches the game's touch area instead of a button.
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Math.h"

namespace engine
{
class GameObject;
class World;
} // namespace engine
namespace engine::ui
{
class Button;
}

namespace app::autopilot
{
class ScreenProbe
{
public:
    explicit ScreenProbe(engine::World& world) : _world(world) {}

    engine::Vec2 ScreenSize() const;
    // The element's rectangle in screen pixels; empty off any canvas.
    std::optional<engine::ui::Rect> ScreenRect(const engine::GameObject& element) const;
    // Whether a press at `point` goes to `target` (or to one of its children).
    bool PressReaches(engine::Vec2 point, const engine::GameObject& target) const;
    // Where to press `target` so that the press reaches it: its centre, else a few points inside.
    std::optional<engine::Vec2> PressPoint(const engine::GameObject& target) const;

    // The first shown, pressable button under `root` whose object name holds one of `words`
    // (case, spaces and underscores ignored), skipping names with one of `avoid`.
    engine::ui::Button* FindButton(const engine::GameObject& root,
                                   std::initializer_list<std::string_view> words,
                                   std::initializer_list<std::string_view> avoid = {}) const;
    // A point nearest the lower middle of the screen where a press reaches the game's touch area:
    // over no interface element, or over one whose handler is not a button (the joystick's area).
    std::optional<engine::Vec2> OpenGround() const;
    // Whether a press at `point` goes to the touch area rather than to a button or a panel.
    bool IsOpenGround(engine::Vec2 point) const;

    // "Next_Day Button" -> "nextdaybutton".
    static std::string Simplified(std::string_view name);

private:
    engine::World& _world;
};
} // namespace app::autopilot
