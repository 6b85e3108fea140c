#pragma once
// Reading the finished frame back and saving it as a PNG (CI screenshots, the --screenshot flag).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine
{
// RGBA8 pixels, rows from the top (as image files store them).
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    // Pixel at x, y in screen convention (origin bottom-left), clamped to the image.
    Color PixelAt(int x, int y) const;
};

class Screenshot
{
public:
    // The current GL read buffer (the back buffer before Present) of the given size.
    static Image ReadFrame(IVec2 size);
    // False, with a logged error, when the file cannot be written.
    static bool WritePng(const std::string& path, const Image& image);
    static bool Capture(const std::string& path, IVec2 size) { return WritePng(path, ReadFrame(size)); }
};
} // namespace engine
