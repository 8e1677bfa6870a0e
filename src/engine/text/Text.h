#pragma once

#include "engine/TextAnchor.h"
#include "engine/text/TextGraphic.h"

namespace Corvane::Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// The engine's basic text: whole-number font sizes, a line-spacing factor,
// one of nine anchors, lines that do not fit cut off unless told otherwise.
// Rich-text tags work as in TextComponent.
class Text : public TextGraphic {
public:
    static void DescribeCopy(CopyDescription<Text>& d);

    Text();
    int fontSize() const { return static_cast<int>(settings().fontSize); }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value);
    float lineSpacing() const { return settings().lineSpacingScale; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return settings().richText; }
    void SetSupportRichText(bool value);
    HorizontalWrapMode horizontalOverflow() const {
        return settings().wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const;
    void SetVerticalOverflow(VerticalWrapMode value);

private:
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

} // namespace Corvane::Engine
