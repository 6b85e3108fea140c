#pragma once
// The look of the upgrade window: a dark glass sheet with a header, a strip of group tabs and
// cream perk cards, each with its picture, texts, level pips and a price button. Canvas units of
// the 1080 x 1920 design screen, origin bottom-left.
namespace engine
{
class GameObject;
class World;
} // namespace engine

namespace game
{
class UpgradeWindow;
}

namespace content
{
class UpgradeWindowLayout
{
public:
    static constexpr float ROW_HEIGHT = 330.0f;
    static constexpr float ROW_SPACING = 36.0f;
    static constexpr float TAB_WIDTH = 196.0f;
    static constexpr float TAB_SPACING = 12.0f;

    // The row, pip and tab templates the window makes its parts from.
    static void RegisterTemplates(engine::World& world);
    // The window, hidden, under the interface's window container (templates registered first).
    static game::UpgradeWindow& Build(engine::World& world, engine::GameObject& windowsContainer);
};
} // namespace content
