/*
 * Checks how numbers become widget text: countdowns, shortened amounts, and the values a count-up
 * passes through. The timer formatter reads its unit words at Reset and remembers the numbers it
 * showed last, returning no value when they have not changed. The amount formatter has no such
 * memory and follows a changed text at its next call. Fake localization supplies the words, and
 * some tests break or swap them on purpose.
 */
#include "core/runtime/TimeSpan.h"
#include "fakes/FakeLocalizationController.h"
#include "l10n/ArabicSupport.h"
#include "ui/windows/widgets/AmountFormatter.h"
#include "ui/windows/widgets/FragmentsSlicer.h"
#include "ui/windows/widgets/TimerFormatter.h"
#include "ui/windows/widgets/WidgetConstants.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Widgets {
namespace {

using Core::TimeSpan;

class CountdownText : public ::testing::Test {
protected:
    CountdownText() {
        _localization->SetText("um_timer_d", "d");
        _localization->SetText("um_timer_h", "h");
        _localization->SetText("um_timer_m", "m");
        _localization->SetText("um_timer_s", "s");
    }
    // Reset reads the unit words, so a test has to set its texts and language before it calls
    // this.
    TimerFormatter Formatter() {
        TimerFormatter formatter(_localization.Controller(), Constants::Localization::TimerD,
                                 Constants::Localization::TimerH, Constants::Localization::TimerM,
                                 Constants::Localization::TimerS);
        formatter.Reset();
        return formatter;
    }
    Fakes::ScopedFakeLocalization _localization;
};

// The rest below the second unit is cut off, not rounded: 1.5 s shows 01s. The second number is
// padded to two digits and the first is not. Minutes are the smallest leading unit, so zero reads
// "0m 00s".
TEST_F(CountdownText, ShowsTheTwoLeadingUnits) {
    struct Case {
        TimeSpan Span;
        const char* Text;
    };
    const Case cases[] = {
        {TimeSpan::FromMinutes(1440) + TimeSpan::FromSeconds(1), "1d 00h"},
        {TimeSpan::FromMinutes(1440), "1d 00h"},
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5), "2d 05h"},
        {TimeSpan::FromMinutes(61), "1h 01m"},
        {TimeSpan::FromMinutes(60), "1h 00m"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "59m 59s"},
        {TimeSpan::FromSeconds(1.5), "0m 01s"},
        {TimeSpan::Zero(), "0m 00s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // A new formatter for each case. The first two spans both read "1d 00h", and a shared one
        // would return nothing for the second.
        auto formatter = Formatter();
        EXPECT_EQ(formatter.Format(c.Span), std::optional<std::string>(c.Text));
    }
}

TEST_F(CountdownText, SameNumbersLeaveTheTextUntilReset) {
    auto formatter = Formatter();
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(5 * 60 + 10.2)), "5m 10s");
    // 10.2 and 10.9 both show as 10, so there is nothing to redraw. At 9.9 the number drops to 9
    // and the text comes back.
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(5 * 60 + 10.9)), std::nullopt);
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(5 * 60 + 9.9)), "5m 09s");
    formatter.Reset();
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(5 * 60 + 9.5)), "5m 09s");
    // A change of unit with the same two numbers is a change.
    EXPECT_EQ(formatter.Format(TimeSpan::FromHours(5) + TimeSpan::FromMinutes(9)), "5h 09m");
}

TEST_F(CountdownText, NegativeSpanIsTheEmptyText) {
    auto formatter = Formatter();
    // An empty string is a text to show and clears the label, whereas no value would leave the old
    // one standing.
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(-1)), std::string());
}

TEST_F(CountdownText, RightToLeftPutsTheSecondUnitFirst) {
    _localization->SetLanguage("ar"); // right to left, Hindu digits
    _localization->SetText("um_timer_h", "س");
    _localization->SetText("um_timer_m", "د");
    auto formatter = Formatter();
    // In string order the minutes come first and the hours last, so a reader starting at the right
    // meets the hours first. An Arabic unit word stands before its number here.
    const std::string expected =
        "د" + Localization::ArabicSupport::Fix("07") + " " + "س" + Localization::ArabicSupport::Fix("3");
    EXPECT_EQ(formatter.Format(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(7)), expected);
    // The expected text is itself built with Fix, so the comparison above would also pass if Fix
    // left the digits alone. This checks the digit by its bytes.
    EXPECT_NE(expected.find("\xD9\xA7"), std::string::npos) << "Hindu seven";
}

// An event without Arabic unit words falls back to English ones: each unit
// keeps its Latin suffix after its number while the units still read from
// the right, the days first.
TEST_F(CountdownText, RightToLeftKeepsALatinSuffixAfterItsNumber) {
    _localization->SetLanguage("ar");
    auto formatter = Formatter();
    EXPECT_EQ(formatter.Format(TimeSpan::FromDays(1) + TimeSpan::FromHours(23)),
              Localization::ArabicSupport::Fix("23") + "h " + Localization::ArabicSupport::Fix("1") + "d");
}

TEST_F(CountdownText, LanguageChangeIsReadAtReset) {
    auto formatter = Formatter();
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(2)), "2m 00s");
    _localization->SetText("um_timer_m", "min");
    // The numbers are the same as before, so the new word goes unnoticed until Reset.
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(2)), std::nullopt);
    formatter.Reset();
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(2)), "2min 00s");
}

// A missing suffix is left out; nothing is read before the first Reset.
TEST_F(CountdownText, MissingSuffixIsLeftOut) {
    _localization->SetText("um_timer_h", "");
    auto formatter = Formatter();
    // 61 minutes is 1 hour and 1 minute; the hour keeps its number and the space after it.
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(61)), "1 01m");
    TimerFormatter unread(_localization.Controller(), "um_timer_d", "um_timer_h", "um_timer_m", "um_timer_s");
    // Without Reset the formatter has no unit words at all, so both numbers stand alone.
    EXPECT_EQ(unread.Format(TimeSpan::FromMinutes(3)), "3 00");
}

class CounterText : public ::testing::Test {
protected:
    CounterText() {
        _localization->SetText("um_counter_mask", "{0}{1}{2}");
        _localization->SetText("um_counter_k", "K");
        _localization->SetText("um_counter_m", "M");
    }
    Fakes::ScopedFakeLocalization _localization;
    // Built from the localization above, so it must be declared after it. It exists before the
    // constructor sets the texts, which works because they are read at each call.
    AmountFormatter _formatter{_localization.Controller()};
};

// One decimal is kept and the rest cut off: 1550 gives 1.5K, not 1.6K. A decimal of zero
// disappears, so 1099 reads 1K and 2050000 reads 2M. Zero takes a plus sign when one is asked for.
TEST_F(CounterText, ShortensToThousandsAndMillions) {
    struct Case {
        int Amount;
        bool WithPlus;
        const char* Text;
    };
    const Case cases[] = {
        {999, false, "999"},   {1000, false, "1K"},    {1099, false, "1K"},        {1100, false, "1.1K"},
        {1550, true, "+1.5K"}, {2050000, false, "2M"}, {12345678, false, "12.3M"}, {0, true, "+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Amount);
        EXPECT_EQ(_formatter.GetAmountLocalized(c.Amount, c.WithPlus), c.Text);
    }
}

TEST_F(CounterText, BadLanguageFiles) {
    _localization->SetText("um_counter_mask", "{0}{1");
    EXPECT_EQ(_formatter.GetAmountLocalized(1550, true), "+1.5K")
        << "a broken mask gives sign, number, suffix";
    _localization->SetText("um_counter_mask", "");
    EXPECT_EQ(_formatter.GetAmountLocalized(1550, true), "") << "no mask, no counter";
    _localization->SetText("um_counter_mask", "{1} {2}");
    _localization->SetText("um_counter_k", "");
    // The mask has no place for the sign, and its space remains although the suffix is empty.
    EXPECT_EQ(_formatter.GetAmountLocalized(1500, false), "1.5 ");
}

// The range is split into as many parts as the limit allows, but no more than there are whole
// steps. From 0 to 10 in four parts gives 2.5, 5, 7.5 and 10, cut to 2, 5, 7, 10. The start value
// is not in the list, and an empty range or a limit of zero gives no steps.
TEST(FragmentsSlicer, StepsEndAtTheEndValue) {
    struct Case {
        int Start, End, Limit;
        std::vector<int> Steps;
    };
    const Case cases[] = {
        {0, 10, 4, {2, 5, 7, 10}}, {5, 8, 10, {6, 7, 8}}, {3, 3, 5, {}}, {0, 2, 5, {1, 2}}, {0, 10, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Start << ".." << c.End << " / " << c.Limit);
        EXPECT_EQ(FragmentsSlicer::GetFragments(c.Start, c.End, c.Limit), c.Steps);
    }
}

// Above 2^24 single precision loses whole steps; the count-up still ends
// on its value and never goes back.
TEST(FragmentsSlicer, LargeRangeEndsOnTheEndValue) {
    // This is 33554435. Single precision floats are 4 apart at this size, so the nearest one is
    // 33554436, past the end.
    const int end = (1 << 25) + 3;
    const auto steps = FragmentsSlicer::GetFragments(0, end, 9);
    // Stops the test on a wrong count, since back() must not be called on an empty list.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps.back(), end);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    // 33554435 / 9 is 3728270 after integer division, so the first step is exact as well.
    EXPECT_EQ(steps[0], end / 9);
}

} // namespace
} // namespace Corvane::VaneUI::Widgets
