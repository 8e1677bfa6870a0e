// The calendar window over the real module root and windows manager on a
// 375 x 667 phone with a driven clock: which month opens, the month moves,
// day taps, play (a local pack, a pack to fetch, offline), the download
// results, the back key and bad input.
#include "CalendarScene.h"
#include "CalendarWindowFixture.h"
#include "DailyChallengeTestSupport.h"
#include "NetworkTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/api/IDailyChallengeLevelPreviewProvider.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "daily_challenge/ui/scroll/DailyChallengeScrollList.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupVc.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FixedDeviceType.h"
#include "l10n/sound/SoundModels.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/elements/ToastController.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

TEST_F(CalendarWindowTest, OpensOnTodaysMonthAndTheArrowsMoveAMonthEach) {
    Start();
    Open();
    EXPECT_EQ(Window().ScrollData().size(), 4u);
    EXPECT_EQ(ShownTitle(), "month_03_year") << "texts read as their keys without a language";
    EXPECT_EQ(Window()._nextGroup.Get()->alpha(), 0) << "no month after today's";
    EXPECT_FALSE(Window()._nextGroup.Get()->blocksRaycasts()) << "and the hidden arrow takes no taps";
    EXPECT_EQ(Window()._previousGroup.Get()->alpha(), 1);

    // The second press comes before any frame has run, so the move to February is still under way.
    // Had it counted, the calendar would end on January.
    Press(Window()._previousButton);
    EXPECT_TRUE(Window().IsMoving());
    Press(Window()._previousButton);
    Seconds(0.5f);
    EXPECT_FALSE(Window().IsMoving());
    EXPECT_EQ(ShownTitle(), "month_02_year") << "a tap during a move is ignored";
    EXPECT_EQ(_root->Calendar()->OpeningMonthIndex(), 2);
    Press(Window()._nextButton);
    Seconds(0.5f);
    EXPECT_EQ(ShownTitle(), "month_03_year");
    // The ignored tap leaves no event either: one entry for the opening and one for each move that
    // ran.
    EXPECT_EQ(MonthShows(),
              (std::vector<std::string>{"2024_03 show_calendar", "2024_02 arrow_tap", "2024_03 arrow_tap"}));
}

TEST_F(CalendarWindowTest, DayTapsSelectOpenDaysOnly) {
    Start();
    Open();
    EXPECT_TRUE(Day(10).IsSelected()) << "today, unplayed";
    // The click is invoked directly, so it is the day's own handling that refuses a locked day,
    // and today must keep its selection through it.
    Day(11)._button.Get()->onClick().Invoke();
    EXPECT_FALSE(Day(11).IsSelected()) << "a future day does nothing";
    EXPECT_TRUE(Day(10).IsSelected());
    Day(4)._button.Get()->onClick().Invoke();
    EXPECT_TRUE(Day(4).IsSelected());
    EXPECT_FALSE(Day(10).IsSelected());
    // The page's idea of the selected day must follow the cell's, since play takes its date from
    // the selection.
    EXPECT_EQ(Window().GetCurrentMonth()->SelectedDay(), &Day(4));
}

TEST_F(CalendarWindowTest, PlayStartsTheSelectedDayFromALocalPack) {
    // With custom packs on, the day needs no download, so one press starts the level at once, with
    // no loading in between. The start must carry the tapped day, not today, and be marked as
    // local.
    Start(true);
    Open();
    Day(4)._button.Get()->onClick().Invoke();
    Press(Window()._playButton);
    ASSERT_EQ(_sender->Starts.size(), 1u);
    EXPECT_EQ(_sender->Starts[0].Date, Date(2024, 3, 4));
    EXPECT_EQ(_sender->Starts[0].Source, PlayClickSource::calendar);
    EXPECT_TRUE(_sender->Starts[0].IsLocal);
    EXPECT_EQ(_root->LastRequestedLevelDate, Date(2024, 3, 4));
}

TEST_F(CalendarWindowTest, AutoClickPlayPressesPlayTwoFramesAfterTheWindowTakesInput) {
    Start(true);
    // Nothing presses play here. The half second run by Open covers the arrival and the two frames
    // after it, and exactly one start must come out of it, for today, the day selected by default.
    Open(true);
    ASSERT_EQ(_sender->Starts.size(), 1u);
    EXPECT_EQ(_sender->Starts[0].Date, Date(2024, 3, 10));
}

// Play without a pack leaves the window loading until a result for its own day arrives. The test
// sends first a finished download of a different file, which must be passed over, and then a
// content update that still lacks the day, which must end the loading with one error.
TEST_F(CalendarWindowTest, AMissingPackIsFetchedAndOnlyItsOwnResultsCount) {
    Start();
    Open();
    Press(Window()._playButton);
    EXPECT_TRUE(Window().IsLoading()) << "no pack, network reachable: loading";
    EXPECT_TRUE(_sender->Starts.empty());
    // Another pack's result changes nothing.
    DailyChallengeBackendFileModel other;
    other.FileId = 987654;
    _root->ResourceManager()->CvrDownloaded().Invoke(other, true);
    EXPECT_TRUE(Window().IsLoading());
    EXPECT_TRUE(_errors.empty());
    // Content updated without the day's content: the error popup.
    _root->ResourceManager()->ContentUpdated().Invoke();
    // The half second is for the loader's fade, which the alpha check at the end reads.
    Seconds(0.5f);
    EXPECT_FALSE(Window().IsLoading());
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_EQ(_errors[0].Day, Date(2024, 3, 10));
    EXPECT_EQ(NoContents(), 1) << "dc_no_content";
    EXPECT_EQ(Window()._progressGroup.Get()->alpha(), 0) << "the loader faded out";
}

TEST_F(CalendarWindowTest, AnArrowDuringLoadingEndsItAndRunsTheMove) {
    Start();
    Open();
    Press(Window()._playButton);
    ASSERT_TRUE(Window().IsLoading());
    Press(Window()._previousButton);
    // Loading ends with the tap itself, before the move has run a single frame.
    EXPECT_FALSE(Window().IsLoading());
    Seconds(0.5f);
    EXPECT_EQ(ShownTitle(), "month_02_year");
    // The same signal raises an error while a day is loading, so an empty list here shows that the
    // arrow really dropped the wait.
    _root->ResourceManager()->ContentUpdated().Invoke();
    EXPECT_TRUE(_errors.empty()) << "no loading under way: results change nothing";
}

TEST_F(CalendarWindowTest, OfflinePlayAsksForTheNoInternetPopupAndTheBackKeyLeaves) {
    Start();
    // The network goes down after the root has started; the window learns of it when play is
    // pressed.
    _internet = false;
    Open();
    Press(Window()._playButton);
    EXPECT_FALSE(Window().IsLoading());
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_EQ(_errors[0].Reason, PopupReason::no_internet);
    EXPECT_EQ(NoContents(), 0) << "no internet is not a content failure";
    // OnEscape returns the handler and the second pair of parentheses runs it. The calendar passes
    // the key on to the callback given in its settings, which counts it.
    _windows->OnEscape()();
    EXPECT_EQ(_backs, 1);
}

TEST_F(CalendarWindowTest, ACalendarChangeDuringAMoveLandsTheMoveFirst) {
    Start();
    Open();
    Press(Window()._previousButton);
    // The change arrives before the move has run a frame. The rebuild must settle on February,
    // where the move was heading, and not fall back to March, where it began.
    _root->Calendar()->CalendarDataChanged().Invoke();
    Seconds(0.5f);
    EXPECT_EQ(ShownTitle(), "month_02_year");
    // This second change comes with the calendar at rest, so it checks the plain rebuild; two
    // frames are enough for it.
    _root->Calendar()->CalendarDataChanged().Invoke();
    Seconds(0.1f);
    EXPECT_EQ(ShownTitle(), "month_02_year") << "a rebuild keeps the shown month";
}

TEST_F(CalendarWindowTest, AnOpeningReportsWhereFromAndTheNamedMonthWinsOverTheReset) {
    Start();
    DailyChallengeCalendarWindowSettings settings;
    // Opened directly because the fixture's Open has no way to pass these options. The month and
    // the reset are both asked for, and the named month has to hold after the reset, which alone
    // would lead to March.
    ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(
        *_windows, *_root, settings,
        {.Month = Date(2024, 2, 1), .ResetSelectedMonth = true, .Placement = ShowCalendarPlacement::awards}));
    Seconds(0.5f);
    EXPECT_EQ(ShownTitle(), "month_02_year") << "the cup's month, not the reset's March";
    const auto shows = _fixture._analytics->EventsNamed("dc_calendar_show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].Param("from"), "awards");
    EXPECT_EQ(shows[0].Param("state"), "error") << "the opening month's content is not known yet";
}

// The shown month's cup picture never comes (the awards module is offline):
// its loader's five passes ask for the late-picture toast, then its offline
// look for the offline one.
TEST_F(CalendarWindowTest, ToastsShowOncePerKindForTheShownMonthAndCloseThemselves) {
    Start();
    Open();
    const DailyChallengeCupImage& cup = *Window().GetCurrentMonth()->_cupImage.Get();
    EXPECT_EQ(cup.Month(), Date(2024, 3, 1));
    EXPECT_FALSE(Window().IsToastShown());
    // Time for all the loader's passes. The lone "calendar error" entry below shows that the
    // offline toast has not been asked for yet at this point.
    Seconds(6);
    ASSERT_TRUE(Window().IsToastShown());
    EXPECT_EQ(Window().Toast()->_title.Get()->text(), "dc_toast_title") << "texts as keys without a language";
    EXPECT_EQ(ToastShows(), (std::vector<std::string>{"calendar error"}));
    Seconds(1);
    EXPECT_EQ(ToastShows(), (std::vector<std::string>{"calendar error", "calendar offline"}));
    // The offline toast came within the last second, so its 5 s run out during this wait with at
    // least half a second left for it to go.
    Seconds(5.5f);
    EXPECT_FALSE(Window().IsToastShown()) << "closed after 5 s";

    // The handler is called directly for the shown month, so the month cannot be what turns the
    // requests down: each kind has already had its one showing.
    for (const auto type : {DailyChallengeToastType::error, DailyChallengeToastType::offline}) {
        Window().OnToastRequest(Date(2024, 3, 1), type);
    }
    EXPECT_FALSE(Window().IsToastShown()) << "both kinds used up in this show";
    EXPECT_EQ(ToastShows().size(), 2u);
}

TEST_F(CalendarWindowTest, TheToastsCloseButtonOrTheWindowsHideClosesIt) {
    Start();
    Open();
    Window().OnToastRequest(Date(2024, 3, 1), DailyChallengeToastType::error);
    Seconds(0.5f);
    ASSERT_TRUE(Window().IsToastShown());
    Window().Toast()->_closeButton.Get()->onClick().Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(Window().IsToastShown());

    // The other kind is asked for because the error toast has already been used in this show and
    // would not appear again. It counts as shown at once, before any frame.
    Window().OnToastRequest(Date(2024, 3, 1), DailyChallengeToastType::offline);
    ASSERT_TRUE(Window().IsToastShown());
    // Held in its own pointer so that the window can still be examined once it is closed and no
    // longer on top.
    const auto window = std::dynamic_pointer_cast<DailyChallengeCalendarWindow>(_windows->GetTop());
    _windows->Close(Core::TypeKey::OfObject(*window), false);
    Seconds(0.5f);
    EXPECT_FALSE(window->IsToastShown());
    EXPECT_FALSE(window->Toast()->gameObject()->activeInHierarchy());
}

TEST_F(CalendarWindowTest,
       AToastAskedWithoutInputShowsTwoFramesAfterTheNextSubscriptionAndOnlyForTheShownMonth) {
    Start();
    Open();
    const auto window = std::dynamic_pointer_cast<DailyChallengeCalendarWindow>(_windows->GetTop());
    // Closing ends the window's subscription, so the requests that follow arrive while it takes no
    // input.
    _windows->Close(Core::TypeKey::OfObject(*window), false);
    Seconds(0.5f);
    ASSERT_FALSE(window->IsSubscribed());
    // Of these two requests only March, the month on show, can lead to a toast; February's must
    // leave no trace.
    window->OnToastRequest(Date(2024, 3, 1), DailyChallengeToastType::error);
    window->OnToastRequest(Date(2024, 2, 1), DailyChallengeToastType::error);
    // The kept request was for the error kind. With the network gone by the time it is shown, the
    // toast must come out as the offline one, so the kind is decided on showing and not on asking.
    _internet = false;
    DailyChallengeCalendarWindowSettings settings;
    ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(*_windows, *_root, settings));
    // Reopening brings back the same window object, which is why a request made while it was
    // closed can still be waiting in it.
    ASSERT_EQ(&Window(), window.get());
    EXPECT_FALSE(Window().IsSubscribed()) << "the window takes input once its arrival ends, a frame on";
    // The frames are stepped one by one because the count is what matters: the first brings the
    // subscription, the second still shows nothing and the third shows the toast.
    _harness.Step(1, 0.01f);
    ASSERT_TRUE(Window().IsSubscribed());
    _harness.Step(1, 0.01f);
    EXPECT_FALSE(Window().IsToastShown());
    _harness.Step(1, 0.01f);
    ASSERT_TRUE(Window().IsToastShown());
    EXPECT_EQ(Window().Toast()->_title.Get()->text(), "dc_toast_offline_title");
    EXPECT_EQ(ToastShows(), (std::vector<std::string>{"calendar offline"}))
        << "the kind the network says now";
}

TEST_F(CalendarWindowTest, WithoutTheDailyServiceLinkTheCupsPictureAsksForNoToast) {
    Start(false, false);
    Open();
    // Longer than the six seconds within which the linked game gets its first toast, so silence
    // here is not just a toast still to come.
    Seconds(8);
    // The cup has reached its offline look, the state that asks for a toast when the service is
    // linked. The missing toast therefore comes from the missing link.
    EXPECT_TRUE(Window().GetCurrentMonth()->_cupImage.Get()->_offlineIcon.Get()->gameObject()->activeSelf())
        << "the picture never came";
    EXPECT_FALSE(Window().IsToastShown());
    EXPECT_TRUE(ToastShows().empty());
}

TEST_F(CalendarWindowTest, AMovedToMonthAsksForItsCupPicture) {
    Start();
    Open();
    // The move has to finish before the cup is read, because GetCurrentMonth then gives February's
    // page with its own cup image.
    Press(Window()._previousButton);
    Seconds(0.5f);
    const DailyChallengeCupImage& cup = *Window().GetCurrentMonth()->_cupImage.Get();
    EXPECT_EQ(cup.Month(), Date(2024, 2, 1));
    EXPECT_TRUE(cup._cupPlaceholder.Get()->gameObject()->activeSelf()) << "loading";
}

TEST_F(CalendarWindowTest, TheFirstVisitShowsTheTutorialOnceAndAnEmptyOneCountsAsShown) {
    Start(false, true, true);
    Open();
    const auto infoShows = [&] { return _fixture._analytics->EventsNamed("dc_calendar_info_show").size(); };
    // The popup lies over the calendar, so the fixture's Window() cannot be used until Back has
    // closed it.
    ASSERT_TRUE(std::dynamic_pointer_cast<DailyChallengeTutorialPopupVc>(_windows->GetTop()));
    // The flag is set when the tutorial appears, not when the player finishes it.
    EXPECT_TRUE(_root->DataController()->Data().IsTutorialShown);
    EXPECT_EQ(infoShows(), 1u);
    _windows->Back();
    Seconds(0.5f);
    const auto calendar = std::dynamic_pointer_cast<DailyChallengeCalendarWindow>(_windows->GetTop());
    ASSERT_TRUE(calendar) << "done leads back to the calendar";
    // Closing and opening again gives the tutorial a second chance to appear, which the flag must
    // deny.
    _windows->Close(Core::TypeKey::OfObject(*calendar), false);
    Seconds(0.5f);
    Open();
    EXPECT_EQ(&Window(), calendar.get());
    EXPECT_EQ(infoShows(), 1u) << "once per installation";

    // A tutorial without pages opens no popup, and counts as shown.
    _windows->Close(Core::TypeKey::OfObject(*calendar), false);
    Seconds(0.5f);
    // The pages are emptied on the live window, and since the next opening reuses that same
    // object, it finds none. The flag is cleared as well, or the tutorial would not be tried at
    // all.
    calendar->_tutorialPages.Pages.clear();
    _root->DataController()->Data().IsTutorialShown = false;
    Open();
    EXPECT_EQ(&Window(), calendar.get());
    EXPECT_TRUE(_root->DataController()->Data().IsTutorialShown);
    // The empty tutorial still sends its event: one from the first visit and one from here.
    EXPECT_EQ(infoShows(), 2u);
}

// The game's day pictures, answered when the test says; every picture given
// back is recorded.
class HeldDayPictures final : public IDailyChallengeLevelPreviewProvider {
public:
    struct Ask {
        Core::DateTime Date;
        // Empty once the ask has been answered.
        OnPreview Answer;
    };
    // The callback is kept and not called, so a cell stays on its placeholder until the test calls
    // Answer.
    void GetCalendarDayLevelPreview(const Core::DateTime& date, OnPreview onComplete) override {
        Asks.push_back({date, std::move(onComplete)});
    }
    void GetWinScreenLevelPreview(const Core::DateTime&, OnPreview) override {}
    // Only the day of the month is kept with the picture, so days of different months with the
    // same number look alike in Returned.
    void UnloadSprite(const Core::DateTime& date, const std::shared_ptr<Engine::Sprite>& image) override {
        Returned.push_back({date.Day(), image});
    }
    // Answers the ask for `day` with a new picture.
    std::shared_ptr<Engine::Sprite> Answer(int day) {
        // Each call makes a new sprite, so comparing pointers tells which answer a cell shows or
        // gave back.
        auto sprite = Engine::Sprite::Create(
            Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4});
        for (auto& ask : Asks) {
            if (ask.Date.Day() == day && ask.Answer) {
                // The stored callback is emptied before it runs, so each ask is answered once at
                // most, even if Answer is called again for the same day.
                std::exchange(ask.Answer, nullptr)(sprite);
            }
        }
        return sprite;
    }
    std::vector<int> AskedDays() const {
        std::vector<int> days;
        for (const auto& ask : Asks)
            days.push_back(ask.Date.Day());
        return days;
    }
    std::vector<Ask> Asks;
    std::vector<std::pair<int, std::shared_ptr<Engine::Sprite>>> Returned;
};

// With custom day images a completed day asks the game for its picture,
// shows the placeholder until it comes, then the picture in place of the
// number and the page's selection ring; open and unplayed days ask nothing.
// A cell bound to another day gives its shown picture back first, and one
// that comes for a day it no longer shows goes back at once.
TEST_F(CalendarWindowTest, WithCustomDayImagesACompletedDayShowsItsPictureAndGivesItBackWhenRebound) {
    auto pictures = std::make_shared<HeldDayPictures>();
    Start(true, true, false, pictures);
    // The calendar opens on the month of the last change: March.
    _root->DataController()->UpdateProgressForDay(Date(2024, 2, 4), 1.0f);
    // March is reported after February so that the calendar opens on it. February's completed day
    // is also a 4th: if its page asked for pictures too, a second 4 would turn up in the list
    // below. Day 7 is only half played and must not ask.
    _root->DataController()->UpdateProgressForDay(Date(2024, 3, 4), 1.0f);
    _root->DataController()->UpdateProgressForDay(Date(2024, 3, 6), 1.0f);
    _root->DataController()->UpdateProgressForDay(Date(2024, 3, 7), 0.5f);
    Open();
    ASSERT_EQ(ShownTitle(), "month_03_year");
    EXPECT_EQ(pictures->AskedDays(), (std::vector<int>{6, 4})) << "the completed days only, last first";
    DailyChallengeCalendarDayBehaviour& won = Day(4);
    // The ask is still open, so the cell shows neither the picture nor its number, only the
    // placeholder.
    EXPECT_TRUE(won._picturePlaceholder.Get()->activeSelf());
    EXPECT_FALSE(won._imageCompleted.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(won._number.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(won._completedBadge.Get()->activeSelf()) << "no star badge on a picture cell";
    EXPECT_TRUE(Day(7)._progressBar.Get()->activeSelf());

    // The day is selected while its picture is still missing, so the page's ordinary ring is in
    // use first. The answer then has to switch the ring off without another tap.
    Day(4)._button.Get()->onClick().Invoke();
    ASSERT_TRUE(Day(4).IsSelected());
    EXPECT_TRUE(Day(4).UseDefaultSelection());
    const auto picture = pictures->Answer(4);
    EXPECT_FALSE(won._picturePlaceholder.Get()->activeSelf());
    EXPECT_TRUE(won._imageCompleted.Get()->gameObject()->activeSelf());
    // The very sprite that was answered is shown, not a copy, which is what lets the cell give the
    // same object back later.
    EXPECT_EQ(won._imageCompleted.Get()->sharedSprite(), picture);
    EXPECT_FALSE(won._imageSelectionBackCenter.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(Day(4).UseDefaultSelection());
    EXPECT_FALSE(Window().GetCurrentMonth()->_daySelectionImage.Get()->gameObject()->activeSelf())
        << "the selected picture is its own selection";
    EXPECT_TRUE(pictures->Returned.empty());

    // The cells rebound to an unplayed day, as a page shown for another
    // month rebinds them.
    const DailyChallengeCalendarDayData unplayed = Day(5).Data();
    // Day(4) finds the cell by its place on the page, so it remains the same cell even though it
    // now holds the data of the 5th. Losing its completed day, it must hand back the picture it
    // was showing.
    Day(4).SetData(unplayed, Date(2024, 3, 10), false, nullptr, nullptr);
    ASSERT_EQ(pictures->Returned.size(), 1u);
    EXPECT_EQ(pictures->Returned[0], std::make_pair(4, picture)) << "the shown picture goes back";
    EXPECT_FALSE(Day(4)._imageCompleted.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(Day(4)._number.Get()->gameObject()->activeSelf());
    // This cell's ask has not been answered yet, so rebinding it has nothing to give back. When
    // the picture for the 6th does arrive, the cell has moved on and must return it without
    // showing it.
    Day(6).SetData(unplayed, Date(2024, 3, 10), false, nullptr, nullptr);
    const auto late = pictures->Answer(6);
    ASSERT_EQ(pictures->Returned.size(), 2u);
    EXPECT_EQ(pictures->Returned[1], std::make_pair(6, late)) << "a late picture goes back at once";
    EXPECT_FALSE(Day(6)._imageCompleted.Get()->gameObject()->activeSelf());
}

// The flares behind the cup: the back ones shine fully over a completed month
// (its cup received, no day just won) and dim to half on an open one, from
// the start of the move to it; the dynamic one shows only with the cup's
// picture on screen.
TEST_F(CalendarWindowTest, TheBackFlaresShineOverACompletedMonthAndDimOnAnOpenOne) {
    // February 2024 has 29 days, so the loop completes the month, and the award state then marks
    // its cup as received. These are the last changes made, so the calendar opens on February and
    // not on March.
    Start();
    for (int day = 1; day <= 29; ++day)
        _root->DataController()->UpdateProgressForDay(Date(2024, 2, day), 1.0f);
    _root->DataController()->UpdateAwardStateForMonth(Date(2024, 2, 1), true);
    Open();
    ASSERT_EQ(ShownTitle(), "month_02_year");
    // Reads the flares in their own order, so one comparison checks both their number and their
    // alphas.
    const auto alphas = [](const std::vector<Engine::Handle<Engine::CanvasGroup>>& flares) {
        std::vector<float> shown;
        for (const auto& flare : flares)
            shown.push_back(flare.Get()->alpha());
        return shown;
    };
    ASSERT_EQ(Window()._flares.size(), 2u);
    EXPECT_EQ(alphas(Window()._flares), (std::vector<float>{1, 1}));
    // Whether the cup's picture is on screen is not fixed by this test, so the expected alpha
    // follows it: 0.8 with the picture, 0 without.
    const bool cupShown = Window().GetCurrentMonth()->CupImageState();
    EXPECT_EQ(alphas(Window()._dynamicFlares), (std::vector<float>{cupShown ? 0.8f : 0.0f}));

    Press(Window()._nextButton);
    // Two frames into the move the alpha must already be below 1 and still above 0.5, which shows
    // that the fade runs along with the move and does not wait for its end.
    Seconds(0.1f);
    ASSERT_TRUE(Window().IsMoving());
    const float midway = Window()._flares[0].Get()->alpha();
    EXPECT_LT(midway, 1);
    EXPECT_GT(midway, 0.5f);
    Seconds(0.5f);
    ASSERT_EQ(ShownTitle(), "month_03_year");
    // The fade has to land on its target exactly: 0.5 is held precisely by a float, so plain
    // equality works here.
    EXPECT_EQ(alphas(Window()._flares), (std::vector<float>{0.5f, 0.5f}));
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
