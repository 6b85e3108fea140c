/*
 * Turns a screen size into layout adjustments by comparing height / width with fixed thresholds;
 * the cached offsets stay zero until SetScreenSize runs.
 */
#include "game/ui/UIUtils.h"

namespace game
{
float UIUtils::Ratio(engine::Vec2 screenSize)
{
    // A width of zero or less gives 0, which reads as a wide screen: fit the height, no offsets.
    return screenSize.x > 0.0f ? screenSize.y / screenSize.x : 0.0f;
}

float UIUtils::GetMatchWidthOrHeight(engine::Vec2 screenSize)
{
    return Ratio(screenSize) < 1.5f ? 1.0f : 0.0f;
}

engine::Vec2 UIUtils::GetScreenOffset(engine::Vec2 screenSize)
{
    return Ratio(screenSize) >= 1.9f ? engine::Vec2{0.0f, -120.0f} : engine::Vec2{0.0f};
}

float UIUtils::GetScreenButtonOffset(engine::Vec2 screenSize)
{
    return Ratio(screenSize) >= 1.9f ? 60.0f : 0.0f;
}

void UIUtils::SetScreenSize(engine::Vec2 screenSize)
{
    _offset = GetScreenOffset(screenSize);
    _buttomOffset = GetScreenButtonOffset(screenSize);
}
} // namespace game
