#pragma once
// The game's own interface icons beyond the engine's basic set: the settings switches, the way
// back, the next day and the upgrade tabs. Painted from distance functions into the canvas atlas
// the first time each is asked for, white symbols over a soft dark edge so an image's colour tints
// them and they read over the level; the environments' round badges are painted in colour.
#include <cstdint>
#include <vector>

#include "engine/canvas/CanvasAtlas.h"

namespace content
{
enum class UiIcon
{
    Sound,
    Music,
    Vibration,
    Back,
    NextDay,
    TabDrill,
    TabTruck,
    TabRefueling,
    TabMine,
    TabRickshaw,
    Desert, // the environments' badges keep their own colours
    Winter,
    Count
};

class UiLookIcons
{
public:
    static constexpr int PIXELS = 128; // painted once at this size; the canvas scales it

    // RGBA pixels, rows top-down, `size` x `size`.
    static std::vector<std::uint8_t> Paint(UiIcon icon, int size);
    static const char* Name(UiIcon icon);
    // The icon's sprite in `atlas`, painted and named there on first use; NO_SPRITE when the
    // atlas is full.
    static engine::ui::SpriteId SpriteIn(engine::ui::CanvasAtlas& atlas, UiIcon icon);
};
} // namespace content
