#pragma once
// The interface's typeface: a list of font faces tried in order for each character (the game's
// rounded Latin face first, a CJK face after it), with glyphs rendered as distance fields into
// the canvas atlas on first use so one rasterisation serves every text size.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/CanvasAtlas.h"

namespace engine::ui
{
// Metrics in em units (multiply by the font size). Quad values describe the atlas image, which
// includes the distance field's margin.
struct Glyph
{
    float advance = 0.0f;
    bool found = false; // some face has this character
    bool rasterised = false;
    SpriteId sprite = NO_SPRITE;
    float quadLeft = 0.0f; // from the pen position to the image's left edge
    float quadTop = 0.0f;  // from the baseline up to the image's top edge
    float quadWidth = 0.0f;
    float quadHeight = 0.0f;
    int face = 0;
    unsigned index = 0;
};

class Font
{
public:
    static constexpr int BASE_PIXELS = 48; // rasterisation size of the distance fields
    static constexpr int SDF_SPREAD = 6;   // pixels of distance stored around each outline

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The game's faces: Comfortaa Bold, then WenQuanYi Micro Hei, then whatever sans face the
    // system offers. Logs an error when none can be opened (text then measures and draws empty).
    bool LoadDefaultFaces();
    bool AddFace(const std::string& path);
    std::size_t FaceCount() const;
    // The file fontconfig picks for a pattern such as "Comfortaa:bold"; empty when none.
    static std::string FindSystemFont(const std::string& pattern);

    const Glyph& GetGlyph(char32_t character);
    // Rasterises the glyph into `atlas` when it is not there yet.
    const Glyph& GetDrawableGlyph(char32_t character, CanvasAtlas& atlas);
    bool HasCharacter(char32_t character);

    float Ascender() const { return _ascender; }   // em
    float Descender() const { return _descender; } // em, negative
    float LineHeight() const { return _lineHeight; }

private:
    struct Faces;
    Glyph LoadGlyph(char32_t character);
    void Rasterise(Glyph& glyph, CanvasAtlas& atlas);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
    const CanvasAtlas* _atlasOfGlyphs = nullptr; // glyph sprites belong to this atlas
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
};
} // namespace engine::ui
