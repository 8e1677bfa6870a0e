// The book's windows over the module controller: the book screen's checks
// of its objects and texts, the banner tap's screen or alert, the banners
// the menu's strip is offered, the "storybook" launch link, the themes and
// the win screen's colours.
#include "BookScreensFixture.h"
#include "engine/TemplateRegistry.h"
#include "events/book_story/ui/screen/BookScreenTemplates.h"
#include "events/framework/api/EventActionSheetData.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Each case builds its own texts, pictures and balance, starts a new controller over them and
// tries to open the screen once. Reports drives the expectations: an empty list means the screen
// must open, anything else means it must stay shut with exactly those reports.
TEST_F(BookScreensTest, TheBookScreenOpensOnlyWithItsBalanceMatchingThePicturesAndEveryStoryText) {
    struct Case {
        const char* Name;
        int Chapters;
        int Pictures;
        std::vector<int> Told;
        // "source reason subject: message" of each report.
        std::vector<std::string> Reports;
    };
    for (const Case& c : std::vector<Case>{
             {"every page told", 1, 1, {1}, {}},
             {"page 3 of 4 untold",
              4,
              4,
              {1, 2, 4},
              {"package_Resources_91012 invalid_value EventsBookStoryData: "
               "event_id:9101. error: no_localization_key um_book_story_text_3"}},
             {"two pictures for one chapter",
              1,
              2,
              {1, 2},
              {"package_4_91014 invalid_value balance: event_id:9101 error:wrong_chapters_number"}},
         }) {
        SCOPED_TRACE(c.Name);
        Pictures(c.Pictures);
        // The title is present in all three cases, so a report can only be about a story text or
        // the balance. Pages 1, 2 and 4 give the keys ending in _1, _2 and _4, which leaves
        // um_book_story_text_3 as the one key the second case reports.
        nlohmann::json told{{"um_book_title", "The lighthouse"}};
        for (int page : c.Told) {
            told["um_book_story_text_" + std::to_string(page)] = "page";
        }
        SetStoryTexts(told);
        const Config entry = Entry(9101);
        // In the third case one chapter meets two pictures. Both of its texts are told, so the
        // count mismatch is the sole thing left to report.
        Install(entry, c.Chapters == 1 ? OneChapter() : Book(c.Chapters));
        StartInstalled({entry});
        // Starting the controller may leave reports and windows of its own, so both records are
        // emptied here and what is compared below belongs to the open call alone.
        analytics->Clear();
        windows->Screens.clear();
        const bool opens = c.Reports.empty();
        EXPECT_EQ(screens.OpenEventScreenInternal(9101, "g_event_reminder", false, false), opens);
        EXPECT_EQ(ReportTexts(), c.Reports);
        ASSERT_EQ(windows->Screens.size(), opens ? 1U : 0U);
        if (opens) {
            EXPECT_EQ(windows->Screens[0].EventId, 9101U);
            EXPECT_EQ(windows->Screens[0].Placement, "g_event_reminder");
            EXPECT_EQ(windows->Screens[0].StoryPictures.size(), static_cast<std::size_t>(c.Pictures));
            EXPECT_FALSE(windows->Screens[0].IsOpenedFromBanner);
            EXPECT_FALSE(windows->Screens[0].IsOpenedFromWidget);
        }
        // The controller goes before the next turn of the loop installs another balance for the
        // same event id.
        controller.reset();
    }
}

// The book's view is looked over before it opens: pictures of four pieces
// keep the screen shut, reported once with both pages' tokens.
TEST_F(BookScreensTest, AViewWhosePicturesHaveFourPiecesKeepsTheScreenShutWithOneReport) {
    Start({Entry(9101)});
    BookScreenTemplates::Register(4);
    analytics->Clear();
    windows->Screens.clear();
    // The return value, the single report and the empty screen list are checked together, because
    // a refusal has to show in all three. The two page errors share one report, joined by a comma,
    // so a second report would fail ElementsAre.
    EXPECT_FALSE(screens.OpenEventScreenInternal(9101, "g_event_reminder", false, false));
    EXPECT_THAT(ReportTexts(), ElementsAre(testing::EndsWith(
                                   "events: event_id:9101 error:static_page_content_wrong_picture_pieces_"
                                   "count,animated_page_content_wrong_picture_pieces_count")));
    EXPECT_THAT(windows->Screens, IsEmpty());
    // Registering without an argument brings back the five-piece view. The same controller then
    // opens the screen, which shows that the earlier refusal is not remembered and that the view
    // is looked at again on the next attempt.
    BookScreenTemplates::Register();
    EXPECT_TRUE(screens.OpenEventScreenInternal(9101, "g_event_reminder", false, false))
        << "five pieces open";
}

TEST_F(BookScreensTest, AnEventWithoutACurrentLevelGetsItsFirstBeforeTheScreenOpens) {
    Start({Entry(9101)});
    ProgressController& progress = controller->Processor().GetEvent(9101)->Progress();
    // An empty level id stands for an event that has no current level yet. The assertion after it
    // makes sure the later "l1" was set by opening the screen and not left over from the start.
    progress.SetCurrentLevel(0, "", 0);
    ASSERT_TRUE(progress.CurrentLevelId().empty());
    // A screen that cannot open is found before the progress is touched.
    Engine::TemplateRegistry::Register<EventsBookStoryScreenController>(
        EventsBookStoryScreenController::TemplateName,
        [](Engine::Transform* parent) { return Engine::GameObject::Create("NotABookScreen", parent); });
    // The template now yields an object that has no screen controller on it, so the open call has
    // to end in event_screen_null.
    analytics->Clear();
    EXPECT_FALSE(screens.OpenEventScreenInternal(9101, "g_event_reminder", false, false));
    EXPECT_THAT(ReportTexts(),
                ElementsAre(testing::EndsWith("events: event_id:9101 error:event_screen_null")));
    EXPECT_TRUE(progress.CurrentLevelId().empty());
    // With the real view back, the same call succeeds and fills in the first level. Ids count from
    // one and the index from zero, so the first level is "l1" at index 0.
    BookScreenTemplates::Register();
    ASSERT_TRUE(screens.OpenEventScreenInternal(9101, "g_event_reminder", false, false));
    EXPECT_EQ(progress.CurrentLevelId(), "l1");
    EXPECT_EQ(progress.CurrentLevelIndex(), 0);
}

TEST_F(BookScreensTest, TheTitleComesFromTheBooksTextsAndForAnUnknownIdFromTheGames) {
    Start({Entry(9101)});
    EXPECT_EQ(controller->ProviderUi().GetEventTitle(9101), "The lighthouse");
    // No event has the id 4242, so there are no book texts to ask and the game's general title is
    // returned instead of an empty string.
    EXPECT_EQ(controller->ProviderUi().GetEventTitle(4242), "Story book");
}

TEST_F(BookScreensTest, TheMenuIsOfferedOneBannerPerShowableBookFromItsRegisteredTemplate) {
    Start({Entry(9101), Entry(9102)});
    std::vector<std::uint32_t> shown;
    // The handler notes the ids in the order they are requested, so the checks on shown below
    // count requests as well as naming the book.
    const auto onShow = controller->ProviderBanner().BannerRequestShow().Subscribe(
        [&](std::uint32_t type, std::uint32_t id, std::uint32_t, Core::EventBannerBase* view) {
            EXPECT_EQ(type, 103U);
            EXPECT_NE(view, nullptr) << "the template's prototype";
            shown.push_back(id);
        });
    const auto visible = controller->ProviderBanner().GetVisibleBanners();
    ASSERT_EQ(visible.size(), 2U);
    EXPECT_EQ(visible[0]->EventId, 9101U);
    EXPECT_EQ(visible[0]->View, BookStoryTemplates::Banner);

    // The first request adds 9101 to the list. OnShowBanner marks the banner as on screen, so the
    // second request adds nothing; OnHideBanner lifts that mark and the third request adds 9101
    // again.
    BookStoryEvent& first = *controller->Processor().GetEvent(9101);
    screens.RequestShowBanner(first);
    first.OnShowBanner();
    screens.RequestShowBanner(first);
    EXPECT_THAT(shown, ElementsAre(9101U)) << "one request while its banner is on screen";
    first.OnHideBanner();
    screens.RequestShowBanner(first);
    EXPECT_THAT(shown, ElementsAre(9101U, 9101U));

    // The settings now name a banner template that was never registered. The controller is not
    // restarted, so the list going from two banners to none shows that the template is looked up
    // again when the banners are asked for.
    assets.Files["EventsBookStoryBanner"] = nlohmann::json{
        {"BannerPhonePath", "EventsBookStory/Unregistered"},
        {"LocalizationTextFilesPath", "texts"},
        {"ThemesProviderPath", "themes"}}.dump();
    EXPECT_THAT(controller->ProviderBanner().GetVisibleBanners(), IsEmpty()) << "no template, no banner";
}

TEST_F(BookScreensTest, TheStorybookLinkOpensARunningOrCompletedBookAndIsReported) {
    Start({Entry(9101), Entry(9102)});
    // The two books are put on either side of the rule: a completed one may still be opened by a
    // link, a finished one may not.
    controller->Processor().GetEvent(9101)->SetState(State::Completed, false);
    controller->Processor().GetEvent(9102)->SetState(State::Finished, false);
    struct Case {
        const char* Link;
        bool Opens;
        // "id result" of its report; none: nothing is sent.
        std::vector<std::string> Sent;
    };
    // A finished book and an id that is not a number both report an empty id with result 0, hence
    // the leading space in " 0". A link without an id falls to 9101, the book that can open. A
    // link to another feature is refused without a report.
    for (const Case& c : std::vector<Case>{
             {"game://storybook?eventid=9101", true, {"book_9101 1"}},
             {"game://storybook?eventid=9102", false, {" 0"}},
             {"game://storybook?eventid=abc", false, {" 0"}},
             {"game://storybook", true, {"book_9101 1"}},
             {"game://snakesladders?eventid=9101", false, {}},
         }) {
        SCOPED_TRACE(c.Link);
        analytics->Clear();
        windows->Screens.clear();
        EXPECT_EQ(Link(c.Link), c.Opens);
        ASSERT_EQ(windows->Screens.size(), c.Opens ? 1U : 0U);
        std::vector<std::string> sent;
        for (const auto& report : analytics->EventsNamed("lo_deeplink")) {
            // A parameter that is absent would read as "-", which keeps it apart from one that was
            // sent empty, as the failed links send their id.
            sent.push_back(report.Param("id").value_or("-") + " " + report.Param("result").value_or("-"));
            EXPECT_EQ(report.Param("url"), c.Link);
        }
        EXPECT_EQ(sent, c.Sent);
    }
}

TEST_F(BookScreensTest, TheStartScreenShowsTheBooksPromoOnceAndNeverOverAnEventWindow) {
    struct Case {
        const char* Name;
        std::function<void(ScreenWindows&)> OnTop;
        bool Opens;
    };
    // The opening case has to stay last. Promos is emptied at the start of each turn, and the
    // checks after the loop read the popup that the last turn left there. The order also shows
    // that the two refusals do not use up the single showing.
    for (const Case& c : std::vector<Case>{
             {"an event popup on top", [](ScreenWindows& w) { w.Put<Core::CommonFinishPopupVc>(); }, false},
             {"the book screen on top", [](ScreenWindows& w) { w.Put<EventsBookStoryScreenController>(); },
              false},
             {"the start screen", [](ScreenWindows&) {}, true},
         }) {
        SCOPED_TRACE(c.Name);
        // The windows outlive the controller, so the popup put on top by one case has to be
        // removed before the next case starts.
        windows->_open.clear();
        windows->Promos.clear();
        Start({Entry(9101)});
        c.OnTop(*windows);
        EXPECT_EQ(controller->ProviderUi().TryShowPopup({}), c.Opens);
        ASSERT_EQ(windows->Promos.size(), c.Opens ? 1U : 0U);
        controller.reset();
    }
    const Core::CommonPromoPopupSettings& promo = windows->Promos[0];
    EXPECT_EQ(promo.ScreenId, "g_promo_popup");
    EXPECT_EQ(promo.OpenPlacement, "g_startscreen");
    EXPECT_EQ(promo.LocalizedTitle, "The lighthouse");
    EXPECT_EQ(promo.LocHKey, "um_book_timer_h");
    EXPECT_EQ(promo.AnalyticsEventMeta.EventId, 9101U);

    Start({Entry(9101)});
    // With no window on top, the refusal can only come from the promo having been shown already.
    // That mark therefore survives a new controller for the same book.
    windows->_open.clear();
    EXPECT_FALSE(controller->ProviderUi().TryShowPopup({})) << "once shown, never again";
}

TEST_F(BookScreensTest, AnOpenPromoClosesItselfWhenItsBookEnds) {
    Start({Entry(9101)});
    ASSERT_TRUE(controller->ProviderUi().TryShowPopup({}));
    // Completed and Finished are told apart here: the first leaves the popup open because the book
    // can still be visited, the second closes it.
    controller->Processor().GetEvent(9101)->SetState(State::Completed, false);
    EXPECT_THAT(windows->Calls, IsEmpty()) << "a completed book keeps it";
    // Emptying the lines first ties "not animated" to the closing itself.
    uiWindows.Lines.clear();
    controller->Processor().GetEvent(9101)->SetState(State::Finished, false);
    EXPECT_THAT(windows->Calls, ElementsAre("Close CommonPromoPopupVc"));
    EXPECT_THAT(uiWindows.Lines, ElementsAre("not animated"));
    EXPECT_EQ(windows->GetTop(), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using Reason = Core::PackageCallbackReason;

TEST_F(BookScreensTest, ABannerTapOpensTheScreenOrGoesToTheStartScreenWithTheAlertOfItsDownload) {
    struct Case {
        Reason Download;
        bool Opens;
        // The framework's lines after the tap; an alert's two buttons each add "start screen".
        std::vector<std::string> Lines;
    };
    // The loading window closes whatever the download's result. Only success opens the book; the
    // other results lead to the start screen, and the alert comes after it, naming the placement
    // and the event. BadFile is the one failure that brings no alert.
    for (const Case& c : std::vector<Case>{
             {Reason::Success, true, {"close loading"}},
             {Reason::BadFile, false, {"close loading", "start screen"}},
             {Reason::NoSpace,
              false,
              {"close loading", "start screen", "alert NoDiskSpace g_event_banner_active 9101"}},
             {Reason::NoInternet,
              false,
              {"close loading", "start screen", "alert NoInternet g_event_banner_active 9101"}},
             {Reason::Error,
              false,
              {"close loading", "start screen", "alert SomethingWrong g_event_banner_active 9101"}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.Download));
        Start({Entry(9101)});
        uiWindows.Lines.clear();
        uiWindows.AlertButtons.clear();
        windows->Screens.clear();
        screens.Ui().TryOpenEventScreenFromBanner(c.Download, 9101);
        EXPECT_EQ(windows->Screens.size(), c.Opens ? 1U : 0U);
        EXPECT_EQ(uiWindows.Lines, c.Lines);
        // Cases without an alert leave this list empty and skip the loop. Where there is an alert,
        // its lines are cleared before the buttons are pressed, so two "start screen" entries mean
        // one from each button.
        for (auto& [one, two] : uiWindows.AlertButtons) {
            uiWindows.Lines.clear();
            one();
            two();
            EXPECT_EQ(uiWindows.Lines, (std::vector<std::string>{"start screen", "start screen"}));
        }
        controller.reset();
    }
}

TEST_F(BookScreensTest, NoAlertOpensForABookThatLeftTheListOrOverAnEventPopup) {
    Start({Entry(9101)});
    uiWindows.Lines.clear();
    // The two refusals have different causes: here the id belongs to no event, and below the event
    // exists but an event popup is already on top.
    EXPECT_FALSE(
        screens.Ui().OpenAlertPopup(SubControllerUi::Alert::NoInternet, "g_event_banner_active", 4242));
    windows->Put<Core::CommonFinishPopupVc>();
    EXPECT_FALSE(
        screens.Ui().OpenAlertPopup(SubControllerUi::Alert::NoInternet, "g_event_banner_active", 9101));
    EXPECT_TRUE(uiWindows.Lines.empty());
    // The popup is taken away so that the missing alert in the last check is owed to the unknown
    // id alone.
    windows->_open.clear();
    screens.Ui().TryOpenEventScreenFromBanner(Reason::NoInternet, 4242);
    EXPECT_EQ(uiWindows.Lines, (std::vector<std::string>{"close loading", "start screen"}))
        << "the start screen opens, without the alert";
}

TEST_F(BookScreensTest, ThePackagesThemesBecomeTheEventsPartsAndGiveTheWinScreensColours) {
    SetThemes({{"um_event_bookstory_win_screen_gradient_top", "#FF0000FF"},
               {"um_event_bookstory_win_screen_button", "#00FF0080"}});
    Start({Entry(9101)});
    const Core::SubControllerThemes& themes = events.Themes();
    constexpr std::uint32_t Resources = 2;
    // The package's colours are not known to the theme lookup after the start. GetWinScreenData
    // below adds them, and the same lookup succeeds after that call.
    EXPECT_EQ(
        themes.GetColor(103, 9101, Resources, "um_event_bookstory_win_screen_gradient_top", false, true),
        std::nullopt)
        << "not before the set is added";

    analytics->Clear();
    const auto data = controller->ProviderUi().GetWinScreenData(9101);
    ASSERT_TRUE(data.has_value());
    EXPECT_FLOAT_EQ(data->GradientTop.r, 1);
    EXPECT_FLOAT_EQ(data->GradientTop.g, 0);
    EXPECT_FLOAT_EQ(data->ButtonFill.g, 1);
    // The last two hex digits are the alpha: 0x80 is 128 of 255, about 0.502, which is why this is
    // compared with a tolerance and the full channels are not.
    EXPECT_NEAR(data->ButtonFill.a, 0.5, 0.01);
    const EventWinScreenData defaults;
    EXPECT_FLOAT_EQ(data->Shadow.a, defaults.Shadow.a) << "a missing key keeps its default";
    EXPECT_FLOAT_EQ(data->GradientCenter.r, defaults.GradientCenter.r);
    EXPECT_TRUE(ReportTexts().empty()) << "and is not reported";
    EXPECT_TRUE(
        themes.GetColor(103, 9101, Resources, "um_event_bookstory_win_screen_gradient_top", false, true));
    // This overload takes no package type and has to find the colour among the parts the event
    // has, here the Resources one.
    EXPECT_TRUE(themes.GetColor(103, 9101, "um_event_bookstory_win_screen_button", false, true))
        << "the event-wide lookup finds its parts";

    // Removing the settings has to take the colours out of the themes too, or the lookup would go
    // on returning those of a package that is gone.
    Event(9101).RemoveSettings(BookSettingsKind::Themes, Core::Records::EventPackageType::Resources);
    EXPECT_EQ(
        themes.GetColor(103, 9101, Resources, "um_event_bookstory_win_screen_gradient_top", false, true),
        std::nullopt);
    EXPECT_FALSE(controller->ProviderUi().GetWinScreenData(4242).has_value()) << "an unknown book";
}

// The action sheet's colours are read as the win screen's: a missing key
// keeps its default, unreported; none without the event.
TEST_F(BookScreensTest, TheActionSheetTakesItsColoursFromTheBooksThemes) {
    SetThemes({{"um_event_bookstory_action_sheet_background_pressed", "#0000FFFF"},
               {"um_event_bookstory_action_sheet_separator", "#FF000080"}});
    Start({Entry(9101)});
    // The colour keys set above cover two of the sheet's fields. Clearing the reports here lets
    // the later check show that the fields without a key fall back to their defaults in silence.
    analytics->Clear();
    const auto sheet = controller->ProviderUi().GetActionSheetData(9101);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FLOAT_EQ(sheet->BackgroundPressed.b, 1);
    EXPECT_FLOAT_EQ(sheet->BackgroundPressed.r, 0);
    EXPECT_FLOAT_EQ(sheet->Separator.r, 1);
    EXPECT_NEAR(sheet->Separator.a, 0.5, 0.01);
    const Core::EventActionSheetData defaults;
    EXPECT_FLOAT_EQ(sheet->TextDefault.r, defaults.TextDefault.r);
    EXPECT_TRUE(ReportTexts().empty());
    // The sheet is returned by pointer, so an unknown book gives null, where the win screen's data
    // gives an empty optional.
    EXPECT_EQ(controller->ProviderUi().GetActionSheetData(4242), nullptr) << "an unknown book";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
