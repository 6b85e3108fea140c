/*
 * Reads the finished frame back from OpenGL and encodes it as a PNG. ReadFrame needs a current GL
 * context; it turns the pixels into a top-row-first, opaque Image, which WritePng then encodes. A
 * size of zero or less yields an empty Image, which WritePng refuses with a logged error.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine
{
Color Image::PixelAt(int x, int y) const
{
    if (Empty())
        return {0.0f, 0.0f, 0.0f, 0.0f};
    x = std::clamp(x, 0, width - 1);
    // Rows are stored from the top while y counts from the bottom: at height 4, y = 0 reads row 3.
    const int row = height - 1 - std::clamp(y, 0, height - 1);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Image Screenshot::ReadFrame(IVec2 size)
{
    Image image;
    if (size.x <= 0 || size.y <= 0)
        return image;
    image.width = size.x;
    image.height = size.y;
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    image.rgba.resize(rowBytes * size.y);
    // Rows must land tightly packed: under an alignment of 8, a 3-pixel row of 12 bytes would take
    // 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL returns the bottom row first; image files begin with the top row.
    std::vector<std::uint8_t> row(rowBytes);
    // Only half the rows are visited, or each pair would be swapped back. Of 5 rows, 0 and 4 then
    // 1 and 3 trade places, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
    {
        std::uint8_t* a = &image.rgba[rowBytes * y];
        std::uint8_t* b = &image.rgba[rowBytes * (size.y - 1 - y)];
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    // The frame is opaque whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

bool Screenshot::WritePng(const std::string& path, const Image& image)
{
    if (image.Empty())
    {
        Log::Error("Screenshot: no frame to write to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
    {
        Log::Error("Screenshot: could not write " + path);
        return false;
    }
    return true;
}
} // namespace engine
