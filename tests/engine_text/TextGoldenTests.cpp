/*
 * Draws one Latin and one Arabic paragraph through the headless host and compares the rendered
 * screen with stored images. Both tests set the text up, step one frame, check the line count and
 * then compare the picture.
 */
#include "TextTestSupport.h"
#include "engine/text/ArabicShaper.h"
#include "support/GoldenImage.h"

namespace Corvane::Engine::Testing {
namespace {

// Glyph edges may round differently on another FreeType; the shapes may not.
constexpr int ChannelTolerance = 24;
constexpr int MaxDiffering = 60;

class TextGolden : public TextTest {
protected:
    // The 200 x 180 texts at (20, 10) leave margins of 20 at the sides and 10 above and below on
    // this screen.
    TextGolden() : TextTest(240, 200) { harness.host().SetClearColor(0.1f, 0.1f, 0.12f); }
};

TEST_F(TextGolden, LatinParagraphWrappedAt200WithTags) {
    auto* t = MakeText(
        "Match <b>pairs</b> of <color=#FFC83D>equal</color> digits or pairs that sum to <size=28>ten</size>. "
        "<i>Clear</i> every row to <u>win</u> the <s>game</s> board!",
        {200, 180}, {20, 10});
    t->SetFontSize(18);
    harness.Step();
    EXPECT_EQ(t->textInfo().lineCount, 5);
    Corvane::Testing::ExpectMatchesGolden(harness.target(), "text_latin_paragraph.png", ChannelTolerance,
                                          MaxDiffering);
}

TEST_F(TextGolden, ArabicParagraphShapedAndDrawnRightToLeft) {
    // The shaper joins the letters but keeps logical order, because the component below lays the
    // line out from right to left itself. Reversing here too would turn the text around twice.
    const std::string shaped = ArabicShaper::Shape(
        "طابق الأزواج من الأرقام المتساوية أو التي مجموعها عشرة. امسح كل صف لتفوز باللوحة 25 مرة!",
        {.useHinduNumbers = true, .reverse = false});
    auto* t = MakeText(shaped, {200, 180}, {20, 10});
    t->SetFont(DefaultFonts::Arabic());
    t->SetFontSize(18);
    t->SetIsRightToLeftText(true);
    t->SetAlignment(TextAlignmentOptions::TopRight);
    harness.Step();
    EXPECT_EQ(t->textInfo().lineCount, 4);
    Corvane::Testing::ExpectMatchesGolden(harness.target(), "text_arabic_paragraph.png", ChannelTolerance,
                                          MaxDiffering);
}

} // namespace
} // namespace Corvane::Engine::Testing
