#pragma once

#include "engine/text/TextGraphic.h"

namespace Corvane::Engine {

// The rich text component. Code points are drawn one glyph each, as given,
// except runs of Arabic letters not yet in presentation forms, which the
// font renderer joins (text from ArabicShaper is drawn as it is). Tags b, i, u, s, color=#RRGGBB[AA] (or a
// colour name) and size=N, N%, Nem, +N, -N (each with its closing tag) style the text and are not drawn; any
// other "<...>" is drawn as it stands. An unclosed tag lasts to the end; a closing tag with no opening one is
// dropped. Sizes and spacings are in the rect's units.
class TextComponent : public TextGraphic {
public:
    static void DescribeCopy(CopyDescription<TextComponent>& d) { d.Base<TextGraphic>(); }

    // The size the text is drawn at: the auto-sized one when auto-sizing is on.
    float fontSize() const;
    void SetFontSize(float value);
    bool enableAutoSizing() const { return settings().enableAutoSizing; }
    // Picks the largest size from fontSizeMin to fontSizeMax (in quarter
    // units) at which the text fits the rect without cutting a word.
    void SetEnableAutoSizing(bool value);
    float fontSizeMin() const { return settings().fontSizeMin; }
    void SetFontSizeMin(float value);
    float fontSizeMax() const { return settings().fontSizeMax; }
    void SetFontSizeMax(float value);
    FontStyles fontStyle() const { return settings().fontStyle; }
    void SetFontStyle(FontStyles value);
    float characterSpacing() const { return settings().characterSpacing; }
    void SetCharacterSpacing(float value);
    float lineSpacing() const { return settings().lineSpacing; }
    void SetLineSpacing(float value);
    TextAlignmentOptions alignment() const { return settings().alignment; }
    void SetAlignment(TextAlignmentOptions value);
    // Lays each line out from the right (runs of digits and Latin letters
    // keep their own order), characters as given: no shaping.
    bool isRightToLeftText() const { return settings().rightToLeft; }
    void SetIsRightToLeftText(bool value);
    TextOverflowModes overflowMode() const { return settings().overflow; }
    void SetOverflowMode(TextOverflowModes value);
    bool enableWordWrapping() const { return settings().wordWrap; }
    void SetEnableWordWrapping(bool value);
    bool richText() const { return settings().richText; }
    void SetRichText(bool value);
    // Draws every character in the text's colour, whatever its colour tags say.
    bool overrideColorTags() const { return settings().overrideColorTags; }
    void SetOverrideColorTags(bool value);
};

} // namespace Corvane::Engine
