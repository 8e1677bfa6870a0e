#include "engine/text/Text.h"

#include <algorithm>

namespace Corvane::Engine {

void Text::DescribeCopy(CopyDescription<Text>& d) {
    d.Base<TextGraphic>().Field(&Text::_fontStyle).Field(&Text::_alignment);
}

namespace {
TextAlignmentOptions ToAlignment(TextAnchor a) {
    static constexpr TextAlignmentOptions table[] = {
        TextAlignmentOptions::TopLeft,    TextAlignmentOptions::Top,    TextAlignmentOptions::TopRight,
        TextAlignmentOptions::Left,       TextAlignmentOptions::Center, TextAlignmentOptions::Right,
        TextAlignmentOptions::BottomLeft, TextAlignmentOptions::Bottom, TextAlignmentOptions::BottomRight};
    const int i = static_cast<int>(a);
    return i >= 0 && i < 9 ? table[i] : TextAlignmentOptions::TopLeft;
}

FontStyles ToStyles(FontStyle s) {
    switch (s) {
    case FontStyle::Bold:
        return FontStyles::Bold;
    case FontStyle::Italic:
        return FontStyles::Italic;
    case FontStyle::BoldAndItalic:
        return FontStyles::Bold | FontStyles::Italic;
    default:
        return FontStyles::Normal;
    }
}
} // namespace

Text::Text() {
    TextSettings s = settings();
    s.fontSize = 14;
    s.overflow = TextOverflowModes::Truncate;
    ChangeSettings(s);
}

void Text::SetFontSize(int v) {
    TextSettings s = settings();
    s.fontSize = static_cast<float>(std::clamp(v, 0, 500));
    ChangeSettings(s);
}

void Text::SetFontStyle(FontStyle v) {
    _fontStyle = v;
    TextSettings s = settings();
    s.fontStyle = ToStyles(v);
    ChangeSettings(s);
}

void Text::SetAlignment(TextAnchor v) {
    _alignment = v;
    TextSettings s = settings();
    s.alignment = ToAlignment(v);
    ChangeSettings(s);
}

void Text::SetLineSpacing(float v) {
    TextSettings s = settings();
    s.lineSpacingScale = v;
    ChangeSettings(s);
}

void Text::SetSupportRichText(bool v) {
    TextSettings s = settings();
    s.richText = v;
    ChangeSettings(s);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode v) {
    TextSettings s = settings();
    s.wordWrap = v == HorizontalWrapMode::Wrap;
    ChangeSettings(s);
}

VerticalWrapMode Text::verticalOverflow() const {
    return settings().overflow == TextOverflowModes::Truncate ? VerticalWrapMode::Truncate
                                                              : VerticalWrapMode::Overflow;
}

void Text::SetVerticalOverflow(VerticalWrapMode v) {
    TextSettings s = settings();
    s.overflow = v == VerticalWrapMode::Truncate ? TextOverflowModes::Truncate : TextOverflowModes::Overflow;
    ChangeSettings(s);
}

} // namespace Corvane::Engine
