/*
 * Checks the text helpers: putting Arabic lines in reading order with their colour tags, shaping
 * Arabic by language, and wrapping debug strings in colour tags. The line cases run as a
 * parameterised table over a real text component, because the helper works on a field and not on a
 * bare string. The shaping tests switch the language of a fake localization and compare with
 * ArabicSupport::Fix called directly. The debug string test needs no fixture.
 */
#include "ScreensTestSupport.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "fakes/FakeLocalizationController.h"
#include "l10n/ArabicSupport.h"
#include "ui/helpers/DebugStringExtension.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/helpers/TextComponentExt.h"
#include "ui/helpers/TextWithArabicFixer.h"

#include <string>

namespace {

using namespace Corvane;
namespace Ext = Tallyrun::UI::TextComponentExt;

class ArabicLines : public Tallyrun::Testing::ScreensTest {
protected:
    // The field is wide enough for the short test lines to break only at their line feeds. White
    // is the field's own colour, which one of the cases relies on.
    Engine::TextComponent* Field(const std::string& text) {
        Engine::GameObject* go = Node("Text");
        go->rectTransform()->SetSizeDelta({400, 400});
        auto* field = go->AddComponent<Engine::TextComponent>();
        field->SetFont(Engine::DefaultFonts::Sans());
        field->SetFontSize(20);
        field->SetColor(Engine::Color::white());
        field->SetText(text);
        return field;
    }
};

struct LinesCase {
    const char* Name;
    const char* Text;
    bool RestoreTags;
    const char* Expected;
};

class FixArabicLines : public ArabicLines, public testing::WithParamInterface<LinesCase> {};

TEST_P(FixArabicLines, PutsTheLinesInReadingOrder) {
    Engine::TextComponent* field = Field(GetParam().Text);
    // Set before the call and compared after it: whatever the helper does to the field to find its
    // lines, the overflow mode must come out unchanged.
    field->SetOverflowMode(Engine::TextOverflowModes::Ellipsis);
    Ext::FixArabicLines(*field, GetParam().RestoreTags);
    EXPECT_EQ(field->text(), GetParam().Expected);
    EXPECT_EQ(field->overflowMode(), Engine::TextOverflowModes::Ellipsis);
}

// A text of one line comes back untouched, markup included. With more lines the colour tags are
// written anew from the colours found: #00ff80 returns as #00FF80, a colour running over a line
// break is closed and reopened, and a run in the field's own white gets no tag. The name function
// supplies the test names, so a case's Name must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixArabicLines,
    testing::Values(
        LinesCase{"OneLineIsLeftAlone", "<color=#FF0000>one</color>", true, "<color=#FF0000>one</color>"},
        LinesCase{"ParagraphsKeepTheirOrder", "one\ntwo\nthree", false, "one\ntwo\nthree"},
        LinesCase{"WithoutRestoringTheMarkupIsDropped", "<color=#FF0000>one</color>\ntwo\nthree", false,
                  "one\ntwo\nthree"},
        LinesCase{"ColourTagsAreRestored", "<color=#FF0000>one</color>\ntwo\nthree", true,
                  "<color=#FF0000>one</color>\ntwo\nthree"},
        LinesCase{"ARunInsideALine", "a<color=#00ff80>bc</color>d\ne", true,
                  "a<color=#00FF80>bc</color>d\ne"},
        LinesCase{"ATagOpenAcrossALineBreakIsClosedOnEachLine", "x<color=#0000FF>y\nz</color>", true,
                  "x<color=#0000FF>y</color>\n<color=#0000FF>z</color>"},
        LinesCase{"TwoColoursInARowSwitchTags", "<color=#FF0000>a</color><color=#00FF00>b</color>\nc", true,
                  "<color=#FF0000>a</color><color=#00FF00>b</color>\nc"},
        LinesCase{"TheFieldsOwnColourNeedsNoTag", "<color=#FFFFFF>a</color>b\nc", true, "ab\nc"}),
    [](const testing::TestParamInfo<LinesCase>& p) { return std::string(p.param.Name); });

class ArabicText : public Tallyrun::Testing::ScreensTest {
protected:
    // A member of the fixture, so every test gets a fresh one and a language set in one test can't
    // reach the next.
    Fakes::ScopedFakeLocalization localization;
};

TEST_F(ArabicText, FixArabicShapesOnlyInArabic) {
    const std::string arabic = "مرحبا 12";
    // The fake's starting language isn't Arabic, so the text passes through unchanged here; the
    // same call shapes it once the language is "ar".
    EXPECT_EQ(Tallyrun::UI::StringExtensions::FixArabic(*localization, arabic, false), arabic);
    localization->SetLanguage("ar");
    const std::string shaped = Tallyrun::UI::StringExtensions::FixArabic(*localization, arabic, false);
    EXPECT_NE(shaped, arabic);
    EXPECT_EQ(shaped, Localization::ArabicSupport::Fix(arabic, false, true));
    // With true as the last argument the markup has to survive as it is: tags that were reversed
    // or shaped along with the letters would no longer be found.
    const std::string tagged = Tallyrun::UI::StringExtensions::FixArabic(*localization, "<b>مرحبا</b>", true);
    EXPECT_NE(tagged.find("<b>"), std::string::npos);
    EXPECT_NE(tagged.find("</b>"), std::string::npos);
}

TEST_F(ArabicText, TheFixerShapesItsTextFromAKey) {
    localization->SetText("greeting", "مرحبا");
    Engine::GameObject* go = Node("Label");
    go->rectTransform()->SetSizeDelta({400, 100});
    auto* field = go->AddComponent<Engine::TextComponent>();
    field->SetFont(Engine::DefaultFonts::Sans());
    auto* fixer = go->AddComponent<Tallyrun::UI::TextWithArabicFixer>();
    fixer->SetLocalizationController(localization.Controller());
    // The fixer has picked up the text component on its own object without being given one.
    EXPECT_EQ(fixer->Text, field);

    fixer->SetTextFromKey("greeting");
    EXPECT_EQ(field->text(), "مرحبا");
    localization->SetLanguage("ar");
    // The key is set again after the language change, so this doesn't show that the label follows
    // the change by itself.
    fixer->SetTextFromKey("greeting");
    EXPECT_EQ(field->text(), Localization::ArabicSupport::Fix("مرحبا", false, true));
    // The language is still Arabic, yet text without Arabic letters stays the same.
    fixer->SetText("abc", false);
    EXPECT_EQ(field->text(), "abc");
}

TEST(DebugStrings, WrapTheTextInItsColourTag) {
    namespace D = Tallyrun::UI::DebugStringExtension;
    EXPECT_EQ(D::Red("x"), "<color=red>x</color>");
    EXPECT_EQ(D::Green("x"), "<color=green>x</color>");
    EXPECT_EQ(D::Yellow("x"), "<color=yellow>x</color>");
    EXPECT_EQ(D::Blue("x"), "<color=blue>x</color>");
    // Pink is written with the tag name magenta, and an empty text still gets both tags.
    EXPECT_EQ(D::Pink(""), "<color=magenta></color>");
}

} // namespace
