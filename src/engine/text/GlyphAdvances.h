#pragma once

#include "engine/text/TextAlignmentOptions.h"

#include <memory>

namespace Corvane::Engine {

class FontAsset;
class FontFace;

// The font that draws a style of `font` as the text components choose it:
// the style's variant, else the font with the style synthesized from its
// outlines.
struct StyledFont {
    std::shared_ptr<FontAsset> font;
    bool syntheticBold = false;
    bool syntheticItalic = false;

    static StyledFont Of(const std::shared_ptr<FontAsset>& font, bool bold, bool italic);
};

// Advance widths, in the font's pixels, of characters of one font at one
// size and style, as the text components lay them out, for code that
// measures names itself. The face is looked up once; each advance is one
// metric lookup. Main thread only, like the font.
class GlyphAdvances {
public:
    // A null font measures every character 0 wide.
    GlyphAdvances(const std::shared_ptr<FontAsset>& font, float size, FontStyles style);

    int Advance(char32_t c);

private:
    std::shared_ptr<FontAsset> _font;
    FontFace* _face = nullptr;
};

} // namespace Corvane::Engine
