/*
 * Finds font files through fontconfig, opens them with FreeType and turns characters into glyphs
 * in two stages. GetGlyph is enough for measuring: it caches the face, index and advance.
 * GetDrawableGlyph goes through the same cache and adds the distance-field image the first time it
 * is needed. Faces are tried in the order they were added, and the first one also sets the line
 * metrics.
 */
#include "engine/canvas/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/Log.h"

namespace engine::ui
{
struct Font::Faces
{
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;

    // Faces go before the library: FT_Done_FreeType also frees the faces still open, so closing
    // them afterwards would touch freed memory.
    ~Faces()
    {
        for (FT_Face face : faces)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

Font::Font() : _faces(std::make_unique<Faces>())
{
    if (FT_Init_FreeType(&_faces->library) != 0)
    {
        Log::Error("FreeType could not start; interface text is not drawn.");
        // With a null library AddFace refuses every face, so each character ends up as the blank
        // glyph.
        _faces->library = nullptr;
        return;
    }
    // The spread widens each rendered image on every side, here by 6 of 48 pixels, or 0.125 em.
    FT_Int spread = SDF_SPREAD;
    FT_Property_Set(_faces->library, "sdf", "spread", &spread);
}

Font::~Font() = default;

std::size_t Font::FaceCount() const
{
    return _faces->faces.size();
}

std::string Font::FindSystemFont(const std::string& pattern)
{
    std::string path;
    if (!FcInit())
        return path;
    FcConfig* config = nullptr; // the current configuration
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (query)
    {
        // Fontconfig expects both substitutions to be applied to a query before it is matched.
        FcConfigSubstitute(config, query, FcMatchPattern);
        FcDefaultSubstitute(query);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, query, &result))
        {
            FcChar8* file = nullptr;
            // The string belongs to the match pattern, so it is copied into path before that
            // pattern is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(query);
    }
    return path;
}

bool Font::LoadDefaultFaces()
{
    // Fontconfig falls back to some face for any family; keep the first two only when they are
    // the faces asked for, so the fallback order stays Latin, CJK, anything.
    const char* const wanted[][2] = {{"Comfortaa:bold", "omfortaa"}, {"WenQuanYi Micro Hei", "wqy"}};
    for (const auto& entry : wanted)
    {
        const std::string path = FindSystemFont(entry[0]);
        // The test looks for a fragment of the file path; leaving out the first letter accepts
        // "Comfortaa" and "comfortaa" alike.
        if (path.find(entry[1]) != std::string::npos)
            AddFace(path);
        else
            Log::Warning(std::string("Font not installed: ") + entry[0]);
    }
    const std::string fallback = FindSystemFont("sans-serif:bold");
    if (!fallback.empty())
        AddFace(fallback);
    if (_faces->faces.empty())
    {
        Log::Error("No font face found for interface text.");
        return false;
    }
    return true;
}

bool Font::AddFace(const std::string& path)
{
    if (!_faces->library)
        return false;
    FT_Face face = nullptr;
    if (FT_New_Face(_faces->library, path.c_str(), 0, &face) != 0)
    {
        Log::Warning("Cannot open font face " + path);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, BASE_PIXELS);
    if (_faces->faces.empty())
    {
        const float px = static_cast<float>(BASE_PIXELS);
        // FreeType gives size metrics in 1/64 pixel. An ascender of 2304 is 36 pixels, and 36 / 48
        // gives 0.75 em.
        _ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f / px;
        _descender = static_cast<float>(face->size->metrics.descender) / 64.0f / px;
        _lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f / px;
    }
    _faces->faces.push_back(face);
    return true;
}

Glyph Font::LoadGlyph(char32_t character)
{
    Glyph glyph;
    for (std::size_t f = 0; f < _faces->faces.size(); ++f)
    {
        FT_Face face = _faces->faces[f];
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Index 0 is FreeType's "missing glyph", so the next face gets its turn.
        if (index == 0)
            continue;
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0)
            continue;
        glyph.found = true;
        glyph.face = static_cast<int>(f);
        glyph.index = index;
        glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f / static_cast<float>(BASE_PIXELS);
        return glyph;
    }
    // Nothing has it: keep a blank of half an em so the text keeps its shape.
    glyph.advance = 0.5f;
    return glyph;
}

const Glyph& Font::GetGlyph(char32_t character)
{
    auto it = _glyphs.find(character);
    // Misses are cached as well, so a face added later does not supply characters that were
    // already looked up.
    if (it == _glyphs.end())
        it = _glyphs.emplace(character, LoadGlyph(character)).first;
    return it->second;
}

bool Font::HasCharacter(char32_t character)
{
    return GetGlyph(character).found;
}

const Glyph& Font::GetDrawableGlyph(char32_t character, CanvasAtlas& atlas)
{
    if (_atlasOfGlyphs != &atlas)
    {
        // Another atlas: the sprites made so far live elsewhere.
        for (auto& [cp, glyph] : _glyphs)
        {
            glyph.rasterised = false;
            glyph.sprite = NO_SPRITE;
        }
        _atlasOfGlyphs = &atlas;
    }
    // The map's own values are not const, so the cast is valid, and references to them survive
    // later insertions.
    Glyph& glyph = const_cast<Glyph&>(GetGlyph(character));
    if (!glyph.rasterised)
        Rasterise(glyph, atlas);
    return glyph;
}

void Font::Rasterise(Glyph& glyph, CanvasAtlas& atlas)
{
    // Set before any early return, so a glyph that is blank or fails to render is not tried again
    // on every draw.
    glyph.rasterised = true;
    if (!glyph.found)
        return;
    FT_Face face = _faces->faces[static_cast<std::size_t>(glyph.face)];
    // A face has a single glyph slot that each load overwrites, so the outline must be loaded
    // again right before rendering.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP) != 0)
        return;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
    {
        // Spaces and other outline-less glyphs have nothing to draw.
        return;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0)
        return;
    glyph.sprite = atlas.AddAlphaSprite(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                        bitmap.buffer, bitmap.pitch);
    const float px = static_cast<float>(BASE_PIXELS);
    // These sizes include the spread: a bitmap 36 pixels wide gives a quad 0.75 em wide.
    glyph.quadLeft = static_cast<float>(face->glyph->bitmap_left) / px;
    glyph.quadTop = static_cast<float>(face->glyph->bitmap_top) / px;
    glyph.quadWidth = static_cast<float>(bitmap.width) / px;
    glyph.quadHeight = static_cast<float>(bitmap.rows) / px;
}
} // namespace engine::ui
