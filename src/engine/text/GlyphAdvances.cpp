#include "engine/text/GlyphAdvances.h"

#include "engine/text/FontAsset.h"
#include "engine/text/FontFace.h"

#include <algorithm>

namespace Corvane::Engine {

StyledFont StyledFont::Of(const std::shared_ptr<FontAsset>& font, bool bold, bool italic) {
    if (bold || italic) {
        if (auto v = font->StyleVariant(bold, italic)) {
            return {v, false, false};
        }
        if (bold && italic) {
            if (auto b = font->StyleVariant(true, false)) {
                return {b, false, true};
            }
        }
    }
    return {font, bold, italic};
}

GlyphAdvances::GlyphAdvances(const std::shared_ptr<FontAsset>& font, float size, FontStyles style) {
    if (!font) {
        return;
    }
    StyledFont styled =
        StyledFont::Of(font, HasStyle(style, FontStyles::Bold), HasStyle(style, FontStyles::Italic));
    _font = std::move(styled.font);
    _face = &_font->Face(std::max(size, 1.0f), styled.syntheticBold, styled.syntheticItalic);
}

int GlyphAdvances::Advance(char32_t c) {
    return _face ? _face->GlyphMetrics(c).advance : 0;
}

} // namespace Corvane::Engine
