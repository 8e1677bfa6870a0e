/*
 * Checks how text components measure, wrap, shrink, align, cut, draw and copy their text, and how
 * fonts load or fall back. A typical test makes a component, changes its settings and reads
 * textInfo or a preferred size straight away; fitting a rect to its text, counting idle work and
 * looking at pixels need the harness to step a frame first. Expected positions are mostly derived
 * from measured line heights, advances and drawn bounds rather than written down, and several
 * tests use a probe or twin component to obtain them. Shape and layout counters are shared by all
 * texts, so those tests compare readings taken before and after a change.
 */
#include "TextTestSupport.h"
#include "base/Utf8.h"
#include "engine/ContentSizeFitter.h"
#include "engine/text/Text.h"
#include "engine/text/TextGenerator.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

const std::string Fox = "The quick brown fox jumps over the lazy dog and keeps running far away.";

class TextLayout : public TextTest {};

// Corner 0 gives the minimum and corner 2 the maximum, so y grows upwards here, while line
// positions in TextLineInfo grow downwards from the top of the box. Code that mixes the two has to
// subtract from yMax.
Rect WorldBox(const TextComponent* t) {
    const auto c = t->rectTransform()->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// DejaVu Sans at 20 units, wrapped at 200: breaks after the spaces, and
// every line partitions the text.
TEST_F(TextLayout, LinesOfAKnownStringAtWidth200) {
    auto* t = MakeText(Fox, {200, 200});
    t->SetFontSize(20);
    const TextInfo& info = t->textInfo();
    struct Expected {
        int first, count;
    };
    // The counts include the space a line breaks after: "The quick brown " is 16 characters, so
    // the second line starts at 16. Together 16 + 19 + 19 + 17 give the 71 characters of the
    // string.
    const std::vector<Expected> lines = {{0, 16}, {16, 19}, {35, 19}, {54, 17}};
    ASSERT_EQ(info.lineCount, static_cast<int>(lines.size()));
    EXPECT_EQ(info.characterCount, static_cast<int>(Fox.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const TextLineInfo& l = info.lineInfo[i];
        EXPECT_EQ(l.firstCharacterIndex, lines[i].first);
        EXPECT_EQ(l.characterCount, lines[i].count);
        EXPECT_LE(l.width, 200);
        EXPECT_FLOAT_EQ(l.lineHeight, info.lineInfo[0].lineHeight);
        // For the first line, the next word starts at 16 and the search finds the space at 19, so
        // withNext is "The quick brown fox". The last line has no next word and is skipped.
        if (i + 1 < lines.size()) {
            // The next line's first word would not have fitted on this one.
            const std::string withNext =
                Fox.substr(static_cast<std::size_t>(l.firstCharacterIndex),
                           Fox.find(' ', static_cast<std::size_t>(lines[i + 1].first)) -
                               static_cast<std::size_t>(l.firstCharacterIndex));
            // The huge width keeps the measured string on one line, so x is its full unwrapped
            // width.
            EXPECT_GT(t->GetPreferredValues(withNext, 1e6f, 0).x, 200) << withNext;
        }
    }
    EXPECT_NEAR(t->preferredHeight(), 4 * info.lineInfo[0].lineHeight, 0.01);
}

TEST_F(TextLayout, TagsAreNotCharactersButUnknownTagsAre) {
    struct Case {
        const char* text;
        int characters;
    };
    // A tag that parses adds nothing to the count, even when it is never closed or closes nothing.
    // One with an unknown name or a bad value stays as plain text: "<color=nonsense>" is 16
    // characters, and the x makes 17.
    const Case cases[] = {
        {"<b>Hi</b>", 2},
        {"<color=#FF0000>red</color> <size=150%>big</size>", 7},
        {"<b>unclosed", 8},
        {"</b>x", 1},
        {"<foo>x", 6},
        {"<color=nonsense>x", 17},
        {"<alpha=#7F>dim<color=#FF0000>red</color>", 6},
        {"<alpha=#GG>x", 12},
        {"<alpha=#7>x", 11},
        {"a < b", 5},
        {"<", 1},
    };
    // One component takes all the rows in turn, so a style left open in one row must not affect
    // the next.
    auto* t = MakeText("", {300, 100});
    for (const Case& c : cases) {
        t->SetText(c.text);
        EXPECT_EQ(t->textInfo().characterCount, c.characters) << c.text;
    }
    // With rich text off the tags are ordinary characters: 3 + 2 + 4 = 9.
    t->SetRichText(false);
    t->SetText("<b>Hi</b>");
    EXPECT_EQ(t->textInfo().characterCount, 9);
}

TEST_F(TextLayout, BoldAndSizeTagsMeasureWider) {
    auto* t = MakeText("word", {300, 100});
    t->SetFontSize(20);
    const float plain = t->preferredWidth();
    EXPECT_GT(t->GetPreferredValues("<b>word</b>").x, plain);
    // 40 is an absolute size and 200% is relative to the component's 20, so both should double the
    // width. The slack of 2 allows for glyph advances that do not scale exactly.
    EXPECT_NEAR(t->GetPreferredValues("<size=40>word</size>").x, 2 * plain, 2);
    EXPECT_NEAR(t->GetPreferredValues("<size=200%>word</size>").x, 2 * plain, 2);
}

TEST_F(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
    auto* t = MakeText("Clear every row to win", {200, 60});
    t->SetEnableAutoSizing(true);
    t->SetFontSizeMin(8);
    t->SetFontSizeMax(72);
    t->ForceMeshUpdate();
    const float chosen = t->fontSize();
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 72);
    // A fixed-size twin fits at the chosen size and not a quarter above it.
    auto* twin = MakeText("Clear every row to win", {200, 60}, {0, 0}, "Twin");
    // Preferred height alone is not enough, since a word broken across lines could still fit the
    // box. A line must therefore end at the end of the text or on a space: "Clear every " passes,
    // while a line ending in "ev" fails.
    auto fits = [&](float size) {
        twin->SetFontSize(size);
        const TextInfo& info = twin->textInfo();
        bool wordsWhole = true;
        for (const TextLineInfo& l : info.lineInfo) {
            const auto& last = info.characterInfo[static_cast<std::size_t>(l.lastCharacterIndex)];
            wordsWhole =
                wordsWhole && (l.lastCharacterIndex + 1 == info.characterCount || last.character == U' ');
        }
        return wordsWhole && twin->preferredHeight() <= 60 && twin->preferredWidth() > 0;
    };
    EXPECT_TRUE(fits(chosen));
    // This ties the chosen size to within a quarter unit of the largest one that fits, so a
    // coarser search step would fail here.
    EXPECT_FALSE(fits(chosen + 0.25f));
    // Too long for even the smallest size: the smallest.
    t->SetText(std::string(400, 'x'));
    EXPECT_FLOAT_EQ(t->fontSize(), 8);
}

// Noto Sans Arabic's line is far taller than its letters: a shrinking text
// whose letters fit its box keeps its size although its line height does
// not fit; one whose letters run out of the box, in height or width, shrinks.
TEST_F(TextLayout, AutoSizeShrinksAnArabicTextOnlyWhenItsLettersDoNotFit) {
    const std::string play = "\u0627\u0644\u0639\u0628 \u0627\u0644\u0622\u0646"; // "play now"
    auto* probe = MakeText(play, {400, 200}, {0, 0}, "Probe");
    probe->SetFont(DefaultFonts::Arabic());
    probe->SetFontSize(20);
    probe->SetAlignment(TextAlignmentOptions::Center);
    // The probe uses size 20, the same as the maximum size in the cases, so its line height and
    // ink describe a text that has not shrunk.
    const float lineHeight = probe->textInfo().lineInfo.at(0).lineHeight;
    const std::optional<Rect> ink = probe->DrawnBounds();
    ASSERT_TRUE(ink);
    ASSERT_LT(ink->height + 4, lineHeight) << "the font's line must be taller than its letters for this test";
    struct Case {
        const char* name;
        Vector2 box;
        bool keepsSize;
    };
    const Case cases[] = {
        {"letters fit, line does not", {ink->width + 20, (ink->height + 2 + lineHeight) / 2}, true},
        {"line fits", {ink->width + 20, lineHeight + 2}, true},
        {"letters too tall", {ink->width + 20, ink->height - 4}, false},
        {"letters too wide", {ink->width * 0.7f, lineHeight + 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = MakeText(play, c.box, {0, 0}, c.name);
        t->SetFont(DefaultFonts::Arabic());
        t->SetAlignment(TextAlignmentOptions::Center);
        // Without this, the text that is too wide could break at its space into two lines instead
        // of shrinking.
        t->SetEnableWordWrapping(false);
        t->SetEnableAutoSizing(true);
        t->SetFontSizeMin(10);
        t->SetFontSizeMax(20);
        t->ForceMeshUpdate();
        if (c.keepsSize) {
            EXPECT_FLOAT_EQ(t->fontSize(), 20);
        } else {
            EXPECT_LT(t->fontSize(), 20);
        }
        const std::optional<Rect> drawn = t->DrawnBounds();
        ASSERT_TRUE(drawn);
        // Only sizes are compared, so the local rect will do and no world position is needed.
        const Rect box = t->rectTransform()->rect();
        EXPECT_LE(drawn->height, box.height + 0.5f);
        EXPECT_LE(drawn->width, box.width + 0.5f);
    }
}

// A line placed by its font's metrics can hang a letter past its box: the
// daily tab's Arabic word, drawn in the Latin font with the Arabic one for
// its letters, reaches below the Latin font's descent. When the letters are
// no taller than the box, the line moves just far enough to hold them; a
// text already inside, or taller than its box, stays where its line puts it.
TEST_F(TextLayout, LettersPastTheirBoxMoveInsideWhenTheyFitIt) {
    const std::string daily = "\u0627\u0644\u064a\u0648\u0645\u064a";
    auto* probe = MakeText(daily, {200, 200}, {0, 0}, "Probe");
    probe->SetFontSize(20);
    probe->SetAlignment(TextAlignmentOptions::Center);
    const TextLineInfo line = probe->textInfo().lineInfo.at(0);
    const std::optional<Rect> ink = probe->DrawnBounds();
    ASSERT_TRUE(ink);
    // Where the letters reach below the line's top (y down).
    const float inkTop = WorldBox(probe).yMax() - ink->yMax() - line.ascender;
    // The subtraction from yMax turns a y-up position into a distance below the box's top, and
    // taking off the line's ascender makes it relative to the line. With a box top of 240, ink
    // down to 120 and a line top at 88, inkBottom is 32.
    const float inkBottom = WorldBox(probe).yMax() - ink->yMin() - line.ascender;
    // Both values are measured from the top of the box, so their difference does not depend on
    // where the probe's line sits and can be reused for boxes of other heights.
    const float ascent = line.baseline - line.ascender;
    // Centred by its line in a box of its letters' height and a little, the
    // word's letters must hang more than a pixel below it for this test.
    const float tight = inkBottom - inkTop + 0.5f;
    // The left side is the line's top when centred plus the reach of the letters. With a line
    // height of 24 and ink from 8 to 30, tight is 22.5, the line starts at -0.75 and the letters
    // end at 29.25, well past 23.5.
    ASSERT_GT((tight - line.lineHeight) / 2 + inkBottom, tight + 1);
    struct Case {
        const char* name;
        float height;
        bool autoSize;
        bool moves;
    };
    // The last two rows guard the limits of the rule: letters already inside need no move, and
    // letters taller than the box cannot be held by one.
    const Case cases[] = {
        {"letters hang below, fit the box", tight, false, true},
        {"the same, shrinking to fit", tight, true, true},
        {"letters inside", line.lineHeight + 10, false, false},
        {"letters taller than the box", inkBottom - inkTop - 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = MakeText(daily, {200, c.height}, {0, 300}, c.name);
        t->SetFontSize(20);
        t->SetAlignment(TextAlignmentOptions::Center);
        t->SetEnableWordWrapping(false);
        t->SetEnableAutoSizing(c.autoSize);
        t->SetFontSizeMin(10);
        t->SetFontSizeMax(20);
        t->ForceMeshUpdate();
        // The size must stay at 20 even with auto sizing on, so that the letters get inside the
        // box by moving and not by shrinking.
        EXPECT_FLOAT_EQ(t->fontSize(), 20);
        // This is the baseline the line alone would give: half the spare height plus the ascent. A
        // line of 24 with an ascent of 19 in a box of 34 gives 5 + 19 = 24.
        const float byItsLine = (c.height - line.lineHeight) / 2 + ascent;
        const std::optional<Rect> drawn = t->DrawnBounds();
        ASSERT_TRUE(drawn);
        const Rect box = WorldBox(t);
        if (c.moves) {
            EXPECT_NE(t->textInfo().lineInfo.at(0).baseline, byItsLine);
            EXPECT_GE(drawn->yMin(), box.yMin() - 1);
            EXPECT_LE(drawn->yMax(), box.yMax() + 1);
        } else {
            EXPECT_FLOAT_EQ(t->textInfo().lineInfo.at(0).baseline, byItsLine);
        }
    }
}

// A word wider than its line (a missing text's key) breaks between its
// characters when the text wraps, as a word processor does, so it stays
// inside its rect; it runs on, whole, on one line when the text does not.
TEST_F(TextLayout, AWordWiderThanItsLineBreaksAtCharactersOnlyWhenWrapping) {
    const std::string key = "theme_store_selection_title";
    struct Case {
        const char* name;
        bool wrap;
        bool autoSize;
    };
    const Case cases[] = {
        {"wrapped", true, false}, {"wrapped and shrunk", true, true}, {"one line", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = MakeText(key, {60, 80}, {0, 0}, c.name);
        t->SetFontSize(16);
        t->SetEnableWordWrapping(c.wrap);
        t->SetEnableAutoSizing(c.autoSize);
        t->SetFontSizeMin(8);
        t->SetFontSizeMax(16);
        const TextInfo& info = t->textInfo();
        EXPECT_EQ(info.characterCount, static_cast<int>(key.size()));
        if (!c.wrap) {
            ASSERT_EQ(info.lineCount, 1);
            // A width past the 60 of the rect shows that the word was left whole and not cut to
            // fit.
            EXPECT_GT(info.lineInfo[0].width, 60);
            continue;
        }
        EXPECT_GT(info.lineCount, 1);
        // Walks the lines to show that they follow each other without gap or overlap. next holds
        // where the coming line must begin, and it has to end at the character count, or a break
        // has lost or repeated a character.
        int next = 0;
        for (const TextLineInfo& l : info.lineInfo) {
            EXPECT_EQ(l.firstCharacterIndex, next);
            EXPECT_GT(l.characterCount, 0);
            EXPECT_LE(l.width, 60.01f);
            next = l.firstCharacterIndex + l.characterCount;
        }
        EXPECT_EQ(next, info.characterCount);
    }
}

TEST_F(TextLayout, PreferredSizeOfAnotherStringLeavesTheShownOne) {
    auto* t = MakeText("Short", {200, 100});
    t->SetFontSize(20);
    // Both values are read before the other string is measured, so the checks below can tell
    // whether that measurement replaced what the component knows about its own text.
    const float width = t->preferredWidth();
    const float height = t->preferredHeight();
    const Vector2 other = t->GetPreferredValues("A much longer string than the shown one, which wraps");
    EXPECT_GT(other.x, width);
    EXPECT_GT(other.y, height) << "wrapped at the rect's width";
    EXPECT_EQ(t->text(), "Short");
    EXPECT_FLOAT_EQ(t->preferredWidth(), width);
    EXPECT_EQ(t->textInfo().characterCount, 5);
    // Held by value, so it keeps its two lines while the component goes on reporting its own
    // single one.
    const TextInfo otherInfo = t->GetTextInfo("two\nlines");
    EXPECT_EQ(otherInfo.lineCount, 2);
    EXPECT_EQ(t->textInfo().lineCount, 1);
}

TEST_F(TextLayout, ContentSizeFitterTakesThePreferredSize) {
    auto* t = MakeText("Fit me", {10, 10});
    t->SetFontSize(20);
    auto* fitter = t->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The fitter changes the rect during the frame, so the rect cannot be compared before this
    // step.
    harness.Step();
    EXPECT_FLOAT_EQ(t->rectTransform()->rect().width, t->preferredWidth());
    EXPECT_FLOAT_EQ(t->rectTransform()->rect().height, t->preferredHeight());
    // The rect began 10 wide, so together with the equality above this rules out a fit that did
    // nothing.
    EXPECT_GT(t->preferredWidth(), 40);
    // A new text marks the layout: the next frame fits the rect to it.
    const float before = t->rectTransform()->rect().width;
    t->SetText("Fit me, and then some more");
    harness.Step();
    EXPECT_GT(t->rectTransform()->rect().width, before);
    EXPECT_FLOAT_EQ(t->rectTransform()->rect().width, t->preferredWidth());
}

TEST_F(TextLayout, AFrameWithNoTextChangeShapesAndLaysOutNothing) {
    for (int i = 0; i < 20; ++i) {
        MakeText("Label " + std::to_string(i), {150, 30}, {0, static_cast<float>(i * 10)});
    }
    auto* changing = MakeText("Score 0", {150, 30});
    // The first frame pays for shaping and laying out the new labels. The counters are read after
    // it, so whatever they gain from here on comes from later changes.
    harness.Step();
    const auto shapes = TextStats::ShapeCount();
    const auto layouts = TextStats::LayoutCount();
    harness.Step(3);
    EXPECT_EQ(TextStats::ShapeCount(), shapes);
    EXPECT_EQ(TextStats::LayoutCount(), layouts);
    changing->SetText("Score 10");
    harness.Step();
    // Exactly one more: the 20 labels whose text stayed the same must not be shaped again along
    // with the changed one.
    EXPECT_EQ(TextStats::ShapeCount(), shapes + 1);
    // A new width lays out again without shaping; a colour only redraws.
    changing->rectTransform()->SetSizeDelta({90, 30});
    changing->SetColor(Color::red());
    harness.Step();
    EXPECT_EQ(TextStats::ShapeCount(), shapes + 1);
    EXPECT_GT(TextStats::LayoutCount(), layouts);
}

TEST_F(TextLayout, RightToLeftLinesStartAtTheRight) {
    auto* t = MakeText("\uFEFB\uFE8E 123", {200, 50});
    t->SetFont(DefaultFonts::Arabic());
    t->SetIsRightToLeftText(true);
    t->SetAlignment(TextAlignmentOptions::TopRight);
    const TextInfo& info = t->textInfo();
    // Indices follow the string, not the screen: 0 is the ligature, 1 the alef, 2 the space and 3
    // to 5 the digits.
    const auto x = [&](int i) { return info.characterInfo[static_cast<std::size_t>(i)].originX; };
    // originX is the left side of the character's advance, so the advance is added to reach its
    // right edge.
    EXPECT_NEAR(x(0) + info.characterInfo[0].xAdvance, 200, 0.01)
        << "the first letter ends at the right edge";
    EXPECT_LT(x(1), x(0));
    EXPECT_LT(x(3), x(1)) << "the number comes after the letters, to their left";
    EXPECT_LT(x(3), x(4)) << "and keeps its own order";
    EXPECT_LT(x(4), x(5));
}

TEST_F(TextLayout, OverflowModesCutOrEllipsize) {
    auto* t = MakeText(Fox, {200, 50});
    t->SetFontSize(20);
    // By default all four lines are laid out although the box has room for two, which gives the
    // cutting modes below something to remove.
    EXPECT_EQ(t->textInfo().lineCount, 4);
    t->SetOverflowMode(TextOverflowModes::Truncate);
    EXPECT_EQ(t->textInfo().lineCount, 2);
    // Character 40 falls in the third line, which covers 35 to 53, so it keeps its entry in
    // characterInfo but is not drawn.
    EXPECT_FALSE(t->textInfo().characterInfo[40].isVisible);
    t->SetOverflowMode(TextOverflowModes::Ellipsis);
    EXPECT_EQ(t->textInfo().lineCount, 2);
    // The ellipsis takes room too, so the line has to give up enough characters for both to stay
    // within the width.
    EXPECT_LE(t->textInfo().lineInfo[1].width, 200.01f);
}

// The basic text: the nine anchors put a short word at the corners, edges
// and centre of its rect.
TEST_F(TextLayout, BasicTextAnchors) {
    auto* t = MakeText<Text>("Hi", {200, 100});
    t->SetFontSize(20);
    const float w = t->preferredWidth();
    const float h = t->preferredHeight();
    // The anchors run row by row from the top left, so a % 3 is the column and a / 3 the row. For
    // a = 5 the column is 2 and the row 1: left is 200 - w and top is (100 - h) / 2.
    for (int a = 0; a < 9; ++a) {
        t->SetAlignment(static_cast<TextAnchor>(a));
        const TextLineInfo& l = t->textInfo().lineInfo.at(0);
        const float left = t->textInfo().characterInfo[0].originX;
        const float expectedLeft = (a % 3) * (200 - w) / 2;
        const float expectedTop = static_cast<float>(a / 3) * (100 - h) / 2;
        EXPECT_NEAR(left, expectedLeft, 0.01) << a;
        EXPECT_NEAR(l.ascender, expectedTop, 0.01) << a;
    }
    t->SetText("one\ntwo\nthree\nfour\nfive\nsix\nseven");
    EXPECT_LT(t->textInfo().lineCount, 7) << "the basic text cuts lines that do not fit";
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->textInfo().lineCount, 7);
}

TEST_F(TextLayout, BadInputGivesNoCrash) {
    auto* t = MakeText("", {200, 100});
    EXPECT_EQ(t->textInfo().lineCount, 0);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 0);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 0);
    t->SetText("ok \xC3\x28 \xFF\xFE end");
    // "ok " fills indices 0 to 2. The byte C3 opens a two-byte sequence, but 28 is a plain
    // parenthesis and cannot continue it, so a replacement character stands at index 3.
    EXPECT_EQ(t->textInfo().characterInfo[3].character, U'\uFFFD');
    // From here down to the null font nothing is asserted about the results; getting through these
    // texts and sizes is the test.
    t->SetText("<b><i><u><s>nested and never closed");
    t->SetText(std::string(3000, 'w'));
    t->SetText("\x01\x02\t\r\n\n\xEF\xBB\xBF");
    t->SetFontSize(-5);
    t->SetFontSize(1e9f);
    t->SetText("<size=99999999>huge</size><size=-50>tiny</size>");
    t->SetFontSize(20);
    t->SetText("\U0001F600 \u4E00 missing glyphs");
    t->SetFont(nullptr);
    harness.Step();
    // Without a font there are no characters to lay out, although the component still has a text.
    EXPECT_EQ(t->textInfo().characterCount, 0);
}

TEST(FontAssets, LoadFromFileAndFromBytesOrSayWhyNot) {
    const std::string path = DefaultFonts::FindFile("DejaVuSans.ttf");
    ASSERT_FALSE(path.empty());
    auto fromFile = FontAsset::LoadFromFile(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ((*fromFile)->name(), "DejaVuSans.ttf");
    EXPECT_TRUE((*fromFile)->HasCharacter(U'A'));
    EXPECT_FALSE((*fromFile)->HasCharacter(U'\u4E00'));

    // The fallback given to ReasonOr differs from the expected reason in these checks. A load that
    // wrongly succeeded would yield the fallback and fail the comparison.
    EXPECT_EQ(FontAsset::LoadFromFile("/nonexistent/font.ttf").ReasonOr(FontLoadFailureReason::NotAFont),
              FontLoadFailureReason::FileMissing);
    EXPECT_EQ(FontAsset::LoadFromMemory({1, 2, 3, 4}, "junk").ReasonOr(FontLoadFailureReason::FileMissing),
              FontLoadFailureReason::NotAFont);
    EXPECT_EQ(FontAsset::LoadFromMemory({}, "empty").ReasonOr(FontLoadFailureReason::FileMissing),
              FontLoadFailureReason::NotAFont);
}

TEST(FontAssets, AMissingStyleFallsBackToDejaVuSans) {
    auto font = DefaultFonts::Load("NoSuchFamily-Black.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), DefaultFonts::FallbackFileName);
    // A name with directory parts ends at the fallback font like an unknown one.
    EXPECT_EQ(DefaultFonts::Load("../../etc/passwd")->name(), DefaultFonts::FallbackFileName);
    EXPECT_EQ(DefaultFonts::Load("DejaVuSans-Bold.ttf")->name(), "DejaVuSans-Bold.ttf");
    // U+FEFB is the lam-alef ligature, one of the presentation forms the shaper produces, so the
    // Arabic font needs a glyph for it.
    EXPECT_TRUE(DefaultFonts::Arabic()->HasCharacter(U'\uFEFB'));
}

} // namespace
} // namespace Corvane::Engine::Testing

namespace Corvane::Engine::Testing {
namespace {

// Counts pixels whose green is above half, with x1 and y1 excluded. Looking at green alone lets
// white text count while pure red does not.
int BrightPixels(HeadlessHarness& h, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += h.target().GetPixel(x, y).g > 128 ? 1 : 0;
        }
    }
    return n;
}

class TextDrawing : public TextTest {};

TEST_F(TextDrawing, ANewTextReplacesTheDrawnOne) {
    auto* t = MakeText("MMMM", {200, 40}, {10, 10});
    t->SetFontSize(24);
    harness.Step();
    const int full = BrightPixels(harness, 0, 0, 320, 60);
    EXPECT_GT(full, 100);
    t->SetText(".");
    harness.Step();
    const int dot = BrightPixels(harness, 0, 0, 320, 60);
    EXPECT_GT(dot, 0);
    // Had the old glyphs stayed on screen, the count would still be near full, so a tenth
    // separates replacing from drawing over.
    EXPECT_LT(dot, full / 10);
    t->SetText("MMMM");
    t->SetColor(Color::red());
    harness.Step();
    EXPECT_EQ(BrightPixels(harness, 0, 0, 320, 60), 0) << "red has no bright green";
    t->SetColor(Color::white());
    harness.Step();
    // The same text in the same colour must give exactly the first count, so nothing may linger
    // from the dot or the red text.
    EXPECT_EQ(BrightPixels(harness, 0, 0, 320, 60), full);
}

} // namespace
} // namespace Corvane::Engine::Testing

namespace Corvane::Engine::Testing {
namespace {

class TextCopy : public TextTest {};

TEST_F(TextCopy, ACopyKeepsTheTextAndItsSettings) {
    auto* t = MakeText("<b>Copied</b> text", {200, 50});
    t->SetFontSize(22);
    t->SetAlignment(TextAlignmentOptions::Center);
    t->SetIsRightToLeftText(true);
    t->SetColor(Color::red());
    // A second text component of the other kind sits on the same object, so one copy checks the
    // settings of both.
    auto* basic = t->gameObject()->AddComponent<Text>();
    basic->SetAlignment(TextAnchor::LowerRight);
    basic->SetFontStyle(FontStyle::Italic);
    // Stepping first means the copied object has already been through a frame, not just been set
    // up.
    harness.Step();
    GameObject* copy = Object::Instantiate(t->gameObject(), canvasObject->transform());
    auto* c = copy->GetComponent<TextComponent>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), t->text());
    EXPECT_EQ(c->font(), t->font());
    EXPECT_FLOAT_EQ(c->fontSize(), 22);
    EXPECT_EQ(c->alignment(), TextAlignmentOptions::Center);
    EXPECT_TRUE(c->isRightToLeftText());
    EXPECT_EQ(c->color(), Color::red());
    EXPECT_EQ(c->textInfo().characterCount, t->textInfo().characterCount);
    auto* b = copy->GetComponent<Text>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(b->fontStyle(), FontStyle::Italic);
    // Changing the copy must leave the source's text as it was, so the two cannot share it.
    c->SetText("changed");
    EXPECT_EQ(t->text(), "<b>Copied</b> text");
}

} // namespace
} // namespace Corvane::Engine::Testing

#include "engine/text/ArabicShaper.h"
#include "engine/text/FontFace.h"

namespace Corvane::Engine::Testing {
namespace {

class ArabicText : public TextTest {
protected:
    ArabicText() : TextTest(240, 120) { harness.host().SetClearColor(0.1f, 0.1f, 0.12f); }
};

// Letters not yet in presentation forms are joined by the font renderer's
// shaper, run by run; text the shaper already formed is drawn glyph by glyph
// and never shaped again.
TEST_F(ArabicText, UnshapedLettersAreJoinedAndShapedOnesAreNotShapedAgain) {
    const std::string raw = "مرحبا بالعالم";
    const std::string formed = ArabicShaper::Shape(raw, {.reverse = false});
    auto* a = MakeText(raw, {220, 50}, {10, 10}, "Raw");
    auto* b = MakeText(formed, {220, 50}, {10, 60}, "Formed");
    for (TextComponent* t : {a, b}) {
        t->SetFont(DefaultFonts::Arabic());
        t->SetFontSize(24);
        t->SetIsRightToLeftText(true);
        t->SetAlignment(TextAlignmentOptions::TopRight);
    }
    // The formed text has to be measured before any frame runs and before the raw one is measured.
    // The counter covers all texts, and shaping the raw letters would move it.
    const auto before = FontFace::RunShapeCount();
    const float formedWidth = b->preferredWidth();
    EXPECT_EQ(FontFace::RunShapeCount(), before) << "presentation forms are drawn as they are";
    harness.Step();
    EXPECT_NEAR(a->preferredWidth(), formedWidth, 0.1f * formedWidth)
        << "joined letters are about as wide as their forms";
    EXPECT_GT(FontFace::RunShapeCount(), before);
    // Drawing the formed text again shapes nothing.
    const auto settled = FontFace::RunShapeCount();
    // The added space makes this a different string, so the text has to be processed again;
    // setting the same one could pass without doing any work.
    b->SetText(formed + " ");
    harness.Step();
    EXPECT_EQ(FontFace::RunShapeCount(), settled);
}

} // namespace
} // namespace Corvane::Engine::Testing
