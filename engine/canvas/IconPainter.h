#pragma once
// The interface's icons, drawn from distance functions at start-up so the game ships no image
// files: crisp at any size the atlas copy is made for, each a few coloured layers.
#include <cstdint>
#include <vector>

namespace engine::ui
{
enum class IconType
{
    Coin,
    Gem,
    FuelDrop,
    Lock,
    Gear,
    Arrow,
    Cross,
    Check,
    Play,
    Hand,
    Count
};

class IconPainter
{
public:
    // RGBA pixels, rows top-down, `size` x `size`. Coloured icons keep their own colours (an
    // image's colour tints them); the symbols (gear, arrow, cross, check, play) are white.
    static std::vector<std::uint8_t> Paint(IconType type, int size);
    static const char* Name(IconType type);
};
} // namespace engine::ui
