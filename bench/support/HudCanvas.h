#pragma once
#include "engine/core/World.h"

namespace engine::ui
{
class CanvasSystem;
}

namespace bench
{
constexpr int HUD_ELEMENTS = 60;

// A HUD-like canvas of 60 elements (12 offer buttons: rounded body with shadow, icon, caption in
// Latin or CJK, price label, lock badge), the interface load of a busy day's frame.
void BuildHudCanvas(engine::World& world, engine::ui::CanvasSystem& canvases, engine::Vec2 screen);
} // namespace bench
