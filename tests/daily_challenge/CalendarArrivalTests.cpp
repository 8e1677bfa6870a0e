// The calendar's arrival on a driven clock: the won day's star (none, without
// corners, with corners, cut short by a rotation) and the ripple and cup
// window of every completed month whose cup is due.
#include "CalendarWindowFixture.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/ui/calendar/arrival/DailyChallengeArrivalParts.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "ui/windows/IWindowsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

// The win screen's star: upper middle of the screen.
constexpr std::array<Engine::Vector2, 2> StarCorners{Engine::Vector2{0.45f, 0.6f},
                                                     Engine::Vector2{0.55f, 0.66f}};

// Plays the calendar's opening on a clock that the tests advance by hand, and checks what shows at
// chosen moments. A test first records won days through the data controller, then opens the
// window, then steps frames; what was stored before opening decides whether a star flies or months
// ripple. The helpers read the live window and the recorded analytics events, so they describe the
// current moment only. IsSubscribed() serves throughout as the sign that the calendar takes input,
// and IsArrivalRunning() as the sign that the show is still going.
class CalendarArrivalTest : public CalendarWindowTest {
protected:
    void Win(const Core::DateTime& day) { _root->DataController()->UpdateProgressForDay(day, 1.0f); }
    void CompleteMonth(int year, int month) {
        for (int day = 1; day <= Core::DateTime::DaysInMonth(year, month); ++day)
            Win(Date(year, month, day));
    }
    bool Flying() const {
        // The star is null when no flight was made, while a landed one still exists with its
        // canvas switched off. Both count as not flying, so tests that care about the difference
        // compare FlyingStar() with nullptr.
        const DailyChallengeAnimationBehaviour* star = Window().FlyingStar();
        return star && star->Canvas.Get()->enabled();
    }
    bool MaskShows() const {
        const DailyChallengeAnimationInvertedMask* mask = Window().Mask();
        return mask && mask->Canvas.Get()->enabled();
    }
    // Has no null check: call it only once a flight is known to have been made, as after
    // ASSERT_TRUE(Flying()).
    Engine::Vector2 StarAt() const { return Window().FlyingStar()->Rect.Get()->anchoredPosition(); }
    std::shared_ptr<DailyChallengeCupWindow> CupWindow() const {
        // Looks at the top window only, and the cast gives null for a window of another type. A
        // null result therefore means that no cup window is on top.
        return std::dynamic_pointer_cast<DailyChallengeCupWindow>(_windows->GetTop());
    }
    // "count month month_diff" of each "dc_calendar_cupGot".
    std::vector<std::string> CupsGot() const {
        std::vector<std::string> got;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_calendar_cupGot")) {
            // A missing parameter becomes an empty string, so it shows up as a mismatch in the
            // comparison instead of stopping the test.
            got.push_back(e.Param("count").value_or("") + " " + e.Param("month").value_or("") + " " +
                          e.Param("month_diff").value_or(""));
        }
        return got;
    }
    // A frame lasts 0.05 s, so 6 frames are 0.3 s and 14 frames are 0.7 s; the times noted in the
    // flight test are running totals of these.
    void Frames(int frames) {
        _harness.Step(frames, 0.05f);
        Drain();
    }
};

TEST(MaskStrips, TheFourStripsCoverAllButTheHoleAndVanishOnceItPassesTheScreen) {
    struct Case {
        const char* Name;
        Engine::Vector2 Centre;
        Engine::Vector2 Hole;
        float LeftWidth, RightWidth, TopHeight, BottomHeight;
    };
    // A 100 x 200 cover, centre origin.
    for (const Case& c : {Case{"centred", {0, 0}, {20, 40}, 40, 40, 80, 80},
                          Case{"off to the upper right", {30, 60}, {20, 40}, 70, 10, 20, 140},
                          Case{"past the screen", {30, 60}, {400, 400}, 0, 0, 0, 0},
                          Case{"no hole", {0, 0}, {0, 0}, 50, 50, 100, 100}}) {
        SCOPED_TRACE(c.Name);
        // The strips come as left, right, top, bottom. For the hole off to the upper right, the
        // cover spans -50 to 50 and -100 to 100 and the hole 20 to 40 and 40 to 80. That leaves 20
        // + 50 = 70 on the left, 50 - 40 = 10 on the right, 100 - 80 = 20 above and 40 + 100 = 140
        // below. A hole larger than the screen must give 0, not a negative size.
        const auto strips = MaskStrips({100, 200}, c.Centre, c.Hole);
        EXPECT_FLOAT_EQ(strips[0].Size.x, c.LeftWidth);
        EXPECT_FLOAT_EQ(strips[1].Size.x, c.RightWidth);
        EXPECT_FLOAT_EQ(strips[2].Size.y, c.TopHeight);
        EXPECT_FLOAT_EQ(strips[3].Size.y, c.BottomHeight);
        EXPECT_FLOAT_EQ(strips[0].Size.y, 200) << "the side strips run the cover's height";
        // The left strip stays attached to the cover's left edge: with a width of 70 its centre is
        // -50 + 35 = -15.
        EXPECT_FLOAT_EQ(strips[0].Centre.x, -50 + c.LeftWidth / 2);
    }
}

TEST_F(CalendarArrivalTest, WithoutAWinThereIsNoFlightAndTheWindowTakesInputAFrameOn) {
    Start();
    // Corners are passed although no day was won, so this shows that corners alone start no
    // flight.
    Open(false, StarCorners, 0);
    const auto pinned = [this] {
        return _harness.host().requestedOrientation() != Engine::ScreenOrientation::AutoRotation;
    };
    EXPECT_TRUE(pinned()) << "the screen keeps its orientation while the window arrives";
    EXPECT_FALSE(Window().IsSubscribed());
    Frames(1);
    EXPECT_TRUE(Window().IsSubscribed());
    EXPECT_EQ(Window().FlyingStar(), nullptr) << "nothing made for a flight";
    Frames(1);
    EXPECT_FALSE(Window().IsArrivalRunning());
    EXPECT_FALSE(pinned()) << "and turns again once it has arrived";
}

TEST_F(CalendarArrivalTest, AWonDayWithoutCornersDrawsCompleteAtOnce) {
    Start();
    Win(Date(2024, 3, 8));
    // The day is won but there is no place for the star to start from, so the completed state has
    // to show before a single frame has run.
    Open(false, std::nullopt, 0);
    EXPECT_TRUE(Day(8).State().Completed);
    EXPECT_TRUE(Day(10).IsSelected()) << "landed, the ordinary rule selects today again";
    EXPECT_EQ(Window().FlyingStar(), nullptr);
    Frames(1);
    EXPECT_TRUE(Window().IsSubscribed());
}

TEST_F(CalendarArrivalTest, AWonDaysStarOpensTheMaskRisesAndLandsOnTheDayBeforeItDrawsComplete) {
    Start();
    Win(Date(2024, 3, 8));
    Open(false, StarCorners, 0);
    EXPECT_FALSE(Window()._fadeImage.Get()->gameObject()->activeSelf()) << "no fade with a star";
    EXPECT_FALSE(Day(8).State().Completed) << "drawn unfinished until the star lands";
    EXPECT_TRUE(Day(8).IsSelected()) << "and selected";
    ASSERT_TRUE(Flying());
    EXPECT_TRUE(MaskShows());
    // 375 x 667: the corners' middle is (187.5, 420.21), 0 x 86.7 from the centre.
    EXPECT_NEAR(StarAt().x, 0, 0.01f);
    EXPECT_NEAR(StarAt().y, 86.71f, 0.01f);
    // The corners are 0.55 - 0.45 = 0.1 of the screen apart, and 0.1 of 375 is 37.5.
    EXPECT_NEAR(Window().FlyingStar()->Rect.Get()->sizeDelta().x, 37.5f, 0.01f);
    EXPECT_NEAR(Window().Mask()->MaskImageRect.Get()->sizeDelta().x, 33.75f, 0.01f)
        << "the hole, 0.9 of the star";

    // At 0.3 s the mask is half way through its 0.6 s, so the hole must have grown while the star
    // has not moved yet.
    Frames(6);
    EXPECT_GT(Window().Mask()->MaskImageRect.Get()->sizeDelta().x, 100) << "the hole grows";
    EXPECT_NEAR(StarAt().y, 86.71f, 0.01f) << "the star waits for the mask";
    Frames(8); // 0.7 s
    EXPECT_FALSE(MaskShows()) << "the mask is gone after 0.6 s";
    EXPECT_GT(StarAt().y, 86.71f) << "the star rises";
    Frames(8); // 1.1 s
    EXPECT_TRUE(Flying());
    EXPECT_FALSE(Day(8).State().Completed);
    EXPECT_FALSE(Window().IsSubscribed());
    Frames(6); // 1.4 s
    EXPECT_FALSE(Flying()) << "landed";
    EXPECT_TRUE(Day(8).State().Completed);
    // Input comes back after the landing, not with it: at 1.1 s the window was still unsubscribed,
    // and two more frames are allowed here.
    Frames(2);
    EXPECT_TRUE(Window().IsSubscribed());
}

TEST_F(CalendarArrivalTest, ARotationMidFlightLandsTheStarAtOnce) {
    Start();
    Win(Date(2024, 3, 8));
    Open(false, StarCorners, 0);
    // 16 frames are 0.8 s: the mask has finished and the star is on its way.
    Frames(16);
    ASSERT_TRUE(Flying());
    // No frame is stepped after this call, so the landing has to happen inside the orientation
    // handler itself.
    _windows->OrientationChanged()(VaneUI::VaneScreenOrientation::Portrait);
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(MaskShows());
    EXPECT_TRUE(Day(8).State().Completed);
}

TEST_F(CalendarArrivalTest, TwoDueMonthsRippleLaterFirstEachInItsOwnCupWindow) {
    Start();
    CompleteMonth(2023, 12);
    CompleteMonth(2024, 1);
    Open(false, std::nullopt, 0);
    // The cup windows open over it: the calendar is not the top window then.
    DailyChallengeCalendarWindow& calendar = Window();
    const auto shownTitle = [&] { return calendar.GetCurrentMonth()->_textMonth.Get()->text(); };
    Seconds(0.4f);
    EXPECT_EQ(shownTitle(), "month_01_year") << "the later month first";
    EXPECT_FALSE(CupWindow()) << "the ripple runs";
    _windows->OnEscape()();
    calendar.OnToastRequest(Date(2024, 1, 1), DailyChallengeToastType::error);
    EXPECT_EQ(_backs, 0) << "the back key does nothing during the ripple";
    EXPECT_FALSE(calendar.IsToastShown()) << "and no toast appears";

    // A cell a frame: 31 frames of 0.05 s, then 0.8 s.
    Seconds(2.2f);
    // 0.4 s and 2.2 s make 2.6 s, past the 1.55 s + 0.8 s = 2.35 s that January's 31 cells need.
    auto january = CupWindow();
    ASSERT_TRUE(january) << "the ripple ends in the cup window";
    // The last number is the distance in months from the current month, March 2024: January is -2
    // and December is -3.
    EXPECT_EQ(CupsGot(), (std::vector<std::string>{"1 2024_01 -2"}));
    EXPECT_TRUE(_root->DataController()->GetProgressForMonth(Date(2024, 1, 1)).IsAwardReceived)
        << "and stored";
    EXPECT_FALSE(calendar.IsSubscribed());
    Seconds(0.3f);
    // Page and cup are fetched while January is the current month, and are used only until the
    // calendar moves on to December.
    DailyChallengeCalendarMonthBehaviour& page = *calendar.GetCurrentMonth();
    DailyChallengeCupImage& cup = *page._cupImage.Get();
    EXPECT_FALSE(cup._image.Get()->gameObject()->activeInHierarchy()) << "the window took the cup over";
    Seconds(1);
    january->_buttonCollect.Get()->onClick().Invoke();
    Seconds(0.2f);
    EXPECT_FALSE(CupWindow()) << "collect closed it";
    EXPECT_FALSE(page.IsCupAnimation());
    EXPECT_TRUE(cup._image.Get()->gameObject()->activeSelf()) << "given back as the window closed";
    EXPECT_TRUE(page.Data()->IsAwardReceived) << "the page's cup shows won";

    // With the 0.2 s above, 3 s have passed since the collect press, enough for the move to
    // December and its own 31-cell ripple.
    Seconds(2.8f);
    EXPECT_EQ(shownTitle(), "month_12_year");
    auto december = CupWindow();
    ASSERT_TRUE(december) << "its own cup window";
    EXPECT_EQ(CupsGot(), (std::vector<std::string>{"1 2024_01 -2", "2 2023_12 -3"}));
    Seconds(0.5f);
    EXPECT_FALSE(calendar.IsSubscribed())
        << "the show's completion ran once: not again under the second window";
    Seconds(0.7f);
    december->_buttonCollect.Get()->onClick().Invoke();
    Seconds(0.6f);
    EXPECT_FALSE(CupWindow());
    EXPECT_TRUE(calendar.IsSubscribed());
    EXPECT_FALSE(calendar.IsArrivalRunning());
}

TEST_F(CalendarArrivalTest, TheShowsCompletionRunsOnceHoweverManyMonthsRipple) {
    Start();
    // The window opens before the months are completed, so its own arrival finds no cup due and
    // the PlayShow() call below is the one whose completion is counted.
    Open();
    DailyChallengeCalendarWindow& calendar = Window();
    CompleteMonth(2023, 12);
    CompleteMonth(2024, 1);
    int completions = 0;
    calendar.PlayShow({}, [&] { ++completions; });
    for (int window = 0; window < 2; ++window) {
        // Until the next cup window may be closed.
        for (int frame = 0; frame < 200 && !(CupWindow() && CupWindow()->CanBeClosed()); ++frame)
            Frames(1);
        auto cup = CupWindow();
        ASSERT_TRUE(cup) << window;
        cup->_buttonCollect.Get()->onClick().Invoke();
        Frames(1);
    }
    Seconds(1);
    EXPECT_FALSE(calendar.IsArrivalRunning());
    // Two cups prove that both months were played, which gives the single completion its meaning.
    EXPECT_EQ(CupsGot().size(), 2u);
    EXPECT_EQ(completions, 1);
}

TEST_F(CalendarArrivalTest, AMonthWhoseCupWasReceivedHasNoRipple) {
    Start();
    CompleteMonth(2024, 2);
    // Every day of February is won, but the award is stored as received before the window opens. A
    // cup is due only for a month that is complete and not yet received.
    _root->DataController()->UpdateAwardStateForMonth(Date(2024, 2, 1), true);
    Open();
    Seconds(2);
    EXPECT_FALSE(CupWindow());
    EXPECT_TRUE(CupsGot().empty());
    EXPECT_TRUE(Window().IsSubscribed());
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
