#pragma once
// One day marker of the main window's fence: done, today or still to come, with a bridge to the
// next marker, popping in a moment after the window opens.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

namespace game
{
class SelfTweenController;

class UIFenceItem : public engine::Component
{
public:
    static constexpr float AnimationDelay = 0.1f;
    static constexpr float FIRST_APPEAR_DELAY = 3.0f;

    struct Parts
    {
        engine::ui::Image* outlineImage = nullptr;
        engine::ui::Image* image = nullptr;
        engine::GameObject* bridgeGroup = nullptr;
        engine::ui::Image* bridgeImage = nullptr;
        engine::GameObject* completedGroup = nullptr;
        engine::GameObject* activeGroup = nullptr;
        engine::ui::Label* dayLabel = nullptr; // the day's number on the marker
        SelfTweenController* appearController = nullptr;
        engine::Color completedColor{0.45f, 0.8f, 0.35f, 1.0f};
        engine::Color activeColorOutline{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color activeColor{0.98f, 0.72f, 0.2f, 1.0f};
        engine::Color lockedColor{0.55f, 0.5f, 0.47f, 1.0f};
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Setup(int index, int activeIndex, int lastIndex, int slotIndex);
    void Hide();

private:
    static void Paint(engine::ui::Image* image, engine::Color color);

    Parts _parts;
};
} // namespace game
