#pragma once
// An interface graphic that draws nothing but still takes presses: an invisible touch area.
#include "engine/canvas/Graphic.h"

namespace game
{
class EmptyGraphics : public engine::ui::Graphic
{
public:
    void Populate(engine::ui::CanvasDrawList& list, const engine::ui::GraphicContext& context) override
    {
        (void)list;
        (void)context;
    }
};
} // namespace game
