/*
 * Fills a world with a canvas of offer buttons that serves as a fixed interface load for
 * benchmarks. BuildHudCanvas sets the screen size, makes the root canvas, then adds the buttons in
 * a grid, each with its child elements. All of them go through one helper that creates the object
 * under its parent and places its rectangle. The content depends only on the index, so every call
 * builds the same canvas.
 */
#include "bench/support/HudCanvas.h"

#include <string>

#include "engine/canvas/Ui.h"

namespace bench
{
namespace
{
// The RectTransform is added and placed here, before the caller adds an image or label to the
// returned object.
engine::GameObject& Element(engine::World& world, engine::GameObject& parent, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size)
{
    engine::GameObject& o = world.CreateObject("e", &parent.GetTransform());
    o.AddComponent<engine::ui::RectTransform>().Place(anchor, position, size);
    return o;
}
} // namespace

void BuildHudCanvas(engine::World& world, engine::ui::CanvasSystem& canvases, engine::Vec2 screen)
{
    namespace ui = engine::ui;
    using engine::Color;
    canvases.SetScreenSize(screen);
    engine::GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>();
    root.AddComponent<ui::CanvasScaler>();
    // Each pass makes five elements (button, icon, caption, price and lock), so 60 elements give
    // 12 buttons. Adding a child means changing the divisor.
    for (int i = 0; i < HUD_ELEMENTS / 5; ++i)
    {
        // Three columns at x -330, 0 and 330, with rows 260 apart. Button 7 is in column 1 of row
        // 2, at x 0 and y 200 + 2 * 260 = 720.
        engine::GameObject& button = Element(
            world, root, {0.5f, 0.0f}, {(i % 3 - 1) * 330.0f, 200.0f + (i / 3) * 260.0f}, {300.0f, 220.0f});
        auto& body = button.AddComponent<ui::Image>();
        body.SetColor(Color::FromHex(0x35C46A));
        body.SetCornerRadius(48.0f);
        body.SetShadow({Color{0, 0, 0, 0.3f}, {0, -10}, 16});
        button.AddComponent<ui::Button>();
        auto& icon = Element(world, button, {0.5f, 1.0f}, {0, -70}, {100, 100}).AddComponent<ui::Image>();
        icon.SetIcon(i % 2 ? ui::IconType::Gem : ui::IconType::FuelDrop);
        auto& caption = Element(world, button, {0.5f, 0.0f}, {0, 70}, {260, 60}).AddComponent<ui::Label>();
        caption.SetFontSize(44.0f);
        caption.SetBestFit(true, 20.0f);
        caption.SetText(i % 2 ? "<b>x2</b> Coins" : "第 " + std::to_string(i) + " 天");
        auto& price = Element(world, button, {0.5f, 0.0f}, {0, 20}, {200, 40}).AddComponent<ui::Label>();
        price.SetFontSize(36.0f);
        price.SetText("<size=80%>" + std::to_string(100 * (i + 1)) + "</size>");
        auto& lock = Element(world, button, {1.0f, 1.0f}, {-10, -10}, {60, 60}).AddComponent<ui::Image>();
        lock.SetIcon(ui::IconType::Lock);
    }
}
} // namespace bench
