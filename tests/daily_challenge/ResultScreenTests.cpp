// The daily win and lose screens over the real module root and windows
// manager on a phone: the lose title's percentage, each button and the back
// key leaving by their action once with the star's corners, the cards'
// order, appearance and own animations, the scroll's effects and the
// opening reports.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "ResultScreenCards.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FixedDeviceType.h"
#include "game_ui/window/win/cards/HighScoresWidget.h"
#include "ui/elements/ToastContent.h"
#include "ui/elements/ToastController.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

// A card of the older kit: shown and hidden with its object.
class TestOlderCard final : public UiElements::AbstractWidgetController {
public:
    // Names the base alone: the two events are not described as fields to copy.
    static void DescribeCopy(Engine::CopyDescription<TestOlderCard>& d) { d.Base<Engine::Behaviour>(); }
    Engine::CanvasGroup* Group() override { return GetComponent<Engine::CanvasGroup>(); }
    Engine::RectTransform* ContentParent() override { return gameObject()->rectTransform(); }
    Base::Event<>& OnShow() override { return _show; }
    Base::Event<>& OnHide() override { return _hide; }
    // Show and Hide switch the object and raise neither event, so a listener on OnShow or OnHide
    // hears nothing from this card.
    void Show() override { gameObject()->SetActive(true); }
    void Hide() override { gameObject()->SetActive(false); }

private:
    Base::Event<> _show, _hide;
};

// Runs the real screens on a fake clock. Tests describe a screen with Counting and the card
// helpers, open it with Open, move time with Step, and read what happened from _left,
// _animationsComplete, _cardLog and the recorded analytics. Time passes only through the harness,
// so the moments named in the tests are exact to a frame of 0.05 s.
class ResultScreenTest : public testing::Test {
protected:
    ResultScreenTest()
        : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), _fixture(Date(2024, 3, 10, 12)) {
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [] { return true; });
        // The title gets a text of its own with a slot for the number, so a test can read the
        // percentage as "45% reached".
        _texts->SetText("dc_lose_screen_title", "{0}% reached");
        data.LocalizationController = _texts;
        // A tablet's game: the screen pins its orientation while it animates.
        data.EnabledAutorotation = true;
        _root->Initialize(std::move(data), _root);
        DailyChallengeResultScreenTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        DailyChallengeResultScreenTemplate::AddTo(*scene);
        _windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _windows->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
            std::make_shared<Fakes::FixedDeviceType>(false), nullptr, _windows->MakeStack());
    }
    // Takes things down from the outside in: card templates, windows, then the module root. The
    // queue is emptied last, because the steps before it may still post work.
    ~ResultScreenTest() override {
        // Stays null in a test that makes no cards, as Card creates the parent on first use.
        if (_cards)
            Engine::Object::DestroyImmediate(_cards);
        // A test that destroys the windows itself sets this to null, so they are not destroyed
        // twice.
        if (_windows)
            Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        Drain();
    }
    static void Drain() {
        // Repeats until nothing is pending, since a task that runs may post another.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    // One frame is 0.05 s, so 20 frames are a second. The queue is drained once after the last
    // frame, so work posted to the main thread has run by the time the test looks.
    void Step(int frames) {
        _harness.Step(frames, 0.05f);
        Drain();
    }
    // Settings whose callbacks leave a trace. Each exit appends its name and a space to _left, so
    // leaving twice would read "calendar calendar " and fail an exact comparison. The callbacks
    // point into the fixture, which must outlive the screen.
    DailyChallengeResultScreenSettings Counting(float progress) {
        DailyChallengeResultScreenSettings settings;
        settings.Progress = progress;
        settings.OpenDailyChallengeCalendar = [this](std::array<Engine::Vector2, 2> corners) {
            _left += "calendar ";
            _corners = corners;
        };
        settings.OnRetry = [this] { _left += "retry "; };
        settings.WidgetAnimationComplete = [this] { ++_animationsComplete; };
        return settings;
    }
    // The default of 40 frames is 2 s, past the opening cover and the fades of ordinary cards.
    // Tests that look at the opening itself pass fewer frames.
    template <typename Screen>
    std::shared_ptr<Screen> Open(const DailyChallengeResultScreenSettings& settings, int frames = 40) {
        auto screen = static_cast<VaneUI::IWindowsManager&>(*_windows).Open<Screen>(settings, false);
        // A fatal ASSERT cannot be used here because the function returns a value, so this records
        // the failure and carries on.
        EXPECT_TRUE(screen);
        Step(frames);
        return screen;
    }

    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture;
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<Fakes::FakeLocalizationController> _texts =
        std::make_shared<Fakes::FakeLocalizationController>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    // A card template named `name`, `height` tall, kept out of the screen.
    TestCard* Card(const char* name, float height = 120) {
        if (!_cards)
            _cards = Engine::GameObject::Create("Templates");
        Engine::GameObject* object = Engine::GameObject::Create(name, _cards->transform());
        object->AddComponent<Engine::CanvasGroup>();
        object->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
        auto* card = object->AddComponent<TestCard>();
        // All cards write to one log, so the order of events between different cards can be
        // checked too.
        card->log = _cardLog;
        return card;
    }
    // Borrows the canvas group and the layout element from Card, then swaps the component. The
    // object is fetched first because the card pointer is dead after DestroyImmediate, which also
    // makes sure that the two kinds never sit on one object.
    TestOlderCard* OlderCard(const char* name) {
        TestCard* card = Card(name);
        Engine::GameObject* object = card->gameObject();
        Engine::Object::DestroyImmediate(card);
        return object->AddComponent<TestOlderCard>();
    }
    // Every pair carries the same widget id. A test that needs to tell cards apart by id cannot
    // use this helper.
    static DailyChallengeWidgetPair Pair(int priority, TestCard* card) {
        return {priority, card,
                std::make_shared<VaneUI::Widgets::VaneAbstractWidgetControllerData>(
                    std::make_shared<VaneUI::Widgets::VaneWidgetId>(1, 2, 3), nullptr)};
    }
    // The names of the list's children below the preview and the bar.
    static std::vector<std::string> ListOrder(const DailyChallengeResultScreen& screen) {
        std::vector<std::string> names;
        Engine::RectTransform* content = screen._scrollRect.Get()->content();
        bool cards = false;
        for (int i = 0; i < content->childCount(); ++i) {
            const std::string name = content->GetChild(i)->gameObject()->name();
            if (cards)
                names.push_back(name);
            // Updated after the name is stored, so the bar itself is left out and the list starts
            // with the child after it.
            cards = cards || name == "ProgressBar";
        }
        return names;
    }
    // Reads the group without a check, so it must not be used on a card that has none.
    static float Alpha(const DailyChallengeResultScreen& screen, int shown) {
        return screen.Widgets()[static_cast<std::size_t>(shown)]->Group()->alpha();
    }

    VaneUI::WindowsManager* _windows = nullptr;
    Engine::GameObject* _cards = nullptr;
    std::shared_ptr<CardLog> _cardLog = std::make_shared<CardLog>();
    std::string _left;
    std::array<Engine::Vector2, 2> _corners{};
    int _animationsComplete = 0;
};

TEST_F(ResultScreenTest, TheLoseTitleShowsTheReachedPercentHeldWithinZeroToAHundred) {
    struct Case {
        float Progress;
        const char* Title;
        // A level without a score names its own title.
        const char* OverrideKey = "";
    };
    _texts->SetText("um_awards_retry", "Try again");
    // The first and last cases share a progress of 0.456, so the different title comes from the
    // override key alone. Its text has no slot and shows no percentage.
    for (const Case& c :
         {Case{0.456f, "45% reached"}, Case{std::numeric_limits<float>::quiet_NaN(), "0% reached"},
          Case{1.7f, "100% reached"}, Case{0.456f, "Try again", "um_awards_retry"}}) {
        SCOPED_TRACE(c.Title);
        auto settings = Counting(c.Progress);
        settings.TitleOverrideKey = c.OverrideKey;
        const auto screen = Open<DailyChallengeLoseScreenTallyrun>(settings);
        EXPECT_EQ(screen->_title.Get()->text(), c.Title);
        // The old screen gets a second to leave before the next case opens the same type again.
        _windows->CloseAll();
        Step(20);
    }
}

// A won day's line names its month and day: the screen's own day, else the
// day the module last asked for; a lost day has no line.
TEST_F(ResultScreenTest, TheWonDaysLineNamesItsMonthAndDay) {
    _texts->SetText("dc_complete_no_reward", "Challenge of {0} complete");
    _texts->SetText("month_03_day", "March {0}");
    _texts->SetText("month_11_day", "November {0}");
    // Set for both cases, so the first proves that the screen's own day wins over it and the
    // second that it is used when the screen has none.
    _root->LastRequestedLevelDate = Date(2024, 11, 2);
    const struct {
        const char* Name;
        Core::DateTime Month;
        // MinValue is how a screen says that it has no day of its own. The year never shows: 2
        // November 2024 becomes "November 2".
        const char* Line;
    } cases[] = {{"the screen's day", Date(2024, 3, 7), "Challenge of March 7 complete"},
                 {"the day last asked for", Core::DateTime::MinValue(), "Challenge of November 2 complete"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto settings = Counting(1);
        settings.Month = c.Month;
        const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings);
        ASSERT_TRUE(screen->_description.Get());
        EXPECT_EQ(screen->_description.Get()->text(), c.Line);
        _windows->CloseAll();
        Step(20);
    }
    const auto lost = Open<DailyChallengeLoseScreenTallyrun>(Counting(0.5f));
    EXPECT_EQ(lost->_description.Get(), nullptr);
}

TEST_F(ResultScreenTest, EachWayOutRunsItsActionOnceAndTheBackKeyLeavesAsTheScreensOwnWay) {
    struct Case {
        const char* Name;
        bool Win;
        // Which press: a button of the screen, or the back key when null.
        Engine::Handle<Engine::Button> DailyChallengeResultScreen::*Button;
        const char* Left;
        // The one "dc_lose_screen_close" "action"; a win reports none.
        const char* Reported;
    };
    using S = DailyChallengeResultScreen;
    for (const Case& c : {Case{"win continue", true, &S::_continueButton, "calendar ", ""},
                          Case{"win back key", true, nullptr, "calendar ", ""},
                          Case{"lose retry", false, &S::_retryButton, "retry ", "restart"},
                          Case{"lose back", false, &S::_backButton, "calendar ", "calendar"},
                          Case{"lose back key", false, nullptr, "calendar ", "back"}}) {
        SCOPED_TRACE(c.Name);
        _left.clear();
        std::shared_ptr<S> screen;
        if (c.Win) {
            screen = Open<DailyChallengeWinScreenTallyrun>(Counting(1));
        } else {
            screen = Open<DailyChallengeLoseScreenTallyrun>(Counting(0.3f));
        }
        ASSERT_TRUE(screen);
        // Holds both ways: a win must have no retry button, and a loss must have one.
        EXPECT_EQ(c.Win, !screen->_retryButton.Get()) << "retry is the lost day's only";
        const auto press = [&] {
            if (c.Button) {
                ((*screen).*c.Button).Get()->onClick().Invoke();
            } else if (const auto escape = _windows->OnEscape()) {
                // A screen that is leaving no longer takes the key.
                escape();
            }
        };
        // Pressed twice with no frame between, while the screen is still there. If the second
        // press counted, _left would hold the exit's name twice.
        press();
        press();
        Step(20); // past the hide, after which the calendar opens
        EXPECT_EQ(_left, c.Left) << "the first press leaves; the scene is going";
        // All close events are joined into one string, so a duplicate fails as surely as a wrong
        // value. A lost day's retry gives "restart" + "default", and a missing parameter shows as
        // "?".
        std::string reported;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_lose_screen_close")) {
            reported += e.Param("action").value_or("?") + e.Param("type").value_or("?");
        }
        EXPECT_EQ(reported, *c.Reported ? std::string(c.Reported) + "default" : "");
        // Clears the record so that the next case counts its own events alone.
        _fixture._analytics->Clear();
        _windows->CloseAll();
        Step(20);
    }
}

TEST_F(ResultScreenTest, AScreenWithoutActionsTakesPressesWithoutHarm) {
    const auto screen = Open<DailyChallengeLoseScreenTallyrun>(DailyChallengeResultScreenSettings{});
    screen->_retryButton.Get()->onClick().Invoke();
    screen->_backButton.Get()->onClick().Invoke();
    // The result is called without a check, so the screen must still take the back key after the
    // two presses. Having no action to run, they did not start it leaving.
    _windows->OnEscape()();
    EXPECT_EQ(screen->_title.Get()->text(), "0% reached");
}

TEST_F(ResultScreenTest, CardsGoByPriorityEachWithItsSpacerAndTheOlderKitsLastHasNone) {
    auto settings = Counting(1);
    // Listed out of order on purpose, with priorities 30, 10, 20, so that the expected order can
    // only come from sorting.
    settings.Widgets = {Pair(30, Card("Thirty")), Pair(10, Card("Ten")), Pair(20, Card("Twenty"))};
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings);
    EXPECT_EQ(ListOrder(*screen), (std::vector<std::string>{"Ten(Clone)", "EmptySpace", "Twenty(Clone)",
                                                            "EmptySpace", "Thirty(Clone)", "EmptySpace"}));
    _windows->CloseAll();
    Step(20);

    auto mixed = Counting(1);
    mixed.Widgets = {Pair(20, Card("Newer"))};
    // Priorities 10 and 30 put the older cards on both sides of the newer one, which shows that
    // the two kits are sorted as a single list and not one after the other.
    mixed.WidgetsLegacy = {{10, OlderCard("OlderA"), {}}, {30, OlderCard("OlderB"), {}}};
    const auto again = Open<DailyChallengeWinScreenTallyrun>(mixed);
    EXPECT_EQ(ListOrder(*again), (std::vector<std::string>{"OlderA(Clone)", "EmptySpace", "Newer(Clone)",
                                                           "EmptySpace", "OlderB(Clone)"}))
        << "the older kit's last card has no spacer after it";
}

// The screen action lists the cards seen by their classes' analytics names,
// as the game's own result window does; a card of no listed class is left out.
TEST_F(ResultScreenTest, TheCardsSeenAreReportedByTheirAnalyticsNamesOnly) {
    auto settings = Counting(1);
    // Turns an ordinary test card into a real widget class on the same object. The object is named
    // "BestScores", yet the report says "high_score", so the name comes from the class and not
    // from the object.
    TestCard* scores = Card("BestScores");
    Engine::GameObject* object = scores->gameObject();
    Engine::Object::DestroyImmediate(scores);
    settings.Widgets = {Pair(20, Card("Wallet"))};
    settings.WidgetsLegacy = {{10, object->AddComponent<GameUi::HighScoresWidget>(), {}}};
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings);
    // Both cards are on the screen, so the single name expected below means that one was left out
    // of the report, not that it was missing from the list.
    ASSERT_EQ(screen->Widgets().size(), 2u);
    ASSERT_NE(screen->Extension(), nullptr);
    // Scrolls halfway and gives the screen a frame to take note of the cards now in view.
    screen->_scrollRect.Get()->SetNormalizedPosition({0, 0.5f});
    Step(1);
    EXPECT_EQ(screen->Extension()->SeenWidgets(), std::vector<std::string>{"high_score"});
}

TEST_F(ResultScreenTest, NothingLeavesWhileTheCardsComeInAndTheAnimationCompletesOnce) {
    auto settings = Counting(1);
    settings.Widgets = {Pair(10, Card("A")), Pair(20, Card("B"))};
    // 10 frames are 0.5 s, just before the first card starts to fade in at 0.6 s.
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings, 10);
    // Tells whether the host is held to a fixed orientation. It reads the request made by the
    // screen, not the window's actual shape.
    const auto pinned = [this] {
        return _harness.host().requestedOrientation() != Engine::ScreenOrientation::AutoRotation;
    };
    EXPECT_TRUE(pinned()) << "the screen keeps its orientation while the cards come in";
    EXPECT_TRUE(screen->IsWidgetAnimationInProgress());
    screen->_continueButton.Get()->onClick().Invoke();
    EXPECT_FALSE(_windows->OnEscape()) << "the screen takes the back key only once they are in";
    EXPECT_EQ(_left, "") << "the cards are still coming in at 0.5 s";
    Step(30);
    EXPECT_FALSE(screen->IsWidgetAnimationInProgress());
    EXPECT_FALSE(pinned()) << "and turns again once they are in";
    EXPECT_EQ(_animationsComplete, 1);
    EXPECT_EQ(Alpha(*screen, 0), 1);
    // The exact list shows that neither card was asked to animate: without an animation of their
    // own they are only subscribed to, in the order shown.
    EXPECT_EQ(_cardLog->Calls, (std::vector<std::string>{"A(Clone) subscribe", "B(Clone) subscribe"}));
    // The same press that was ignored at 0.5 s now works, so the early one was blocked by the
    // animation and not lost for another reason.
    screen->_continueButton.Get()->onClick().Invoke();
    Step(20);
    EXPECT_EQ(_left, "calendar ");
    EXPECT_TRUE(pinned()) << "leaving, it stays until the calendar has arrived";
}

TEST_F(ResultScreenTest, ContinueFadesTheCardsAndRaysOutAndTheScreenGoesAtEightTenthsOfASecond) {
    struct Case {
        const char* Name;
        bool Press;
        bool NeedHideAnimation;
        bool Animates;
    };
    // The hide is animated only when both conditions hold: the screen is left by its own button
    // and the setting allows it. The other two rows each drop one of them.
    const Case cases[] = {
        {"continue pressed", true, true, true},
        {"continue pressed, hide animation off", true, false, false},
        {"closed from outside", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto settings = Counting(1);
        settings.NeedHideAnimation = c.NeedHideAnimation;
        settings.Widgets = {Pair(10, Card("A")), Pair(20, Card("B"))};
        const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings);
        ASSERT_EQ(Alpha(*screen, 1), 1);
        // Carries the exits of earlier cases otherwise, as the fixture is shared by the loop.
        _left.clear();
        // Continue closes the screen itself; from outside it is the
        // manager's close.
        if (c.Press) {
            screen->_continueButton.Get()->onClick().Invoke();
        } else {
            _windows->Close(Core::TypeKey::OfObject(*screen), false);
        }
        // Runs posted work without letting any time pass, so what is seen next happened at the
        // press itself.
        Drain();
        if (!c.Animates) {
            EXPECT_FALSE(screen->gameObject()->activeSelf()) << "no hide animation: it goes at once";
            Step(20);
            continue;
        }
        // The checks add up to 0.2, 0.45 and 0.85 s after the press. The last two lie on either
        // side of 0.8 s, when the screen goes, and a frame of 0.05 s is too short to blur them.
        Step(4); // 0.2 s
        EXPECT_GT(Alpha(*screen, 1), 0);
        EXPECT_LT(Alpha(*screen, 1), 1) << "the cards fade together";
        EXPECT_LT(screen->_raysCanvasGroup.Get()->alpha(), 1);
        Step(5); // 0.45 s
        EXPECT_EQ(Alpha(*screen, 0), 0);
        EXPECT_EQ(screen->_raysCanvasGroup.Get()->alpha(), 0);
        EXPECT_EQ(screen->_title.Get()->color().a, 0) << "the screen's own graphics fade with them";
        EXPECT_TRUE(screen->gameObject()->activeSelf()) << "faded out, still there until 0.8 s";
        EXPECT_EQ(_left, "") << "the calendar waits for the hide: the game leaves the scene there";
        Step(8); // 0.85 s
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        EXPECT_EQ(_left, "calendar ");
        // Waits another second so that a late second call would show up.
        Step(20);
        EXPECT_EQ(_left, "calendar ") << "once";
    }
}

// A scene that changes while the screen hides destroys it: the hide ends
// there, and the calendar the scene change did not ask for never opens.
TEST_F(ResultScreenTest, AHideCutShortByASceneChangeEndsQuietly) {
    auto settings = Counting(1);
    settings.Widgets = {Pair(10, Card("A"))};
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings);
    screen->_continueButton.Get()->onClick().Invoke();
    // Far enough in for the fade to be running, and well before 0.8 s, when the calendar would
    // open.
    Step(4); // 0.2 s into the hide
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    // As a scene change does: the windows go, the screen with them.
    Engine::Object::Destroy(_windows->gameObject());
    // Keeps the destructor from destroying the same object again.
    _windows = nullptr;
    // 1.5 s, well past the moment at which the calendar would have opened.
    Step(30);
    EXPECT_EQ(_left, "");
}

TEST_F(ResultScreenTest, TheScreenComesOutFromUnderItsCoverInSixTenthsOfASecondUnlessTheFadeIsOff) {
    for (const bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "fade on start" : "no fade");
        auto settings = Counting(1);
        settings.NeedFadeOnStart = fade;
        // One frame only, so the cover is caught near the start of its fade. The frames below add
        // up to 0.3 s, halfway, and 0.7 s, just past the end.
        const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings, 1);
        const Engine::Image* cover = screen->_foregroundFadeImage.Get();
        ASSERT_TRUE(cover);
        EXPECT_FALSE(cover->raycastTarget()) << "the cover never takes a press meant for a button";
        if (fade) {
            EXPECT_GT(cover->color().a, 0.8f);
            Step(5); // 0.3 s
            EXPECT_GT(cover->color().a, 0);
            EXPECT_LT(cover->color().a, 1);
        } else {
            // Without the fade the cover is clear from the first frame, not merely quicker to go.
            EXPECT_EQ(cover->color().a, 0);
        }
        Step(8); // 0.7 s
        EXPECT_EQ(cover->color().a, 0);
        EXPECT_EQ(screen->_title.Get()->color().a, 1);
        _windows->CloseAll();
        Step(20);
    }
}

TEST_F(ResultScreenTest, AScreenThatWantsParticlesBurstsOnceFromItsTopAndTakesThemAlongWhenItGoes) {
    for (const bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "particles" : "none");
        auto settings = Counting(1);
        settings.NeedParticles = wanted;
        // 5 frames are 0.25 s, soon enough to find the burst still there.
        const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings, 5);
        EXPECT_EQ(screen->Particles() != nullptr, wanted);
        _windows->CloseAll();
        Step(2);
        // The test still holds the closed screen through its shared pointer, so it can be asked
        // for its particles after it has gone.
        EXPECT_FALSE(screen->Particles()) << "the effect goes with the screen";
        Step(20);
    }
}

TEST_F(ResultScreenTest, WithoutCardsOrARaysColourTheListStaysStillAndTheAnimationCompletesOnce) {
    const auto screen = Open<DailyChallengeLoseScreenTallyrun>(Counting(0.5f));
    // There is nothing to scroll without cards, so the list is switched off and neither edge hints
    // at more.
    EXPECT_FALSE(screen->_scrollRect.Get()->enabled());
    EXPECT_EQ(screen->_topGradientCanvasGroup.Get()->alpha(), 0);
    EXPECT_EQ(screen->_bottomGradientCanvasGroup.Get()->alpha(), 0);
    // The completion is reported even though no card had to come in. A game waiting for it would
    // otherwise never go on.
    EXPECT_EQ(_animationsComplete, 1);
    EXPECT_FALSE(screen->IsWidgetAnimationInProgress());
    // No theme here, so none with "win_screen_rays_color": the rays fall
    // back to gold and still show.
    ASSERT_FALSE(screen->_rays.empty());
    const Engine::Color ray = screen->_rays.front().Get()->color();
    EXPECT_FLOAT_EQ(ray.r, 1);
    EXPECT_GT(ray.a, 0);
    EXPECT_TRUE(screen->_raysParentTransform.Get()->gameObject()->activeSelf());
}

TEST_F(ResultScreenTest, TwoOwnAnimationsFadeInAFifthOfASecondApartAndPlayOneAfterTheOther) {
    auto settings = Counting(1);
    TestCard* first = Card("First");
    first->isolated = true;
    TestCard* second = Card("Second");
    second->isolated = true;
    second->needsFocus = true;
    settings.Widgets = {Pair(1, first), Pair(2, second)};
    // Four more cards of 200 make the list taller than the 667 high screen. Without them there
    // would be nothing to scroll, and focusing the second card could not move the list.
    for (int i = 0; i < 4; ++i)
        settings.Widgets.push_back(Pair(3 + i, Card("Filler", 200)));
    // Opens without running a frame, so the times below count from the opening itself.
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings, 0);
    // The first card starts at 0.6 s and, having its own animation, pushes the second to 0.8 s. At
    // 0.7 s only the first can be visible, and by 0.9 s both are.
    Step(14); // 0.7 s
    EXPECT_GT(Alpha(*screen, 0), 0);
    EXPECT_EQ(Alpha(*screen, 1), 0) << "the second card starts 0.2 s later";
    Step(4); // 0.9 s
    EXPECT_GT(Alpha(*screen, 1), 0);
    Step(30);
    // Pending holds the finish callbacks of animations that have started. With one entry the
    // second card has not been asked yet, although it is long since visible.
    EXPECT_EQ(_cardLog->Pending.size(), 1u);
    EXPECT_EQ(_cardLog->Calls.back(), "First(Clone) animate");
    EXPECT_EQ(_animationsComplete, 0);
    const float before = screen->_scrollRect.Get()->verticalNormalizedPosition();
    // Ends the first card's animation as the card itself would. The second then scrolls into view
    // before it plays: after 0.15 s it is still waiting, after 0.4 s it has begun.
    _cardLog->Pending.front()();
    Step(3);
    EXPECT_EQ(_cardLog->Pending.size(), 1u) << "the second waits for its scroll (0.3 s)";
    Step(5);
    ASSERT_EQ(_cardLog->Pending.size(), 2u);
    EXPECT_EQ(_cardLog->Calls.back(), "Second(Clone) animate");
    EXPECT_NE(screen->_scrollRect.Get()->verticalNormalizedPosition(), before) << "scrolled to the card";
    EXPECT_TRUE(screen->IsWidgetAnimationInProgress());
    // The completion follows straight from the last callback, so it is checked without running
    // another frame.
    _cardLog->Pending.back()();
    EXPECT_EQ(_animationsComplete, 1);
    EXPECT_FALSE(screen->IsWidgetAnimationInProgress());
}

TEST_F(ResultScreenTest, ACardWithoutACanvasGroupStillComesIn) {
    auto settings = Counting(1);
    TestCard* card = Card("Bare");
    // The card then has no alpha to fade, so the test checks that it is switched on and that the
    // animation still reaches its end.
    card->noGroup = true;
    settings.Widgets = {Pair(1, card)};
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings);
    ASSERT_EQ(screen->Widgets().size(), 1u);
    EXPECT_TRUE(screen->Widgets()[0]->GetInstanceView()->activeSelf());
    EXPECT_EQ(_animationsComplete, 1);
}

TEST_F(ResultScreenTest, ScrollingMovesTheEdgeGradientsFadesTheRaysAndShrinksThePreview) {
    auto settings = Counting(1);
    // Five cards of 240 make 1200, well over the screen's height of 667, so the list has somewhere
    // to scroll.
    for (int i = 0; i < 5; ++i)
        settings.Widgets.push_back(Pair(i, Card("Tall", 240)));
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings, 60);
    Engine::ScrollRect* scroll = screen->_scrollRect.Get();
    ASSERT_TRUE(scroll->vertical());
    EXPECT_EQ(screen->_topGradientCanvasGroup.Get()->alpha(), 0) << "at the top";
    EXPECT_EQ(screen->_bottomGradientCanvasGroup.Get()->alpha(), 1);
    EXPECT_EQ(screen->_raysCanvasGroup.Get()->alpha(), 1);
    EXPECT_EQ(screen->_levelPreviewTransform.Get()->localScale().x, 1);
    // Jumps to the bottom, as 0 is the end of the list and 1 its top. The frame after it lets the
    // effects follow.
    scroll->SetNormalizedPosition({0, 0});
    Step(1);
    EXPECT_EQ(screen->_topGradientCanvasGroup.Get()->alpha(), 1);
    EXPECT_EQ(screen->_bottomGradientCanvasGroup.Get()->alpha(), 0) << "at the bottom";
    EXPECT_EQ(screen->_raysCanvasGroup.Get()->alpha(), 0) << "the star went far";
    // The smallest size the preview shrinks to, however far the list is scrolled.
    EXPECT_FLOAT_EQ(screen->_levelPreviewTransform.Get()->localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(screen->_raysParentTransform.Get()->position().y,
                    screen->_progressBarRect.Get()->position().y)
        << "the rays follow the star";
}

TEST_F(ResultScreenTest, ATurnBringsTheListBackToItsTopOnTheNextFrame) {
    auto settings = Counting(1);
    for (int i = 0; i < 5; ++i)
        settings.Widgets.push_back(Pair(i, Card("Tall", 240)));
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings, 60);
    Engine::ScrollRect* scroll = screen->_scrollRect.Get();
    scroll->SetNormalizedPosition({0, 0});
    Step(1);
    // Raises the event by hand while the window keeps its size, so the jump to the top can only
    // come from the screen's answer to the event. Right after it the list must still be at the
    // bottom.
    _windows->OrientationChanged()(VaneUI::VaneScreenOrientation::Landscape);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01f) << "not before the turn's layout";
    Step(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
    EXPECT_EQ(screen->_topGradientCanvasGroup.Get()->alpha(), 0);
}

TEST_F(ResultScreenTest, LeavingForTheCalendarHandsOverTheStarsViewportCorners) {
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(Counting(1));
    // Taken while the screen is at rest, before the press starts the hide, to be compared with
    // what the calendar receives afterwards.
    const auto expected = screen->GetStarRectTransformCorners();
    screen->_continueButton.Get()->onClick().Invoke();
    Step(20);
    ASSERT_EQ(_left, "calendar ");
    EXPECT_EQ(_corners[0].x, expected[0].x);
    EXPECT_EQ(_corners[1].y, expected[1].y);
    // The corners are fractions of the screen, with the lower left first and the upper right
    // second. The star must lie inside the screen and have a real width and height.
    EXPECT_GT(_corners[0].x, 0);
    EXPECT_LT(_corners[1].x, 1);
    EXPECT_LT(_corners[0].x, _corners[1].x);
    EXPECT_LT(_corners[0].y, _corners[1].y);
    EXPECT_GT(_corners[0].y, 0.3f) << "the star is in the screen's upper half";
}

TEST_F(ResultScreenTest, OpeningReportsTheScreenWithItsCardsLevelAndReachedPercent) {
    // Three days before the fixture's 10 March, which is where "past" and "-3" come from. The
    // level id is built from the same day without padding: "dc_2024.3.7".
    _root->LastRequestedLevelDate = Date(2024, 3, 7, 0);
    auto win = Counting(1);
    // Wallet has the later place by priority but is listed first, and the report keeps the order
    // of the settings: "Wallet/Avatars".
    win.Widgets = {Pair(2, Card("Wallet")), Pair(1, Card("Avatars"))};
    Open<DailyChallengeWinScreenTallyrun>(win);
    _windows->CloseAll();
    Step(20);
    Open<DailyChallengeLoseScreenTallyrun>(Counting(0.456f));
    const auto wins = _fixture._analytics->EventsNamed("dc_win_screen");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].Param("type"), "widget");
    EXPECT_EQ(wins[0].Param("widgets"), "Wallet/Avatars");
    EXPECT_EQ(wins[0].Param("level_id"), "dc_2024.3.7");
    EXPECT_EQ(wins[0].Param("day"), "past");
    EXPECT_EQ(wins[0].Param("day_diff"), "-3");
    const auto loses = _fixture._analytics->EventsNamed("dc_lose_screen");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0].Param("type"), "default");
    // The reached percentage is rounded down as in the title, so 0.456 is reported as 45. The type
    // is "default" here because the screen has no cards.
    EXPECT_EQ(loses[0].Param("issue"), "45");
    EXPECT_EQ(loses[0].Param("widgets"), "");
}

TEST_F(ResultScreenTest, OwnAnimationsWaitForTheRateUsPromptAndTheButtonsAlsoForTheEventsPopup) {
    auto settings = Counting(1);
    TestCard* card = Card("Animated");
    card->isolated = true;
    settings.Widgets = {Pair(1, card)};
    bool rateUsOpen = true;
    bool popupShown = false;
    std::function<void()> closePopup;
    settings.Game.IsRateUsOpen = [&] { return rateUsOpen; };
    settings.Game.TryShowEventPopup = [&](std::function<void()> onClosed) {
        // Shows one popup and refuses from then on. The refusal is what ends the events part and
        // lets the buttons unlock.
        if (popupShown)
            return false;
        popupShown = true;
        closePopup = std::move(onClosed);
        return true;
    };
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings);
    EXPECT_TRUE(_cardLog->Pending.empty()) << "the card waits while the prompt is open";
    // The cards have faded in, so the screen takes the back key again, but the open prompt keeps
    // the press from leaving.
    ASSERT_TRUE(_windows->OnEscape());
    _windows->OnEscape()();
    EXPECT_EQ(_left, "");
    rateUsOpen = false;
    Step(2);
    ASSERT_EQ(_cardLog->Pending.size(), 1u);
    EXPECT_FALSE(popupShown) << "the events' popups come after the cards' animations";
    // Finishing the card's own animation lets the events part start, and the popup is asked for
    // within the next frame.
    _cardLog->Pending.front()();
    Step(1);
    EXPECT_TRUE(popupShown);
    screen->_continueButton.Get()->onClick().Invoke();
    EXPECT_EQ(_left, "") << "locked while the event popup shows";
    EXPECT_FALSE(screen->_continueButton.Get()->interactable());
    closePopup();
    // Leaves time for the frame that passes after a close and for the next request, which is
    // refused and ends the part.
    Step(3);
    EXPECT_TRUE(screen->_continueButton.Get()->interactable());
    screen->_continueButton.Get()->onClick().Invoke();
    Step(20);
    EXPECT_EQ(_left, "calendar ");
}

// The lost day's flares and the list's sizes follow the device: a tablet's
// flares are larger, a space above the preview takes a share of the
// screen's height, and a list without cards gives the preview more room; a
// turned tablet takes its other values.
TEST_F(ResultScreenTest, OnATabletTheFlaresGrowAndTheListMakesRoomAboveItsPreview) {
    // One device with the values expected on it. Space is a fraction of the screen's height, while
    // Flares is a scale and Preview a height in layout units.
    struct Case {
        const char* Name;
        Utils::TypeOfMobileDevice Device;
        int Width, Height;
        bool Cards;
        float Flares;
        // The space's share of the screen's height, and the preview's row.
        float Space;
        float Preview;
    };
    using D = Utils::TypeOfMobileDevice;
    // The two upright tablets differ only in their cards, and only the preview's height changes
    // with them: 240 without, 150 with.
    const Case cases[] = {
        {"phone", D::Phone, 375, 667, false, 1, 0, 150},
        {"upright tablet, no cards", D::Tablet, 768, 1024, false, 1.5f, 0.08f, 240},
        {"upright tablet with cards", D::Tablet, 768, 1024, true, 1.5f, 0.08f, 150},
        {"sideways tablet, no cards", D::Tablet, 1024, 768, false, 1.25f, 0.03f, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Device kind and window size are both set before the screen opens, so that it is laid out
        // for this case from the start.
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(c.Device));
        _harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(c.Width, c.Height, 160));
        auto settings = Counting(0.5f);
        if (c.Cards)
            settings.Widgets = {Pair(10, Card("A"))};
        const auto screen = Open<DailyChallengeLoseScreenTallyrun>(settings);
        EXPECT_FLOAT_EQ(screen->_flaresTransform.Get()->localScale().x, c.Flares);
        const auto* space = screen->_dynamicEmptySpaces.at(0).Get();
        const auto* spaceElement = space->_dynamicEmptySpace.Get();
        // Compared with the screen's own height in layout units, not with the window's pixels,
        // since the canvas scales between the two.
        EXPECT_NEAR(spaceElement->preferredHeight(), screen->rectTransform()->rect().height * c.Space, 0.5f);
        const auto* preview = screen->_levelPreviewFrame.Get()->GetComponent<Engine::LayoutElement>();
        EXPECT_FLOAT_EQ(preview->preferredHeight(), c.Preview);
        if (c.Device == D::Tablet && c.Width < c.Height) {
            // Swaps the sides to turn the tablet. The new size is applied before the event is
            // raised, so the screen measures the turned window when it answers.
            _harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(c.Height, c.Width, 160));
            _windows->OrientationChanged()(VaneUI::VaneScreenOrientation::Landscape);
            Step(5); // the turn's layout, then two frames
            EXPECT_FLOAT_EQ(screen->_flaresTransform.Get()->localScale().x, 1.25f) << "turned";
            EXPECT_NEAR(spaceElement->preferredHeight(), screen->rectTransform()->rect().height * 0.03f,
                        0.5f);
        }
        _windows->CloseAll();
        Step(20);
    }
    // The detector is static and would stay a tablet for the tests that run after this one.
    Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(D::Phone));
}

// The game's look and device around the screen: each show asks for the
// light status bar, and the screen comes out from under the game's
// end-game colour instead of its own background.
TEST_F(ResultScreenTest, EachShowAsksForTheLightStatusBarAndTheCoverTakesTheGamesColour) {
    auto settings = Counting(1);
    int lightBars = 0;
    // The lambda counts into a local variable, so the number is what the screen asked for since it
    // was opened.
    settings.Game.SetLightStatusBar = [&] { ++lightBars; };
    settings.ForegroundFadeColor = Engine::Color(0.1f, 0.2f, 0.3f, 1);
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(settings, 1);
    EXPECT_EQ(lightBars, 1);
    const Engine::Color cover = screen->_foregroundFadeImage.Get()->color();
    EXPECT_FLOAT_EQ(cover.r, 0.1f);
    EXPECT_FLOAT_EQ(cover.b, 0.3f);
    EXPECT_GT(cover.a, 0.8f) << "still covering at the first frame";
    // A later show (the screen back on top) asks again.
    screen->PlayShow({}, {});
    EXPECT_EQ(lightBars, 2);
}

// A toast the game shows while the screen is on top (the avatars binding
// finds the screen's toast page) appears over it and leaves with it.
TEST_F(ResultScreenTest, TheGamesToastShowsOverTheScreenAndHidesWithIt) {
    UI::ToastCardTemplate::Register({});
    const auto screen = Open<DailyChallengeWinScreenTallyrun>(Counting(1));
    // Found through the screen's own hierarchy, which ties the toast to this screen and lets it
    // disappear with it.
    auto* toasts = screen->gameObject()->GetComponentInChildren<UiElements::ToastContent>(true);
    ASSERT_TRUE(toasts);
    toasts->ShowToast("No internet", "Connect to the internet to see the avatar.");
    Step(10);
    ASSERT_TRUE(toasts->Toast());
    EXPECT_TRUE(toasts->Toast()->gameObject()->activeInHierarchy());
    Engine::RectTransform* card = toasts->Toast()->rectTransform();
    EXPECT_TRUE(card->IsChildOf(screen->rectTransform())) << "over the screen, inside it";
    screen->_continueButton.Get()->onClick().Invoke();
    // 1.5 s covers the hide of 0.8 s and leaves time for the calendar to be asked for.
    Step(30);
    EXPECT_EQ(_left, "calendar ");
    // The toast object still exists here. It is asked whether it is active in the hierarchy, which
    // is false as soon as the screen above it is switched off.
    EXPECT_FALSE(toasts->Toast()->gameObject()->activeInHierarchy()) << "gone with the screen";
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
