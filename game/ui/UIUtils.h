#pragma once
// The interface's design resolution and the adjustments for tall screens (notched phones).
#include "engine/core/Math.h"

namespace game
{
class UIUtils
{
public:
    static constexpr engine::Vec2 ReferenceResolution{1080.0f, 1920.0f};

    // 1 (fit the height) on screens less tall than 1.5 x their width, otherwise 0 (fit the width).
    static float GetMatchWidthOrHeight(engine::Vec2 screenSize);
    // Tall screens (height / width >= 1.9) move the top of the interface down under the notch.
    static engine::Vec2 GetScreenOffset(engine::Vec2 screenSize);
    static float GetScreenButtonOffset(engine::Vec2 screenSize);

    // The two offsets for the running screen, cached by SetScreenSize.
    static void SetScreenSize(engine::Vec2 screenSize);
    static engine::Vec2 Offset() { return _offset; }
    static float ButtomOffset() { return _buttomOffset; }
    static bool IsXDevice() { return _offset != engine::Vec2{0.0f}; }

private:
    static float Ratio(engine::Vec2 screenSize);

    static inline engine::Vec2 _offset{0.0f};
    static inline float _buttomOffset = 0.0f;
};
} // namespace game
