#pragma once
#include "engine/canvas/Graphic.h"

namespace engine::ui
{
// An invisible rectangle that catches presses (a touch area, a screen-wide blocker).
class HitArea : public Graphic
{
public:
    void Populate(CanvasDrawList& list, const GraphicContext& context) override
    {
        (void)list;
        (void)context;
    }
};
} // namespace engine::ui
