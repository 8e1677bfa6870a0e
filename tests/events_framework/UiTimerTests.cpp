/*
 * Checks the event countdown from the text it forms to the component that shows it. TimerFormatter
 * turns a time span into two units with the event's translations, and CommonUiTimer writes that
 * text and fits its root and text rectangles around it. The fixture installs its own app
 * localization and a fixed clock. To let a second pass, a test advances the clock first and then
 * steps a frame, in which the timer reads the new time.
 */
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/ArabicSupport.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

namespace CTime = Corvane::Core::CTime;
using Corvane::Core::DateTime;
using Corvane::Core::TimeSpan;
using Localization::Testing::JsonFile;
using Localization::Testing::Lang;

// The values are simply added up, so a field may exceed its usual range: Left(0, 0, 61, 0) is 3660
// seconds. Left(2, 5, 10, 0) is 53 hours and 10 minutes, or 191400 seconds. The 24.0 makes the sum
// floating point.
TimeSpan Left(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

// The app's texts with the unit words in English and Arabic; the events'
// texts ask the app's own with the general fallback.
class EventTimerTest : public ::testing::Test {
protected:
    // The digit setting goes into the language files before the controller is built from them, so
    // a test that needs the other setting takes a derived fixture.
    explicit EventTimerTest(bool useHindu = true) {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf(
                {JsonFile("en", {{"d", "d"}, {"h", "h"}, {"m", "m"}, {"s", "s"}}, true, false, {Lang("en")}),
                 JsonFile("ar", {{"d", "ي"}, {"h", "س"}, {"m", "د"}, {"s", "ث"}}, false, true, {Lang("ar")})},
                useHindu),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        app->Initialize();
        // The instance is shared by the whole process, so the one replaced here is kept for the
        // destructor to put back.
        previous = Localization::ILocalizationController::SetInstance(app);
        texts.Initialize(app);
        // A fixed midnight, 20000 days after the Unix epoch. With a running clock, a second could
        // slip by between working out a finish time and starting the timer.
        CTime::SetUtcNow(DateTime::FromTicks(DateTime::UnixEpochTicks, Corvane::Core::DateTimeKind::Utc) +
                         TimeSpan::FromDays(20000));
    }
    // The clock and the localization instance are both global and would otherwise carry over into
    // the next test.
    ~EventTimerTest() override {
        CTime::UseSystemClock();
        Localization::ILocalizationController::SetInstance(previous);
    }

    // A new formatter for each call, since one that has already formatted returns nothing when the
    // numbers repeat.
    std::shared_ptr<TimerFormatter> Formatter() {
        auto formatter = std::make_shared<TimerFormatter>(&texts);
        formatter->Initialize(111, 42, "d", "h", "m", "s");
        formatter->Reset();
        return formatter;
    }

    // A timer under a canvas-less root with a text field of its own.
    CommonUiTimer* MakeTimer(bool withRoot = true) {
        auto* object = Engine::GameObject::Create("Timer_111_42");
        auto* timer = object->AddComponent<CommonUiTimer>();
        auto* textObject = Engine::GameObject::Create("Text", object->transform());
        auto* textRt = textObject->rectTransform();
        // The fixture's pointer follows the timer made last; a test that makes several sees the
        // newest one's text.
        text = textObject->AddComponent<Engine::TextComponent>();
        text->SetFontSize(20);
        timer->_text.Text = text;
        timer->_textRt = textRt;
        if (withRoot)
            timer->_root = object->rectTransform();
        timer->Initialize(111, 42, "d", "h", "m", "s", std::make_shared<TimerFormatter>(&texts));
        return timer;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    std::shared_ptr<Localization::LocalizationControllerBase> app;
    std::shared_ptr<Localization::ILocalizationController> previous;
    SubControllerLocalization texts;
    Engine::TextComponent* text = nullptr;
    Fakes::ScopedRecordingAnalytics analytics;
};

TEST_F(EventTimerTest, FormatsTwoUnitsByThePeriodLeft) {
    struct Case {
        const char* name;
        TimeSpan left;
        const char* expected;
    };
    // A larger unit takes over only past its boundary: exactly an hour is still 60m 00s, and 61
    // minutes become 1h 01m. The first number is not padded and the second has two digits. A time
    // already past gives an empty text, which is not the same as no result.
    const Case cases[] = {
        {"days", Left(2, 5, 10, 0), "2d 05h"},          {"minutes", Left(0, 0, 59, 5), "59m 05s"},
        {"hours", Left(0, 0, 61, 0), "1h 01m"},         {"exactly an hour", Left(0, 1, 0, 0), "60m 00s"},
        {"exactly a day", Left(1, 0, 0, 0), "24h 00m"}, {"zero", TimeSpan::Zero(), "0m 00s"},
        {"past", -TimeSpan::FromSeconds(1), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Formatter()->Format(c.left), std::optional<std::string>(c.expected)) << c.name;
    }
    auto formatter = Formatter();
    // Ten and nine minutes past the fifth hour both come out as 2 and 05, so the second call has
    // nothing new to write and returns an empty optional.
    EXPECT_EQ(formatter->Format(Left(2, 5, 10, 0)), "2d 05h");
    EXPECT_EQ(formatter->Format(Left(2, 5, 9, 0)), std::nullopt) << "the same numbers write nothing";
}

TEST_F(EventTimerTest, ArabicPutsTheSecondNumberFirstWithHinduDigits) {
    app->SetLanguage("ar");
    ASSERT_TRUE(app->IsArabic() && app->UseHindu());
    // The expected words are taken from the texts themselves, so the test checks order and digits
    // and not how the letters are shaped. Each word stands before its number, and the hours come
    // before the days.
    const std::string hour = *texts.GetTranslation("h", 111, 42, true, true);
    const std::string day = *texts.GetTranslation("d", 111, 42, true, true);
    EXPECT_EQ(Formatter()->Format(Left(2, 5, 10, 0)), hour + Localization::ArabicSupport::Fix("05") + " " +
                                                          day + Localization::ArabicSupport::Fix("2"));
}

class EventTimerWithoutHindu : public EventTimerTest {
protected:
    EventTimerWithoutHindu() : EventTimerTest(false) {}
};

TEST_F(EventTimerWithoutHindu, ArabicKeepsLatinDigits) {
    app->SetLanguage("ar");
    const std::string hour = *texts.GetTranslation("h", 111, 42, true, true);
    const std::string day = *texts.GetTranslation("d", 111, 42, true, true);
    EXPECT_EQ(Formatter()->Format(Left(2, 5, 10, 0)), hour + "05 " + day + "2");
}

TEST_F(EventTimerTest, CountsDownOnceASecondOfRealTimeAndEndsAtZero) {
    CommonUiTimer* timer = MakeTimer();
    // With the time scale at zero, scaled time stands still, so a count that relied on it would
    // never move.
    host.SetTimeScale(0);
    timer->StartTimer(CTime::Now() + TimeSpan::FromSeconds(2), true);
    EXPECT_EQ(text->text(), "0m 02s");
    const float width = text->GetPreferredValues(text->text()).x;
    // The root is 24 wider than the text, and the text's own rectangle is exactly as wide as the
    // text.
    EXPECT_FLOAT_EQ(timer->_root->sizeDelta().x, width + 24);
    EXPECT_FLOAT_EQ(timer->_textRt->sizeDelta().x, width);
    for (const char* expected : {"0m 01s", "0m 00s"}) {
        CTime::Advance(TimeSpan::FromSeconds(1));
        host.StepFrames(1, 1.0f);
        EXPECT_EQ(text->text(), expected);
    }
    EXPECT_FALSE(timer->IsRunning()) << "the count ends at zero";

    // Past the finish: zeros with zerosOnFinish, else an empty text.
    timer->StartTimer(CTime::Now() - TimeSpan::FromSeconds(5), true);
    EXPECT_EQ(text->text(), "0m 00s");
    EXPECT_FALSE(timer->IsRunning());
    timer->StartTimer(CTime::Now() - TimeSpan::FromSeconds(5), false);
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(timer->IsRunning());
}

// The screens' chips stretch their text over the chip: both end as wide as
// the text (and the chip's margin), whatever width the chip was laid out at.
TEST_F(EventTimerTest, AStretchedTextEndsAsWideAsItsTextOnAChipOfAnyWidth) {
    // One chip much too narrow, one between and one much too wide, so the result has to come from
    // the text and not from the starting width.
    for (const float laidOut : {20.0f, 120.0f, 300.0f}) {
        SCOPED_TRACE(laidOut);
        CommonUiTimer* timer = MakeTimer();
        timer->_root->SetSizeDelta({laidOut, 28});
        timer->_textRt->Stretch();
        timer->StartTimer(CTime::Now() + Left(6, 23, 30, 0), true);
        const float width = text->GetPreferredValues(text->text()).x;
        // Under stretched anchors sizeDelta is relative to the parent: a text 70 wide on a root of
        // 94 has a sizeDelta of -24. The real widths are therefore compared through rect().
        EXPECT_FLOAT_EQ(timer->_root->rect().width, width + 24);
        EXPECT_FLOAT_EQ(timer->_textRt->rect().width, width);
    }
}

TEST_F(EventTimerTest, ALanguageChangeRewritesInTheSameSecond) {
    CommonUiTimer* timer = MakeTimer();
    timer->StartTimer(CTime::Now() + Left(2, 5, 10, 0), true);
    EXPECT_EQ(text->text(), "2d 05h");
    // Neither the clock nor a frame moves here, so the language change itself must cause the
    // rewrite. The numbers are still 2 and 05, which a formatter would normally skip as unchanged,
    // so it has to forget them first.
    app->SetLanguage("ar");
    EXPECT_EQ(text->text(),
              *texts.GetTranslation("h", 111, 42, true, true) + Localization::ArabicSupport::Fix("05") + " " +
                  *texts.GetTranslation("d", 111, 42, true, true) + Localization::ArabicSupport::Fix("2"));
}

TEST_F(EventTimerTest, WritesOnceAnHourOverADayOfDays) {
    CommonUiTimer* timer = MakeTimer();
    timer->StartTimer(CTime::Now() + Left(3, 0, 0, 0), true);
    int writes = 0;
    std::string last = text->text();
    // The first second turns 3d 00h into 2d 23h, and each full hour after that changes the text
    // once more. The last of the 24 changes, one second after the 23rd hour, gives 2d 00h, which
    // still stands at the end of the day.
    for (int second = 0; second < 24 * 3600; ++second) {
        CTime::Advance(TimeSpan::FromSeconds(1));
        host.StepFrames(1, 1.0f);
        if (text->text() != last) {
            ++writes;
            last = text->text();
        }
    }
    EXPECT_EQ(writes, 24);
    EXPECT_EQ(last, "2d 00h");
}

TEST_F(EventTimerTest, StartedWhileDisabledItResizesWhenEnabled) {
    CommonUiTimer* timer = MakeTimer();
    timer->SetEnabled(false);
    const float before = timer->_root->sizeDelta().x;
    timer->StartTimer(CTime::Now() + Left(0, 0, 59, 5), true);
    // The text is written even while the component is disabled; the resizing alone waits until it
    // is enabled.
    EXPECT_EQ(text->text(), "59m 05s");
    EXPECT_FLOAT_EQ(timer->_root->sizeDelta().x, before);
    timer->SetEnabled(true);
    EXPECT_FLOAT_EQ(timer->_root->sizeDelta().x, text->GetPreferredValues(text->text()).x + 24);
}

TEST_F(EventTimerTest, AMissingRootIsReportedAndNothingIsWritten) {
    CommonUiTimer* timer = MakeTimer(false);
    // The missing root is found at the start: one report, no text and no count. The report's
    // source carries the type and event id given to Initialize.
    timer->StartTimer(CTime::Now() + TimeSpan::FromMinutes(5), true);
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(timer->IsRunning());
    auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "UiTimer_111_42");
    EXPECT_EQ(reports[0].Param("reason"), "no_data");
    EXPECT_EQ(reports[0].Param("object"), "Timer_111_42");
    EXPECT_EQ(reports[0].Param("message"), "Try start (show) timer without root object");

    // A root lost while counting stops the count with its own report.
    analytics->Clear();
    CommonUiTimer* counting = MakeTimer();
    counting->StartTimer(CTime::Now() + TimeSpan::FromMinutes(5), true);
    // Clearing the root does nothing by itself. The timer finds out at its next iteration, which
    // needs both the clock and a frame to move.
    counting->_root = {};
    CTime::Advance(TimeSpan::FromSeconds(1));
    host.StepFrames(1, 1.0f);
    reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("message"), "Try timer iteration without root object");
    EXPECT_FALSE(counting->IsRunning());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
