#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace Corvane::Engine {

class TextureImage;

// Engine-internal: one font at one pixel size, with its glyph metrics and
// the glyph pictures it has drawn into the shared glyph atlas. Made by
// FontAsset::Face; lives as long as its asset.
class FontFace {
public:
    struct Metrics {
        int advance = 0;
        bool provided = false;
    };
    // A glyph's picture: a rectangle of an atlas page and where it sits
    // from the pen position on the baseline (x right, y down).
    struct Bitmap {
        std::shared_ptr<TextureImage> page; // null for a glyph without ink
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };

    // Takes ownership of `font`.
    FontFace(_TTF_Font* font, float pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float pixelSize() const { return _pixelSize; }
    int ascent() const { return _ascent; }
    int descent() const { return _descent; } // below the baseline, positive
    int lineSkip() const { return _lineSkip; }
    bool HasGlyph(char32_t c) const;
    const Metrics& GlyphMetrics(char32_t c);
    int Kerning(char32_t left, char32_t right) const;
    const Bitmap& GlyphBitmap(char32_t c);
    // Width and picture of a run of Arabic letters in logical order, joined
    // and laid out right to left by the renderer's shaper. Counted in
    // RunShapeCount, per runtime (0 with none).
    int RunAdvance(std::u32string_view run);
    const Bitmap& RunBitmap(std::u32string_view run);
    static std::uint64_t RunShapeCount();

private:
    Bitmap DrawGlyph(char32_t c);
    Bitmap Crop(SDL_Surface* drawn, int originX, int originY);
    _TTF_Font* _font;
    float _pixelSize;
    int _ascent, _descent, _lineSkip;
    std::unordered_map<char32_t, Metrics> _metrics;
    std::unordered_map<char32_t, Bitmap> _bitmaps;
    std::unordered_map<std::u32string, int> _runAdvances;
    std::unordered_map<std::u32string, Bitmap> _runBitmaps;
    mutable std::unordered_map<std::uint64_t, int> _kerning;
};

// Engine-internal: the atlas pages all faces draw their glyphs into.
namespace GlyphAtlas {
struct Slot {
    std::shared_ptr<TextureImage> page;
    int x, y;
};
// Room for a width × height picture (with a one-pixel gap around it).
Slot Reserve(int width, int height);
// An opaque white 2×2 block, for lines under or through text.
Slot WhiteBlock();
} // namespace GlyphAtlas

} // namespace Corvane::Engine
