// The tournaments' countdown texts and the names of their rows: units read
// from the language files, the right-to-left layouts, and names measured in
// a fixed-advance font, cut and broken into lines.

#include "base/Utf8.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/GlyphAdvances.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicSupport.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/ui/TournamentsTextUtils.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using namespace std::chrono_literals;
using Localization::Testing::JsonFile;
using Localization::Testing::Lang;

// Compares countdown texts and player names with exact expected strings. For the countdowns, Texts
// builds a small set of language files in memory, a FormatterUtils reads its unit words from them,
// and Left turns days, hours, minutes and seconds into the duration to format. The formatter holds
// no unit words until Update or a language change, so the order of these calls is part of what is
// checked. For the names, a fixture label in a fixed-advance font lets widths be written as
// multiples of one advance.
constexpr const char* DayAr = "ي";
constexpr const char* HourAr = "س";
constexpr const char* MinuteAr = "د";
constexpr const char* SecondAr = "ث";

// The game's texts with the unit words in English and Arabic.
std::shared_ptr<Localization::LocalizationControllerBase> Texts(bool useHindu, bool withMinutes = true) {
    Localization::Testing::Items en = {{FormatterUtils::TournamentTimeFormatD, "d"},
                                       {FormatterUtils::TournamentTimeFormatH, "h"},
                                       {FormatterUtils::TournamentTimeFormatS, "s"}};
    Localization::Testing::Items ar = {{FormatterUtils::TournamentTimeFormatD, DayAr},
                                       {FormatterUtils::TournamentTimeFormatH, HourAr},
                                       {FormatterUtils::TournamentTimeFormatM, MinuteAr},
                                       {FormatterUtils::TournamentTimeFormatS, SecondAr}};
    // Leaves out the English minute word alone; the Arabic file keeps its own, so a test can go
    // from a missing unit to a present one by changing the language.
    if (withMinutes) {
        en.emplace_back(FormatterUtils::TournamentTimeFormatM, "m");
    }
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        Localization::Testing::FilesOf(
            {JsonFile("en", en, true, false, {Lang("en")}), JsonFile("ar", ar, false, true, {Lang("ar")})},
            useHindu),
        nullptr, nullptr, nullptr);
    // The provider is initialized before the controller that is built on it.
    provider->Initialize();
    auto texts = std::make_shared<Localization::LocalizationControllerBase>(provider);
    texts->Initialize();
    return texts;
}

constexpr std::chrono::seconds Left(int days, int hours, int minutes, int seconds) {
    // Left(0, 2, 5, 0) is (2 * 60 + 5) * 60 = 7500 seconds. The LL makes the whole sum long long,
    // so a large number of days doesn't overflow an int.
    return std::chrono::seconds(((days * 24LL + hours) * 60 + minutes) * 60 + seconds);
}

TEST(TournamentsCountdown, TwoUnitsTruncatedNeverRoundedAndTheUnitPairChangesAtADayAndAnHour) {
    auto texts = Texts(false);
    FormatterUtils formatter(texts);
    // Without this refresh the texts would be bare numbers, as the next test shows.
    formatter.Update();
    // The bigger unit is written as it is and the smaller with two digits. 23:59:59 gives "23h
    // 59m" with its seconds dropped, while one second more makes a full day and "1d 00h". Zero
    // still shows a text; a negative duration gives an empty one.
    const struct {
        std::chrono::seconds Duration;
        const char* Text;
    } cases[] = {
        {-1s, ""},
        {0s, "0m 00s"},
        {Left(0, 0, 0, 9), "0m 09s"},
        {Left(0, 1, 0, 0), "1h 00m"},
        {Left(0, 0, 59, 59), "59m 59s"},
        {Left(1, 0, 0, 0), "1d 00h"},
        {Left(0, 23, 59, 59), "23h 59m"},
        {Left(3, 4, 59, 0), "3d 04h"},
        {Left(12, 3, 0, 0), "12d 03h"},
        {Left(400, 0, 0, 0), "400d 00h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatter.FormatTime(c.Duration), c.Text) << c.Duration.count() << " s";
    }
}

TEST(TournamentsCountdown, UnitTextsComeAtARefreshAndAMissingOneStaysEmpty) {
    auto texts = Texts(false, false);
    FormatterUtils formatter(texts);
    EXPECT_EQ(formatter.FormatTime(Left(0, 2, 5, 0)), "2 05") << "before the first refresh: bare numbers";
    formatter.Update();
    EXPECT_EQ(formatter.FormatTime(Left(0, 2, 5, 0)), "2h 05") << "no minute unit in English";
    texts->SetLanguage("ar");
    // No Update is called after SetLanguage, so the Arabic words can come only from the
    // formatter's own response to the language change.
    EXPECT_EQ(formatter.FormatTime(Left(0, 2, 5, 0)),
              Localization::ArabicSupport::Fix(MinuteAr, false, false) + "05 " +
                  Localization::ArabicSupport::Fix(HourAr, false, false) + "2")
        << "a language change refreshes them";
}

TEST(TournamentsCountdown, ArabicRunsFromTheSmallUnitToTheBigNumberWithOrWithoutHinduDigits) {
    for (const bool hindu : {false, true}) {
        SCOPED_TRACE(hindu ? "Hindu digits" : "plain digits");
        auto texts = Texts(hindu);
        // Here the language is set before the formatter exists, so its Update reads the Arabic
        // words directly.
        texts->SetLanguage("ar");
        FormatterUtils formatter(texts);
        formatter.Update();
        const std::string minute = Localization::ArabicSupport::Fix(MinuteAr, false, hindu);
        const std::string hour = Localization::ArabicSupport::Fix(HourAr, false, hindu);
        // The pieces stand in the order of the stored string: minute word, "05", a space, hour
        // word, "2". With Hindu digits the numbers go through Fix as well as the words.
        const std::string expected = hindu ? minute + Localization::ArabicSupport::Fix("05") + " " + hour +
                                                 Localization::ArabicSupport::Fix("2")
                                           : minute + "05 " + hour + "2";
        EXPECT_EQ(formatter.FormatTime(Left(0, 2, 5, 0)), expected);
        EXPECT_EQ(formatter.FormatTime(-1s), "");
    }
}

// Labels in DejaVu Sans Mono, where every character has one advance.
class TournamentsNames : public ::testing::Test {
protected:
    TournamentsNames() {
        label = Engine::GameObject::Create("Name")->AddComponent<Engine::TextComponent>();
        label->SetFont(Engine::DefaultFonts::Load("DejaVuSansMono.ttf"));
        label->SetFontSize(20);
        // Measured with the label's own font, size and style, so multiples of it can be compared
        // with the widths the code under test finds.
        advance = Engine::GlyphAdvances(label->font(), 20, label->fontStyle()).Advance(U'a');
    }

    // Stands before the label, as members are initialized before the constructor body runs.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::TextComponent* label = nullptr;
    int advance = 0;
};

TEST_F(TournamentsNames, WidthsAreTheSumOfTheAdvancesAndNothingWithoutALabelOrText) {
    // With an advance of zero the width comparisons below would hold without proving anything.
    ASSERT_GT(advance, 0);
    EXPECT_EQ(Engine::GlyphAdvances(label->font(), 20, label->fontStyle()).Advance(U'W'), advance)
        << "the test font has one advance for all";
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(label, "Anna"), 4 * advance);
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(label, ""), 0);
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(nullptr, "Anna"), 0);
    // The advance was taken at size 20 and doesn't follow this change, so it serves as the smaller
    // width to beat.
    label->SetFontSize(40);
    EXPECT_GT(TournamentsTextUtils::GetTextWidth(label, "Anna"), 4 * advance) << "at the label's size";
}

TEST_F(TournamentsNames, ANameThatDoesNotFitLosesWhatTheEllipsisNeeds) {
    const int a = advance;
    const struct {
        const char* Name;
        const char* Text;
        const char* Postfix;
        int MaxWidth;
        // A whole name may fill the width exactly, but a cut one must end up narrower than it: at
        // 9 advances "abcdef..." would be exactly 9 wide, so one more letter goes and 8 remain.
        // Half an advance more lets that letter stay. The postfix itself is never cut, even where
        // it is wider than the room.
        const char* Expected;
    } cases[] = {
        {"fits exactly", "abcdefghij", "...", 10 * a, "abcdefghij"},
        {"one too wide", "abcdefghij", "...", 9 * a, "abcde..."},
        {"half a character short", "abcdefghij", "...", 9 * a + a / 2, "abcdef..."},
        {"only the postfix fits", "abcdefghij", "...", 3 * a, "..."},
        {"no room even for it", "abcdefghij", "...", a, "..."},
        {"without a postfix", "abcdefghij", "", 4 * a, "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentsTextUtils::GetTrunkedUsername(c.Text, c.Postfix, c.MaxWidth, label), c.Expected)
            << c.Name;
    }
}

TEST_F(TournamentsNames, ACutNeverSplitsACharacterBeyondTheBasicPlane) {
    // The emoji stands where the cut falls: it goes whole or stays whole.
    const std::string name = "abc\xF0\x9F\x98\x80"
                             "defghij";
    // The added 1 keeps the step above zero, and a step of little more than half an advance puts
    // the cut at many points along the name.
    for (int width = 0; width <= 12 * advance; width += advance / 2 + 1) {
        const std::string cut = TournamentsTextUtils::GetTrunkedUsername(name, "...", width, label);
        EXPECT_TRUE(Base::Utf8::IsValid(cut)) << width;
    }
}

TEST(TournamentsTwoLines, TheFirstWordTakesALineOfItsOwn) {
    const struct {
        const char* Text;
        // The text is split at single spaces and each word after the first is followed by a space,
        // which explains the trailing ones. "a  b" splits into "a", an empty word and "b", giving
        // "a\n" + " " + "b ". One word alone gets neither a line break nor a space.
        const char* Expected;
    } cases[] = {
        {"", ""},           {"Solo", "Solo"},   {"Anna Maria Lopez", "Anna\nMaria Lopez "},
        {"a  b", "a\n b "}, {"Ana ", "Ana\n "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentsTextUtils::GetTwoLinesUsername(c.Text), c.Expected) << '"' << c.Text << '"';
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
