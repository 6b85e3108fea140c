#pragma once
// A floating reward text over a point of the level ("+25"), shown for one second.
#include <string>

#include "engine/core/Math.h"
#include "game/ui/UIHud.h"

namespace engine::ui
{
class Label;
}

namespace game
{
class SelfTweenController;

class UIAnnouncer : public UIHud
{
public:
    static constexpr float SHOW_TIME = 1.0f;

    void SetParts(engine::ui::Label* text, SelfTweenController* appearController)
    {
        _text = text;
        _appearController = appearController;
    }
    void Setup(InGameUISystem& system, engine::Vec3 position, const std::string& text, engine::Color color);
    void Hide();
    engine::Vec3 Position() const override { return _setupPosition; }

private:
    engine::ui::Label* _text = nullptr;
    SelfTweenController* _appearController = nullptr;
    engine::Vec3 _setupPosition{0.0f};
};
} // namespace game
