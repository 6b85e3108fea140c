#pragma once
// Builders for the interface's look: rounded panels with soft shadows, bold outlined labels,
// pill buttons with icons. Canvas units of the 1080 x 1920 design screen, origin bottom-left.
#include <string>

#include "content/ui/UiLookIcons.h"
#include "engine/canvas/IconPainter.h"
#include "engine/core/Math.h"

namespace engine
{
class GameObject;
class World;
} // namespace engine
namespace engine::ui
{
class Image;
class Label;
class RectTransform;
} // namespace engine::ui

namespace game
{
class BounceButton;
class SelfTweenController;
} // namespace game

namespace content
{
// The interface palette: warm quarry colours on dark glass.
struct UiPalette
{
    static engine::Color Panel();     // cream card
    static engine::Color PanelDark(); // smoky glass behind the HUD
    static engine::Color Backdrop();  // the dimming behind popups
    static engine::Color Ink();       // dark brown text on cream
    static engine::Color Gold();      // coins and highlights
    static engine::Color Green();     // go buttons
    static engine::Color Blue();      // neutral buttons
    static engine::Color Red();       // warnings
    static engine::Color Outline();   // text outline on busy backgrounds
};

class UiLook
{
public:
    explicit UiLook(engine::World& world) : _world(world) {}

    // An element anchored at `anchor` of its parent, its pivot there too.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size);
    // Fills the parent.
    engine::GameObject& Stretch(const std::string& name, engine::GameObject& parent);

    engine::ui::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, engine::Color color,
                             float radius = 36.0f, bool shadow = true);
    // A label that lets presses through (only buttons take them).
    engine::ui::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size, const std::string& text, float fontSize,
                            engine::Color color, bool outlined = true);
    engine::ui::Image& Icon(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                            engine::Vec2 position, float size, engine::ui::IconType icon,
                            engine::Color tint = {1.0f, 1.0f, 1.0f, 1.0f});
    // One of the game's own icons (UiLookIcons), from the canvas atlas.
    engine::ui::Image& Icon(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                            engine::Vec2 position, float size, UiIcon icon,
                            engine::Color tint = {1.0f, 1.0f, 1.0f, 1.0f});
    // The atlas sprite of one of the game's own icons; NO_SPRITE without a canvas system.
    engine::ui::SpriteId Sprite(UiIcon icon);
    // A rounded button that sinks when pressed; `caption` may be empty.
    game::BounceButton& Button(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, engine::Color color,
                               const std::string& caption, float fontSize);
    // A round button holding only an icon (settings, close).
    game::BounceButton& RoundButton(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                                    engine::Vec2 position, float size, engine::ui::IconType icon,
                                    engine::Color color);
    // A pop-in (scale and fade) of `target`, as a show or hide controller on its own object.
    game::SelfTweenController& PopAnimation(engine::GameObject& target, bool show, float duration = 0.22f);

    engine::World& World() { return _world; }

private:
    engine::World& _world;
};
} // namespace content
