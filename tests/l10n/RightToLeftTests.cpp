/*
 * Exercises right-to-left display, from single strings up to live text components. The first tests
 * shape plain strings, the next ones split tagged text into parts and lay it out, and a table test
 * mirrors alignments and anchors. The fixture tests put text into boxes of a known width, let the
 * engine wrap it and check the line breaks, or switch the language through a controller and check
 * the layout. Shaped text is held in drawn order, left to right, so checks on reading order first
 * turn each line back into logical order.
 */
#include "base/Utf8.h"
#include "engine_text/TextTestSupport.h"
#include "l10n/ArabicFixers.h"
#include "l10n/ArabicSupport.h"
#include "l10n/ArabicTaggedString.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/TextComponentExt.h"

#include <gtest/gtest.h>

namespace Corvane::Localization {
namespace {

using Engine::TextAlignmentOptions;

// Counts matches that do not overlap, since the search goes on behind each match. The part must
// not be empty: the step would then be zero and the loop would not end.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

// The range is the Unicode block of Arabic letters in their joined shapes. Plain Arabic letters
// lie outside it, so true means that shaping has taken place.
bool HasPresentationForms(const std::string& text) {
    for (const char32_t c : Base::Utf8::ToCodePoints(text)) {
        if (c >= 0xFE70 && c <= 0xFEFC) {
            return true;
        }
    }
    return false;
}

TEST(ArabicFix, KeepsPlaceholdersWhateverTheShapingDoes) {
    struct Case {
        const char* Name;
        const char* Text;
        std::vector<std::pair<std::string, std::size_t>> Kept; // text and how often it comes back
    };
    // The counts matter as much as the presence: a placeholder that came back twice, or reversed
    // as "}0{", would break the later formatting. The tilde case makes sure that a character typed
    // by the user survives next to a placeholder.
    const Case cases[] = {
        {"one placeholder", "لديك {0} عملة", {{"{0}", 1}}},
        {"two placeholders", "من {0} إلى {1}", {{"{0}", 1}, {"{1}", 1}}},
        {"one twice", "{0} و {0}", {{"{0}", 2}}},
        {"three in a row", "المجموع {0}{1}{2}", {{"{0}", 1}, {"{1}", 1}, {"{2}", 1}}},
        {"a typed tilde", "مرحبا ~ {0}", {{"~", 1}, {"{0}", 1}}},
        {"format digits stay Western", "اليوم {0:00}", {{"{0:00}", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string fixed = ArabicSupport::Fix(c.Text);
        for (const auto& [kept, times] : c.Kept) {
            EXPECT_EQ(Count(fixed, kept), times) << fixed;
        }
        // Guards against passing by doing nothing, since unchanged input would keep its
        // placeholders too.
        EXPECT_TRUE(HasPresentationForms(fixed)) << fixed;
    }
}

TEST(ArabicFix, LamAlefAndHinduDigits) {
    // Lam and alef are two code points that must merge into the single ligature U+FEFB.
    EXPECT_EQ(Base::Utf8::ToCodePoints(ArabicSupport::Fix("لا")), std::u32string(1, U'\uFEFB'));
    const std::string digits = ArabicSupport::Fix("اليوم 25");
    // The number keeps its digit order while the words around it are reversed: 25 becomes U+0662
    // U+0665, not U+0665 U+0662. With both flags false the Western digits stay.
    EXPECT_NE(digits.find("\u0662\u0665"), std::string::npos) << digits;
    EXPECT_NE(ArabicSupport::Fix("اليوم 25", false, false).find("25"), std::string::npos);
}

// A text shown in a mirrored layout reads as its own letters go: an
// untranslated English line keeps its punctuation at its end, an Arabic one
// is a right-to-left paragraph whose closing mark is drawn at the left.
TEST(ArabicFix, ALineWithoutArabicLettersKeepsItsOrder) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Drawn; // left to right, Western digits kept
    };
    // The last case has no letters of either script, and it is laid out right to left: the numbers
    // change places, while the digits inside each stay in order, so "12 / 34" is drawn as "34 /
    // 12".
    const Case cases[] = {
        {"an exclamation", "Match numbers to light up the town!", "Match numbers to light up the town!"},
        {"a name and a number", "Player 2", "Player 2"},
        {"a question in brackets", "Ready (again)?", "Ready (again)?"},
        {"digits only", "12 / 34", "34 / 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ArabicSupport::Fix(c.Text, false, false), c.Drawn);
    }
    const std::string arabic = ArabicSupport::Fix("مرحبا!", false, false);
    EXPECT_TRUE(arabic.starts_with("!")) << arabic;
    EXPECT_TRUE(HasPresentationForms(arabic));
}

TEST(ArabicFix, MixedTextLeavesCasedWordsAlone) {
    // The Latin words hold their places at both ends and only the Arabic word between them is
    // shaped. The expected ending includes a space that the input does not have.
    const std::string fixed = ArabicSupport::Fix("Tallyrun مرحبا Board", false);
    EXPECT_TRUE(fixed.starts_with("Tallyrun ")) << fixed;
    EXPECT_TRUE(fixed.ends_with("Board ")) << fixed;
    EXPECT_TRUE(HasPresentationForms(fixed));
}

// Indexes count visible characters only, and EndIndex is inclusive: in "a<b>b</b>" the letter b is
// at 1 to 1, although it is the fifth character of the source. Substring takes a start and a
// length, and its last argument decides whether the tags are written back.
TEST(ArabicTaggedText, SplitsTheBoldExampleIntoTwoParts) {
    const ArabicTaggedString tagged("a<b>b</b>");
    const auto& parts = tagged.Parts();
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts[0].Value, U"a");
    EXPECT_EQ(parts[0].StartIndex, 0);
    EXPECT_EQ(parts[0].EndIndex, 0);
    EXPECT_EQ(parts[0].OpenTag, "");
    EXPECT_EQ(parts[0].CloseTag, "");
    EXPECT_EQ(parts[1].Value, U"b");
    EXPECT_EQ(parts[1].StartIndex, 1);
    EXPECT_EQ(parts[1].EndIndex, 1);
    EXPECT_EQ(parts[1].OpenTag, "<b>");
    EXPECT_EQ(parts[1].CloseTag, "</b>");
    EXPECT_EQ(tagged.Substring(0, 2, true), "a<b>b</b>");
    EXPECT_EQ(tagged.Substring(1, 1, false), "b");
}

// "x > y" fills indexes 0 to 4, so z is at 5 and w at 6. The lone ">" counts as text. Of two
// nested tags the part records the inner pair.
TEST(ArabicTaggedText, AdjacentTagsAndALoneGreaterSignDoNotShiftIndexes) {
    const ArabicTaggedString tagged("x > y<b><i>z</i></b>w");
    const auto& parts = tagged.Parts();
    ASSERT_EQ(parts.size(), 3U);
    EXPECT_EQ(parts[0].Value, U"x > y");
    EXPECT_EQ(parts[1].Value, U"z");
    EXPECT_EQ(parts[1].StartIndex, 5);
    EXPECT_EQ(parts[1].OpenTag, "<i>");
    EXPECT_EQ(parts[1].CloseTag, "</i>");
    EXPECT_EQ(parts[2].StartIndex, 6);
}

TEST(ArabicTaggedText, LeftToRightKeepsParagraphsInOrderAndTagsOnTheirWords) {
    // Each piece shaped alone, as the construction shapes it.
    const std::string one = ArabicSupport::FixCleanText("واحد", false, false);
    const std::string two = ArabicSupport::FixCleanText("اثنان", false, false);
    const std::string three = ArabicSupport::FixCleanText("ثلاثة", false, false);
    struct Case {
        const char* Name;
        std::string Text;
        std::string Expected;
    };
    // A tag pair that spans a break is closed and opened again, so that each paragraph holds a
    // complete pair and the break lies outside the tags. Empty paragraphs and a closing break must
    // survive too, or the line count would change.
    const Case cases[] = {
        {"one paragraph", "واحد<b>اثنان</b>", "<b>" + two + "</b>" + one},
        {"a tag in the first paragraph", "واحد<b>اثنان</b>\nثلاثة",
         "<b>" + two + "</b>" + one + "\n" + three},
        {"a tag in the second paragraph", "واحد\n<b>اثنان</b>ثلاثة",
         one + "\n" + three + "<b>" + two + "</b>"},
        {"a tag across the break", "<b>واحد\nاثنان</b>ثلاثة",
         "<b>" + one + "</b>\n" + three + "<b>" + two + "</b>"},
        {"an empty paragraph between", "واحد\n\n<i>اثنان</i>", one + "\n\n<i>" + two + "</i>"},
        {"a closing break", "واحد<b>اثنان</b>\n", "<b>" + two + "</b>" + one + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ArabicTaggedString tagged(c.Text);
        EXPECT_EQ(tagged.ConstructLtr(), c.Expected);
        // Split anew, the parts give back the same text with its tags.
        tagged.ApplyAndSplitLtr();
        // The length counts the tags as well, so it is larger than the number of visible
        // characters. Substring has to stop at the end of the text.
        EXPECT_EQ(tagged.Substring(0, static_cast<int>(Base::Utf8::ToCodePoints(c.Expected).size()), true),
                  c.Expected);
    }
}

TEST(TextDirectionTables, MirrorAlignmentsAndAnchors) {
    const std::pair<TextAlignmentOptions, TextAlignmentOptions> swapped[] = {
        {TextAlignmentOptions::TopLeft, TextAlignmentOptions::TopRight},
        {TextAlignmentOptions::Left, TextAlignmentOptions::Right},
        {TextAlignmentOptions::BottomLeft, TextAlignmentOptions::BottomRight},
        {TextAlignmentOptions::BaselineLeft, TextAlignmentOptions::BaselineRight},
        {TextAlignmentOptions::MidlineLeft, TextAlignmentOptions::MidlineRight},
        {TextAlignmentOptions::CaplineLeft, TextAlignmentOptions::CaplineRight},
    };
    // Both directions are checked, so that mirroring twice gives back the start.
    for (const auto& [left, right] : swapped) {
        EXPECT_EQ(ArabicTextTextHelper::InvertHorizontalTextAlignment(left), right);
        EXPECT_EQ(ArabicTextTextHelper::InvertHorizontalTextAlignment(right), left);
    }
    // Values without a left or right twin must come back unchanged.
    for (const TextAlignmentOptions same :
         {TextAlignmentOptions::Center, TextAlignmentOptions::TopJustified, TextAlignmentOptions::BottomFlush,
          TextAlignmentOptions::CenterGeoAligned}) {
        EXPECT_EQ(ArabicTextTextHelper::InvertHorizontalTextAlignment(same), same);
    }
    // The anchors form three rows of three, so only the column is mirrored: anchor 5 is row 1,
    // column 2, and becomes row 1, column 0, which is 3. The middle column stays, as with 4.
    const int anchors[] = {2, 1, 0, 5, 4, 3, 8, 7, 6};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(static_cast<int>(
                      ArabicTextHelper::InvertHorizontalTextAnchor(static_cast<Engine::TextAnchor>(i))),
                  anchors[i]);
    }
    // A value outside the nine anchors is passed through as it is.
    EXPECT_EQ(
        static_cast<int>(ArabicTextHelper::InvertHorizontalTextAnchor(static_cast<Engine::TextAnchor>(9))),
        9);
}

// The controller instance is shared by the whole process. It is remembered before a test can
// replace it and put back in the destructor, which runs before the fixture's own controller member
// is released.
class LinesTest : public Engine::Testing::TextTest {
protected:
    LinesTest() : _previous(ILocalizationController::Instance()) {}
    ~LinesTest() override { ILocalizationController::SetInstance(_previous); }

    // English stays in force until a test calls SetLanguage. Both files hold the key "p" with
    // three words, enough to wrap in a narrow box.
    void StartLocalization() {
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            Testing::FilesOf(
                {Testing::JsonFile("en", {{"p", "one two three"}}, true, false, {Testing::Lang("en")}),
                 Testing::JsonFile("ar", {{"p", "واحد اثنان ثلاثة"}}, false, true, {Testing::Lang("ar")})},
                true),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        controller = std::make_shared<LocalizationController>(provider);
        controller->Initialize();
    }

    // Font and size are fixed because the widths in the tests only make sense for this text size.
    Engine::TextComponent* Paragraph(const std::string& text, float width) {
        Engine::TextComponent* t = MakeText(text, {width, 200});
        t->SetFont(Engine::DefaultFonts::Sans());
        t->SetFontSize(20);
        return t;
    }

    std::shared_ptr<LocalizationController> controller;

private:
    std::shared_ptr<ILocalizationController> _previous;
};

TEST_F(LinesTest, ALatinParagraphIsCutFromItsLeft) {
    // 70 leaves room for one word of four letters but not for two, hence three lines.
    Engine::TextComponent* t = Paragraph("aaaa bbbb cccc", 70);
    ASSERT_EQ(t->GetTextInfo("aaaa bbbb cccc").lineCount, 3);
    EXPECT_TRUE(TextComponentExt::FixArabicLines(*t, true));
    EXPECT_EQ(t->text(), "aaaa\nbbbb\ncccc");
    // The breaks are now part of the text, so the engine must not wrap or cut it a second time.
    EXPECT_EQ(t->overflowMode(), Engine::TextOverflowModes::Overflow);

    Engine::TextComponent* one = Paragraph("aaaa", 300);
    // A text that already fits on one line is left alone, and the result is false.
    EXPECT_FALSE(TextComponentExt::FixArabicLines(*one, true));
    EXPECT_EQ(one->text(), "aaaa");
    EXPECT_FALSE(TextComponentExt::FixArabicLines(*t, false, "x"));
}

// The lines of a wrapped right-to-left paragraph, top to bottom: each one
// shaped again in logical order, they must give back the paragraph.
std::vector<std::string> LogicalLines(const std::string& shown) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        lines.push_back(ArabicSupport::FixCleanText(shown.substr(start, end - start), false, false));
        if (end == shown.size()) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The separator goes between lines only, so an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines, const char* between) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += (i > 0 ? between : "") + lines[i];
    }
    return out;
}

TEST_F(LinesTest, AWrappedRightToLeftParagraphReadsFromTheTop) {
    struct Case {
        const char* Name;
        std::vector<const char*> Paragraphs;
        float Width;
        const char* Whole; // a run that must stay on one line, or null
    };
    const Case cases[] = {
        {"LongFirstLineShortLast", {"تعذر بدء الفعالية. يرجى المحاولة مرة أخرى بعد قليل."}, 200, nullptr},
        {"ALatinNameStaysWhole", {"مرحبا بك في لعبة Tally Run الجديدة اليوم"}, 150, "Tally Run"},
        {"ParagraphsKeepTheirOrder", {"السطر الأول من النص الطويل هنا", "والثاني بعده"}, 150, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> paragraphs;
        for (const char* p : c.Paragraphs) {
            paragraphs.push_back(p);
        }
        const std::string logical = Joined(paragraphs, "\n");
        const std::string shaped = ArabicSupport::FixCleanText(logical, false, false);
        Engine::TextComponent* t = Paragraph(shaped, c.Width);
        // Makes sure the case really wraps at this width; otherwise there would be nothing to
        // re-order.
        ASSERT_GE(t->GetTextInfo(shaped).lineCount, 2);
        EXPECT_TRUE(TextComponentExt::FixArabicLines(*t, true));
        const std::vector<std::string> lines = LogicalLines(t->text());
        ASSERT_GE(lines.size(), 2U) << t->text();
        // Shaped letters in logical order: the paragraphs' words, in order, across the lines.
        std::string expected;
        // Each paragraph is shaped twice to match the form LogicalLines returns. Paragraphs are
        // joined with a space, so a paragraph break and a wrapped line compare alike.
        for (const std::string& p : paragraphs) {
            expected +=
                (expected.empty() ? "" : " ") +
                ArabicSupport::FixCleanText(ArabicSupport::FixCleanText(p, false, false), false, false);
        }
        EXPECT_EQ(Joined(lines, " "), expected) << t->text();
        // Filled from the paragraph's start: the first line takes every word
        // that fits, so the next line's first word would not.
        const std::string next = lines[1].substr(0, lines[1].find(' '));
        // Turned back to drawn order before measuring, so that the width is that of the text as
        // shown. The huge limit keeps the measurement on one line.
        const std::string longer = ArabicSupport::FixCleanText(lines[0] + " " + next, false, false);
        EXPECT_GT(t->GetPreferredValues(longer, 100000, 0).x, c.Width) << t->text();
        // A break inside the name would put a line feed where its space is, and the search would
        // fail.
        if (c.Whole != nullptr) {
            EXPECT_NE(t->text().find(c.Whole), std::string::npos) << t->text();
        }
        EXPECT_EQ(t->GetTextInfo(t->text()).lineCount, static_cast<int>(lines.size()))
            << "re-wrapped: " << t->text();
    }
}

// None of the line order options is set on the field: word wrapping on the component is enough.
// The language is switched before StartUp, so the first text shown is already Arabic.
TEST_F(LinesTest, AWrappingKeyedTextReadsFromTheTopUnasked) {
    StartLocalization();
    controller->SetLanguage("ar");
    Engine::TextComponent* t = Paragraph("", 90);
    t->SetEnableWordWrapping(true);
    auto* field = t->gameObject()->AddComponent<LocalizedTextTextField>();
    field->Key = "p";
    field->StartUp();
    const std::vector<std::string> lines = LogicalLines(t->text());
    ASSERT_GE(lines.size(), 2U) << t->text();
    const std::string first =
        ArabicSupport::FixCleanText(ArabicSupport::FixCleanText("واحد", false, false), false, false);
    // Only the start is compared, because the first line may hold more than one word.
    EXPECT_EQ(lines.front().substr(0, first.size()), first) << t->text();
}

TEST_F(LinesTest, ATaggedWordKeepsItsTagsAcrossLines) {
    Engine::TextComponent* t = Paragraph("", 70);
    ArabicTaggedString tagged("aaaa <b>bbbb</b> cccc");
    // Made of letters without shaping, the construction only reverses them.
    const std::string laidOut = tagged.ConstructLtr();
    ASSERT_NE(laidOut.find("<b>"), std::string::npos);
    // The component is still empty here, so the text must come from the tagged string.
    EXPECT_TRUE(TextComponentExt::FixArabicLinesTagged(*t, &tagged));
    EXPECT_EQ(Count(t->text(), "<b>"), 1U) << t->text();
    EXPECT_EQ(Count(t->text(), "</b>"), 1U) << t->text();
    const std::size_t open = t->text().find("<b>");
    // 11 is the length of "<b>bbbb</b>": 3 + 4 + 4.
    EXPECT_EQ(t->text().substr(open, 11), "<b>bbbb</b>") << t->text();
}

TEST_F(LinesTest, SwitchingEnArEnRestoresTheAuthoredLayout) {
    StartLocalization();
    Engine::TextComponent* t = Paragraph("", 120);
    t->SetAlignment(TextAlignmentOptions::TopLeft);
    Engine::RectTransform* rect = t->rectTransform();
    // The values differ from the usual defaults, so a reset to defaults would not pass as a
    // restore. They are also exact as floats, which allows comparing with ==.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetAnchoredPosition({12, -8});
    rect->SetLocalScale({1.5f, 2, 1});
    auto* field = t->gameObject()->AddComponent<LocalizedTextTextField>();
    field->Key = "p";
    field->NeedInversePosition = true;
    field->StartUp();
    EXPECT_EQ(t->text(), "one two three");

    controller->SetLanguage("ar");
    EXPECT_EQ(t->alignment(), TextAlignmentOptions::TopRight);
    // Mirroring touches x only: the scale and the position change sign, and the pivot becomes 1 -
    // 0.25 = 0.75.
    EXPECT_EQ(rect->localScale().x, -1.5f);
    EXPECT_EQ(rect->pivot().x, 0.75f);
    EXPECT_EQ(rect->anchoredPosition().x, -12);
    EXPECT_TRUE(HasPresentationForms(t->text()));

    // Switching there and back once more shows that the mirrored state is not taken as a new
    // starting point, which would let the changes add up.
    controller->SetLanguage("en");
    controller->SetLanguage("ar");
    controller->SetLanguage("en");
    EXPECT_EQ(t->alignment(), TextAlignmentOptions::TopLeft);
    EXPECT_EQ(rect->localScale(), (Engine::Vector3{1.5f, 2, 1}));
    EXPECT_EQ(rect->pivot(), (Engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{12, -8}));
    EXPECT_EQ(t->text(), "one two three");
}

TEST_F(LinesTest, LineOrderWaitsForAWidthAndFollowsItDynamically) {
    StartLocalization();
    controller->SetLanguage("ar");
    // With a width of 0 there is nothing to wrap against, so the field has to hold back its
    // re-ordering.
    Engine::TextComponent* t = Paragraph("", 0);
    auto* field = t->gameObject()->AddComponent<LocalizedTextTextField>();
    field->Key = "p";
    field->NeedFixLinesOrder = true;
    field->NeedFixLinesOrderDynamically = true;
    field->StartUp();
    harness.Step(); // the engine takes the first size as the start, not a change
    const std::string unbroken = t->text();
    EXPECT_EQ(unbroken.find('\n'), std::string::npos);

    // The first width above 0.1 runs the delayed re-ordering.
    t->rectTransform()->SetSizeDelta({60, 200});
    harness.Step();
    EXPECT_NE(t->text().find('\n'), std::string::npos) << t->text();

    const std::string marker = "marker";
    // The marker overwrites the shown text, so a text other than the marker after the step means
    // that the field wrote its own again. It also shows that the field works from the text it
    // kept, not from what the component holds.
    auto widthIs = [&](float width) {
        t->SetText(marker);
        t->rectTransform()->SetSizeDelta({width, 200});
        harness.Step();
        return t->text() != marker;
    };
    EXPECT_TRUE(widthIs(200)); // from 0: re-ordered anew from the unbroken text
    // A change of 0.05 is too small to count, so the marker stays.
    EXPECT_FALSE(widthIs(200.05f));
    EXPECT_TRUE(widthIs(250));
    EXPECT_EQ(t->text(), unbroken); // one line at this width: nothing to re-cut
}

TEST_F(LinesTest, AnInactiveViewFlipsWhenEnabledOnce) {
    StartLocalization();
    Engine::TextComponent* t = Paragraph("", 100);
    auto* fixer = t->gameObject()->AddComponent<TransformArabicFixer>();
    // The fixer is switched off before the language changes, so it cannot act at that moment and
    // has to catch up when it is enabled.
    t->gameObject()->SetActive(false);
    controller->SetLanguage("ar");
    EXPECT_EQ(t->rectTransform()->localScale().x, 1);
    t->gameObject()->SetActive(true);
    EXPECT_EQ(t->rectTransform()->localScale().x, -1);
    EXPECT_TRUE(fixer->IsReverted());
    // Enabling it again must not flip it a second time, which would bring the scale back to 1
    // while the language is still Arabic.
    t->gameObject()->SetActive(false);
    t->gameObject()->SetActive(true);
    EXPECT_EQ(t->rectTransform()->localScale().x, -1);
    // An active view follows the language change at once, without being enabled again.
    controller->SetLanguage("en");
    EXPECT_EQ(t->rectTransform()->localScale().x, 1);
}

} // namespace
} // namespace Corvane::Localization
