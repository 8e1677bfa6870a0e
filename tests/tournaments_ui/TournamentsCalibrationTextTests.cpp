// The calibration screen's games-left line.

#include "tournaments/ui/screens/TournamentsCalibrationTexts.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using TournamentsCalibrationTexts::GetLabelText;
using TournamentsCalibrationTexts::LabelSource;

// Builds the texts, colours and shaping function that GetLabelText needs, so each test can compare
// the complete marked-up line. The count chooses a key, the text is looked up and formatted, the
// part between the marks takes the title's colour, and the rest takes the description's alpha. For
// Arabic the parts are also shaped, and the coloured one starts a new line.
LabelSource Source(std::map<std::string, std::string> texts, bool arabic = false) {
    LabelSource source;
    source.OneLevelLeftKey = "one";
    source.ManyLevelsLeftKey = "many";
    // The map is moved into the function, so the returned source owns its texts. A key that is not
    // there gives an empty string, which the missing-text row relies on.
    source.Text = [texts = std::move(texts)](std::string_view key) {
        const auto found = texts.find(std::string(key));
        return found == texts.end() ? std::string() : found->second;
    };
    source.IsArabic = arabic;
    // Marks what was shaped, so the test sees which parts were.
    source.ShapeArabic = [](std::string_view text) { return "[" + std::string(text) + "]"; };
    // Full red comes out as FF0000. Of the description's colour only the alpha reaches the
    // expected lines: 0.5 * 255 = 127.5, cut to 127.
    source.Title = {1, 0, 0, 1};
    source.Description = {0.2f, 0.2f, 0.2f, 0.5f};
    return source;
}

TEST(TournamentsCalibrationLine, TheMarkedPartTakesTheTitleColourAndTheLineTheDescriptionsAlpha) {
    const std::map<std::string, std::string> texts = {{"one", "<c_desc_h>1 game</c_desc_h> left"},
                                                      {"many", "<c_desc_h>{0} games</c_desc_h> left"}};
    const struct {
        const char* Name;
        int Count;
        // Each row brings its own map, so a row can leave out a key or break its format. The
        // broken row still expects the alpha tag before the raw text.
        std::map<std::string, std::string> Texts;
        bool Arabic;
        std::string Expected;
    } cases[] = {
        // 0.5 of alpha is 127 (7F): cut, not rounded.
        {"three games: the many-games key, 3 in place of {0}", 3, texts, false,
         "<alpha=#7F><color=#FF0000>3 games</color><alpha=#7F> left"},
        {"one game: the one-game key, never formatted",
         1,
         {{"one", "<c_desc_h>{0}</c_desc_h>"}},
         false,
         "<alpha=#7F><color=#FF0000>{0}</color><alpha=#7F>"},
        {"a broken translation shows as it is",
         3,
         {{"many", "{1} games {"}},
         false,
         "<alpha=#7F>{1} games {"},
        {"a missing text leaves only the alpha tag", 3, {}, false, "<alpha=#7F>"},
        {"Arabic: head, a line break, the coloured part; the tail kept", 3, texts, true,
         "<alpha=#7F>[]\n<color=#FF0000>[3 games]</color><alpha=#7F>[ left]"},
        {"Arabic without the marks: the raw text", 3, {{"many", "{0} plain"}}, true, "<alpha=#7F>{0} plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetLabelText(c.Count, Source(c.Texts, c.Arabic)), c.Expected) << c.Name;
    }
}

// Here the marked part ends the text, and no second alpha tag follows it. The left-to-right line
// in the one-game row does keep that tag after an empty tail.
TEST(TournamentsCalibrationLine, ArabicFormatsTheCountIntoTheShapedPart) {
    LabelSource source = Source({{"many", "head <c_desc_h>{0} games</c_desc_h>"}}, true);
    // Replaces the bracketing shaper with one that changes nothing, so the expected line shows the
    // parts joined as they are, with the space after "head" kept before the line break.
    source.ShapeArabic = [](std::string_view text) { return std::string(text); };
    EXPECT_EQ(GetLabelText(4, source), "<alpha=#7F>head \n<color=#FF0000>4 games</color>");
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
