// The book screen on its real view, over the module and a frame-stepped
// clock: what a visit shows, the replay of levels won since the last one,
// page turns by button and swipe, and back during a replay.
#include "BookScreensFixture.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/IDeviceTypeDetector.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/book_story/ui/screen/EventsBookStoryBookAnimation.h"
#include "events/book_story/ui/screen/EventsBookStoryPageContent.h"
#include "events/book_story/ui/screen/EventsBookStoryScrollArea.h"
#include "events/book_story/ui/screen/EventsBookStoryTutorialHand.h"
#include "events/framework/settings/EventCoreSettingsAvatarsScriptable.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonLockedAvatarPopupTemplates.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using Main = BookScreenModel::MainButtonState;
using PageState = EventsBookStoryPageState;
using PackageType = Core::Records::EventPackageType;

// Starts event 9101 as a book of two chapters. A test then sets the progress with At() and opens a
// screen with Visit(). Several visits in one test make several screens, and the earlier ones live
// on in their slots until the destructor.
class BookScreenTest : public BookScreensTest {
protected:
    BookScreenTest() {
        SetStoryTexts({{"um_book_title", "The lighthouse"},
                       {"um_book_story_text_1", "A light came on."},
                       {"um_book_story_text_2", "The ship came home."},
                       {"um_book_play", "Play"},
                       {"um_book_story_next", "Next chapter"},
                       {"um_book_story_return", "Back to the story"}});
        Pictures(2);
        // Texts, pictures and packages are put in place before the controller starts on them.
        Install(Entry(9101), Book(2));
        StartInstalled({Entry(9101)});
        // Belongs to the event of this controller: the tests that replace the controller make the
        // same call again.
        Event(9101).Packages().TryAddLocalizationSettings(PackageType::Resources);
        // Past the first visit's tutorial, but for the case of it.
        controller->SavedData().Common().SetIsTutorialPopUpShown(true);
    }
    // Runs before the base fixture goes down, so the screens are destroyed while the controller
    // and the engine they were opened with still exist.
    ~BookScreenTest() override {
        for (Engine::GameObject* slot : slots) {
            Engine::Object::DestroyImmediate(slot);
        }
    }
    // At level `level`, the last replay ended before `lastAwarded` + 1.
    void At(std::int32_t level, std::int32_t lastAwarded) {
        // The level is the index of the next one to play, which is also the number of levels won.
        // At(2, 0) means levels 0 and 1 are won and the replay has shown level 0, so level 1 is
        // left to replay. At(7, 6) leaves nothing to replay, and At(0, -1) is a book nobody has
        // played.
        Event(9101).Progress().SetCurrentLevel(level, "l" + std::to_string(level), 0);
        Event(9101).Progress().SetLastAwardedLevelIndex(lastAwarded);
    }
    // The screen as the windows open it: opened, shown and subscribed, and
    // the frame after, when its subscription step runs.
    EventsBookStoryScreenController& Visit(std::pair<bool, int> sorting = {false, 0}) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot");
        slots.push_back(slot);
        Engine::GameObject* made =
            Engine::Instantiate(EventsBookStoryScreenController::TemplateName, slot->transform(), {});
        auto* screen = made->GetComponent<EventsBookStoryScreenController>();
        screen->Init(windows, nullptr, nullptr);
        EventsBookStoryScreenUiSettings settings;
        settings.Ui = &screens.Ui();
        settings.EventId = 9101;
        settings.StoryPictures = {"chapter_1", "chapter_2"};
        settings.Placement = "g_event_banner_active";
        // Writes both halves of the pair into the two settings fields; the default {false, 0} asks
        // for no override.
        std::tie(settings.IsOverrideSortingOrder, settings.SortingOrder) = sorting;
        screen->Open(settings);
        screen->Show(false);
        screen->Subscribe();
        // Long enough for the subscription step, and so short that a replay or the tutorial hand
        // is still at its beginning when the test gets the screen.
        engine.Step(0.01f);
        return *screen;
    }
    void Run(float seconds) {
        // Goes in frames of 0.05 s instead of one leap, so animations pass through their middle
        // states. The time is rounded up to whole frames: Run(0.12f) makes three, 0.15 s.
        for (float t = 0; t < seconds; t += 0.05f) {
            engine.Step(0.05f);
        }
    }
    static EventsBookStoryPageContent& Page(EventsBookStoryScreenController& screen) {
        // The content lying in the book. The turning sheet has a content of its own,
        // _animatedPageContent, which these checks do not read.
        return *screen._staticPageContent.Get();
    }
    static bool Active(const Engine::Handle<Engine::Button>& button) {
        // Looks at the button's own flag, so neither a hidden parent nor a button that cannot be
        // pressed makes a difference here.
        return button.Get()->gameObject()->activeSelf();
    }
    static std::string Caption(EventsBookStoryScreenController& screen) {
        return screen._mainButtonText.Get()->text();
    }
    // Raises the click directly, past any check of whether the button is visible or interactable.
    // A press without effect therefore shows that the screen was not listening or chose to ignore
    // it.
    static void Press(const Engine::Handle<Engine::Button>& button) { button.Get()->onClick().Invoke(); }
    std::vector<std::string> Actions() const {
        // Collects the actions of all screens of the test since the analytics were last cleared,
        // in the order sent.
        std::vector<std::string> sent;
        for (const auto& event : analytics->EventsNamed("lo_screen_action")) {
            sent.push_back(event.Param("action").value_or(""));
        }
        return sent;
    }
    static std::vector<bool> OpenPieces(EventsBookStoryScreenController& screen) {
        std::vector<bool> open;
        // A piece is a cover over the picture: the object being hidden means the piece is open,
        // hence the negation.
        for (const auto& piece : Page(screen)._pieces) {
            open.push_back(!piece.Get()->activeSelf());
        }
        return open;
    }

    // The parents made by Visit(), one for each call; the destructor destroys them and the screens
    // inside.
    std::vector<Engine::GameObject*> slots;
};

TEST_F(BookScreenTest, AFirstVisitOpensTheChapterInProgressWithPlayAndTheHandOnce) {
    At(0, -1);
    // Drops what starting the module has sent, so that the single "lo_screen" below can only come
    // from this visit.
    analytics->Clear();
    EventsBookStoryScreenController& screen = Visit();
    EXPECT_EQ(screen.PagesData().OpenPageIndex, 0);
    EXPECT_EQ(Page(screen).ShownState(), PageState::InProgress);
    // The counter shows the page index plus one over the number of chapters.
    EXPECT_EQ(Page(screen)._pageCounterText.Get()->text(), "1/2");
    EXPECT_EQ(Caption(screen), "Play");
    EXPECT_FALSE(Active(screen._prevPageButton)) << "the first page";
    EXPECT_TRUE(Active(screen._nextPageButton));
    // Five pieces go with the six levels of a chapter, as its first level opens none.
    EXPECT_EQ(OpenPieces(screen), std::vector<bool>(5, false)) << "nothing won yet";
    EXPECT_TRUE(screen._tutorialHand.Get()->activeSelf());
    const auto opened = analytics->EventsNamed("lo_screen");
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].Param("type"), "ge_screen");

    Press(screen._mainButton);
    EXPECT_FALSE(screen._tutorialHand.Get()->activeSelf()) << "a button hides the hand";
    EXPECT_EQ(Actions(), (std::vector<std::string>{"play"}));
    // This is a second screen object on the same controller, so the hand staying away cannot come
    // from anything the first screen remembers.
    EXPECT_FALSE(Visit()._tutorialHand.Get()->activeSelf()) << "once in the module's lifetime";
}

TEST_F(BookScreenTest, ALevelWonOpensItsPieceInAReplayThatRunsOnce) {
    // Level 1 opens the first piece; the last replay showed level 0.
    At(2, 0);
    EventsBookStoryScreenController& screen = Visit();
    EXPECT_TRUE(screen.IsAnimating());
    // With the index moved on at the start, a replay cut short counts as shown. The test of the
    // back button during a replay rests on this.
    EXPECT_EQ(Event(9101).Progress().LastAwardedLevelIndex(), 1) << "stored as the replay starts";
    EXPECT_FALSE(Active(screen._nextPageButton)) << "page buttons wait for the replay's end";
    // One second in, the replay is still at the progress bar; the 2.5 s that follow are enough for
    // the rest of it.
    Run(1.0f);
    EXPECT_EQ(OpenPieces(screen)[0], false) << "the bar fills before the piece opens";
    Run(2.5f);
    EXPECT_FALSE(screen.IsAnimating());
    EXPECT_EQ(OpenPieces(screen), (std::vector<bool>{true, false, false, false, false}));
    // At(2, 0) stands for two levels won out of the chapter's six, though only one of them opened
    // a piece.
    EXPECT_EQ(Page(screen)._progressText.Get()->text(), "2/6");
    EXPECT_TRUE(Active(screen._nextPageButton));
    Press(screen._nextPageButton);
    EXPECT_TRUE(screen.IsFlipping()) << "the buttons listen again";

    // At() is not called again: the progress is what the first replay left, with the last awarded
    // index 1 just below the current level 2, so nothing remains to show.
    EventsBookStoryScreenController& again = Visit();
    EXPECT_FALSE(again.IsAnimating()) << "no second replay";
}

TEST_F(BookScreenTest, AChapterJustFinishedShowsItsStoryAndTurnsOnlyByItsNextButtons) {
    // Levels 0 to 5 make the first chapter. Level 6 is the first of the second one, and with 4
    // shown last the replay covers level 5, the one that closes the chapter.
    At(6, 4);
    EventsBookStoryScreenController& screen = Visit();
    EXPECT_EQ(Caption(screen), "Next chapter") << "the button's state comes as the replay starts";
    Run(5.0f);
    ASSERT_FALSE(screen.IsAnimating());
    EXPECT_TRUE(screen.PageJustFinished());
    // Two pages are in play here: the one lying in the book is still 0, while the open page in
    // PagesData() is already 1. The buttons' states follow from the latter.
    EXPECT_EQ(Page(screen).ShownPage(), 0) << "the book stays on the finished chapter";
    EXPECT_EQ(Page(screen).ShownState(), PageState::Finished);
    EXPECT_EQ(Page(screen)._storyText.Get()->text(), "A light came on.");
    EXPECT_FALSE(Active(screen._prevPageButton)) << "only the way on";
    EXPECT_FALSE(Active(screen._nextPageButton)) << "the open page already names the last one";
    // A positive x is the finger moving right, which on an ordinary page asks for the previous
    // one.
    screen.OnSwipe(300, 0);
    EXPECT_FALSE(screen.IsFlipping()) << "a previous swipe waits for the turn";

    Press(screen._mainButton);
    EXPECT_TRUE(screen.IsFlipping());
    // More than the 0.9 s of a turn, so the new page has been laid down when the checks read it.
    Run(1.0f);
    EXPECT_FALSE(screen.IsFlipping());
    EXPECT_EQ(Page(screen).ShownPage(), 1);
    EXPECT_EQ(Page(screen).ShownState(), PageState::InProgress);
    EXPECT_EQ(Caption(screen), "Play");
    // The main button reports "to_next", distinct from the "next" of the page button. The swipe
    // that was ignored has left no entry.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"to_next"}));
}

TEST_F(BookScreenTest, PageButtonsAndSwipesTurnOnePageAtATime) {
    // One level into the second chapter with nothing left to replay: the book opens on its last
    // page and listens at once.
    At(7, 6);
    EventsBookStoryScreenController& screen = Visit();
    ASSERT_FALSE(screen.IsAnimating());
    EXPECT_EQ(screen.PagesData().OpenPageIndex, 1);
    EXPECT_TRUE(Active(screen._prevPageButton));
    EXPECT_FALSE(Active(screen._nextPageButton)) << "the last page";
    Press(screen._prevPageButton);
    // Arrives while the first turn is running and is dropped, not queued: a queued one would keep
    // the book flipping after the second Run().
    Press(screen._prevPageButton);
    Run(0.5f);
    EXPECT_TRUE(screen.IsFlipping()) << "a turn takes 0.9 s";
    Run(0.5f);
    EXPECT_FALSE(screen.IsFlipping());
    EXPECT_EQ(screen.PagesData().OpenPageIndex, 0) << "two quick presses turn one page";
    EXPECT_EQ(Page(screen).ShownState(), PageState::Finished);
    EXPECT_EQ(Caption(screen), "Back to the story");
    // Equal shares sideways and upwards do not count as a page swipe, while the 20 upwards against
    // 300 sideways of the next one do no harm.
    screen.OnSwipe(100, 100);
    EXPECT_FALSE(screen.IsFlipping()) << "a diagonal swipe";
    screen.OnSwipe(-300, 20);
    EXPECT_TRUE(screen.IsFlipping()) << "the finger moving left opens the next page";
    Run(1.0f);
    EXPECT_EQ(screen.PagesData().OpenPageIndex, 1);
    EXPECT_EQ(Caption(screen), "Play");
    screen.OnSwipe(-300, 0);
    EXPECT_FALSE(screen.IsFlipping()) << "nothing after the last page";
    // Two turns, two actions: the second press, the diagonal swipe and the swipe past the last
    // page sent nothing.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"previous", "next"}));
}

// A turn shows the pages through the curl's clips: the page coming is
// uncovered beyond the fold, the page going lies flat on the gutter's side
// with its flap folded over it and the fold's shadow on the flap. Once the
// turn ends every part lies under the book where it lay before, and the
// sheets and shadows are gone; the back key mid-turn lays them back too.
TEST_F(BookScreenTest, ATurnShowsThePagesThroughTheCurlsClipsAndLaysThemBackAfter) {
    At(7, 6);
    EventsBookStoryScreenController& screen = Visit();
    EventsBookStoryBookAnimation& curl = *screen._bookAnimation.Get();
    Engine::Transform* book = screen._bookPanel.Get();
    // Lists the book's children by place, name and visibility. A part left under another parent,
    // put back in the wrong order or still showing makes the list differ.
    const auto order = [book] {
        std::vector<std::string> names;
        for (int i = 0; i < book->childCount(); ++i) {
            const Engine::GameObject* child = book->GetChild(i)->gameObject();
            names.push_back(child->name() + (child->activeSelf() ? "" : " (hidden)"));
        }
        return names;
    };
    // Taken before the first turn, as the picture of a book at rest that each later turn has to
    // return to.
    const auto atRest = order();
    const auto parentOf = [](const Engine::Handle<Engine::RectTransform>& part) {
        return part.Get()->parent()->gameObject()->name();
    };
    // Names the sheets by the part they play in a turn, so that one set of checks serves both
    // directions.
    struct Turn {
        const char* Name;
        Engine::Handle<Engine::Button> Button;
        // The page uncovered beyond the fold, the sheet lying flat, the flap.
        Engine::Handle<Engine::RectTransform> Beneath, Flat, Flap, Shadow;
    };
    // The order of the two matters. The book opens on its last page, so it has to turn back first,
    // and that leaves a page for the second turn to go on to. The sheets swap sides between them:
    // going back lifts the left one, going on the right one.
    const Turn turns[] = {
        {"back a page", screen._prevPageButton, curl._leftNextTransform, curl._rightTransform,
         curl._leftTransform, curl._leftShadowTransform},
        {"on a page", screen._nextPageButton, curl._rightNextTransform, curl._leftTransform,
         curl._rightTransform, curl._rightShadowTransform},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.Name);
        Press(turn.Button);
        // Half of the 0.9 s a turn takes, the point at which the page stands over the gutter.
        Run(0.45f);
        ASSERT_TRUE(screen.IsFlipping());
        EXPECT_EQ(parentOf(turn.Beneath), "NextPageClip");
        EXPECT_EQ(parentOf(turn.Flat), "ClippingPlane");
        EXPECT_EQ(parentOf(turn.Flap), "ClippingPlane");
        EXPECT_EQ(turn.Flat.Get()->GetSiblingIndex(), 0) << "the flap lies over the flat sheet";
        EXPECT_EQ(parentOf(turn.Shadow), turn.Flap.Get()->gameObject()->name());
        EXPECT_TRUE(turn.Shadow.Get()->gameObject()->activeSelf());
        // Measured from the middle of the book: x = 0 is the gutter and -Height() / 2 the bottom
        // edge, where the corner lies at rest. More than 20 above that edge means the page is
        // being lifted and not just pushed across.
        const BookScreenModel::Point corner = curl.PageCorner();
        EXPECT_NEAR(corner.X, 0, 40) << "halfway, the corner is over the gutter";
        EXPECT_GT(corner.Y, -curl.Height() / 2 + 20) << "and has risen";
        // Brings the turn to about 1.05 s, past its end.
        Run(0.6f);
        ASSERT_FALSE(screen.IsFlipping());
        EXPECT_EQ(order(), atRest);
        // The list of names says nothing about positions, so a coordinate spoilt by the curl's
        // arithmetic needs this check of its own.
        EXPECT_FALSE(std::isnan(turn.Beneath.Get()->anchoredPosition().x));
    }
    EXPECT_EQ(screen._animatedPageContent.Get()->transform()->parent(), curl._leftTransform.Get())
        << "the turning page's content stays on its sheet";
    // After the two turns the book is on its last page again, so there is a previous page to start
    // towards.
    Press(screen._prevPageButton);
    Run(0.3f);
    ASSERT_TRUE(screen.IsFlipping());
    screen.OnBackButton();
    EXPECT_FALSE(curl.IsDragging());
    EXPECT_EQ(order(), atRest) << "a turn stopped by back leaves no sheet behind";
}

TEST_F(BookScreenTest, BackDuringAReplayStopsItAndNoReplayFollows) {
    // Levels 1, 2 and 3 are won but not yet shown, so the replay is long enough to be interrupted.
    At(4, 0);
    EventsBookStoryScreenController& screen = Visit();
    ASSERT_TRUE(screen.IsAnimating());
    Press(screen._backButton);
    EXPECT_FALSE(screen.IsAnimating()) << "stopped at once";
    EXPECT_EQ(Actions(), (std::vector<std::string>{"back"}));
    // The stopped replay had stored its last level when it started, so this visit has nothing to
    // show and pieces 1 to 3 are not replayed.
    EXPECT_FALSE(Visit().IsAnimating());
}

TEST_F(BookScreenTest, ACompletedBookOpensFinishedWithoutItsMainButton) {
    Event(9101).Progress().SetNewState(BookStoryEventState::Completed);
    // The last awarded index is as high as the current level, which rules out a replay; what the
    // screen shows then comes from the completed state.
    At(11, 11);
    EventsBookStoryScreenController& screen = Visit();
    EXPECT_FALSE(screen.IsAnimating());
    EXPECT_EQ(screen.PagesData().OpenPageIndex, 0);
    EXPECT_EQ(Page(screen).ShownState(), PageState::Finished);
    EXPECT_EQ(screen.MainState(), Main::Finished);
    EXPECT_FALSE(Active(screen._mainButton));
}

TEST_F(BookScreenTest, ABookOfNoWidthTurnsNothing) {
    At(7, 6);
    EventsBookStoryScreenController& screen = Visit();
    Engine::RectTransform* book = screen._bookPanel.Get();
    // Takes away the width alone and keeps the height. The curl has no page to fold then, and the
    // press has to go through without one.
    book->SetSizeDelta({0, book->sizeDelta().y});
    Press(screen._prevPageButton);
    EXPECT_FALSE(screen.IsFlipping());
    // Two frames, far less than the 0.9 s of a turn, yet the page has changed.
    Run(0.1f);
    EXPECT_EQ(screen.PagesData().OpenPageIndex, 0) << "the page changes without a turn";
}

// The first visit's hand comes onto the main button, taps it three times
// (down and right, then back), fades out, waits 3 s and starts over, until
// a button stops it.
TEST_F(BookScreenTest, TheTutorialHandTapsTheMainButtonThreeTimesOverAndOverUntilAPress) {
    At(0, -1);
    EventsBookStoryScreenController& screen = Visit();
    auto* hand = screen._tutorialHand.Get()->GetComponent<EventsBookStoryTutorialHand>();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->IsAnimating());
    Engine::RectTransform* rt = hand->_rectTransform.Get();
    const Engine::Vector2 tap = hand->TapPosition();
    const auto alpha = [hand] { return hand->_image.Get()->color().a; };
    // A full press moves the hand 20 to the right and 12 down from the tap position, and this is
    // the share of it reached: 0 on the button, 1 fully pressed away. At x + 10 the share is 0.5,
    // and y should be 6 lower.
    const auto pressedShare = [rt, tap] { return (rt->anchoredPosition().x - tap.x) / 20; };
    // Still arriving: the hand is partly transparent and off the button. After the next 0.2 s, at
    // about 0.35 s, it has settled.
    Run(0.15f);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1);
    EXPECT_GT(pressedShare(), 0) << "coming from down right";
    Run(0.2f);
    EXPECT_NEAR(pressedShare(), 0, 0.05f) << "on the button";
    EXPECT_NEAR(alpha(), 1, 1e-3f);
    // About 0.85 s after the start, in the middle of the first tap.
    Run(0.5f);
    EXPECT_GT(pressedShare(), 0.2f) << "the first tap";
    // The vertical offset has to follow from the horizontal one, which shows that the hand moves
    // along a straight line and not on each axis by itself.
    EXPECT_NEAR(rt->anchoredPosition().y - tap.y, -12 * pressedShare(), 0.05f);
    // Lands near 5.9 s, in the pause after the third tap; the 3.2 s that follow outlast that pause
    // and reach the next round.
    Run(5.0f);
    EXPECT_NEAR(alpha(), 0, 1e-3f) << "faded out after the third tap, waiting";
    Run(3.2f);
    EXPECT_GT(alpha(), 0) << "over again";
    Press(screen._mainButton);
    EXPECT_FALSE(hand->IsAnimating());
    EXPECT_FALSE(screen._tutorialHand.Get()->activeSelf());
}

// A rotation moves the main button: the running hand starts over on its new
// place, without delay, one frame later.
TEST_F(BookScreenTest, ARotationStartsTheRunningHandAgainOnTheButtonsNewPlaceAFrameLater) {
    At(0, -1);
    EventsBookStoryScreenController& screen = Visit();
    auto* hand = screen._tutorialHand.Get()->GetComponent<EventsBookStoryTutorialHand>();
    ASSERT_TRUE(hand && hand->IsAnimating());
    // By now the hand has arrived and is fully opaque, so the low alpha checked after the rotation
    // can only come from a fresh start.
    Run(1.0f);
    const Engine::Vector2 before = hand->TapPosition();
    // The event comes before the button is moved. A hand that read the position inside the event
    // would take the old place, hence the frame of waiting.
    windows->OrientationChanged().Invoke(VaneUI::VaneScreenOrientation::Landscape);
    Engine::RectTransform* button = screen._mainButton.Get()->gameObject()->rectTransform();
    button->SetAnchoredPosition(button->anchoredPosition() + Engine::Vector2(40, 0));
    EXPECT_EQ(hand->TapPosition(), before) << "not in the same frame";
    engine.Step(0.01f);
    ASSERT_TRUE(hand->IsAnimating());
    EXPECT_LT(hand->_image.Get()->color().a, 0.1f) << "from its start, without the delay";
    Engine::RectTransform* rt = hand->_rectTransform.Get();
    // Puts the hand itself on the button to have the engine translate the button's place into the
    // hand's own anchored coordinates, the ones TapPosition() is given in.
    rt->SetPosition(button->position());
    EXPECT_NEAR(hand->TapPosition().x, rt->anchoredPosition().x, 0.01f) << "on the button's new place";
    EXPECT_NEAR(hand->TapPosition().y, rt->anchoredPosition().y, 0.01f);
    // Makes sure that the button's move reached the tap position at all; without it an unchanged
    // place could pass the checks above.
    EXPECT_GT(std::abs(hand->TapPosition().x - before.x), 1.0f);
}

// The first visit opens the tutorial over the screen before anything
// listens; once it closes and the screen is subscribed again the buttons
// listen and no second tutorial comes, also on a later visit.
TEST_F(BookScreenTest, TheFirstVisitOpensTheTutorialBeforeTheButtonsListen) {
    // Takes back what the fixture's constructor set, so that this visit is a first one. At(2, 1)
    // leaves no replay that could get in between.
    controller->SavedData().Common().SetIsTutorialPopUpShown(false);
    At(2, 1);
    windows->Tutorials.clear();
    EventsBookStoryScreenController& screen = Visit();
    ASSERT_EQ(windows->Tutorials.size(), 1U);
    // Set when the tutorial opens, not when it is closed.
    EXPECT_TRUE(controller->SavedData().Common().IsTutorialPopUpShown());
    analytics->Clear();
    // Press() raises the click whether or not something covers the button, so the empty action
    // list shows that no listener was attached.
    Press(screen._mainButton);
    EXPECT_TRUE(Actions().empty()) << "covered by the tutorial, the screen does not listen yet";
    // Closing the popup gives the screen back, as the windows do.
    windows->_open.pop_back();
    // Lets go of the Subscribe() made in Visit() before the second one. The frame after it is
    // needed because the buttons are attached in the step that runs then.
    screen.Unsubscribe();
    screen.Subscribe();
    engine.Step(0.01f);
    EXPECT_EQ(windows->Tutorials.size(), 1U);
    Press(screen._nextPageButton);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"next"}));
    Visit();
    EXPECT_EQ(windows->Tutorials.size(), 1U) << "once";
}

// The level in progress has a ring round its marker filled by its
// progress: none below 0.05, held short of full at 0.975 until it is won.
TEST_F(BookScreenTest, TheLevelInProgressHasARingFilledByItsProgress) {
    struct Case {
        float Progress;
        std::optional<float> Ring;
    };
    // The four cases lie on both sides of the limits: 0.04 is under 0.05 and shows no ring, 0.5 is
    // passed through, 0.99 is cut to 0.975, and 1.0, a level won, is shown full.
    for (const Case& c :
         {Case{0.04f, std::nullopt}, Case{0.5f, 0.5f}, Case{0.99f, 0.975f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(c.Progress);
        At(2, 1);
        // Comes after At(), which each round sets the level anew, so that the value belongs to the
        // level the screen will show.
        Event(9101).Progress().SetCurrentLevelProgress(c.Progress);
        EventsBookStoryScreenController& screen = Visit();
        std::vector<float> shown;
        // Goes through all rings and not just the expected one, so a second ring left showing
        // round another marker fails the count.
        for (const auto& ring : Page(screen)._markerRings) {
            if (ring.Get()->gameObject()->activeSelf()) {
                shown.push_back(ring.Get()->fillAmount());
            }
        }
        ASSERT_EQ(shown.size(), c.Ring ? 1U : 0U) << "one ring, round the level in progress";
        if (c.Ring) {
            EXPECT_NEAR(shown[0], *c.Ring, 1e-4f);
        }
    }
}

// The info button opens the tutorial over the screen, whatever the first
// visit's flag says, and leaves that flag as it was.
TEST_F(BookScreenTest, TheInfoButtonOpensTheTutorialAndLeavesTheFirstVisitsFlag) {
    At(2, 1);
    EventsBookStoryScreenController& screen = Visit();
    // Already true from the fixture's constructor, so the tutorial recorded below is due to the
    // button and not to a first visit.
    const bool shownBefore = controller->SavedData().Common().IsTutorialPopUpShown();
    windows->Tutorials.clear();
    Press(screen._infoButton);
    ASSERT_EQ(windows->Tutorials.size(), 1U);
    EXPECT_EQ(windows->Tutorials[0].PagesTemplates.size(), 3U) << "the book's own pages";
    EXPECT_EQ(windows->Tutorials[0].StartIndex, 0);
    EXPECT_EQ(controller->SavedData().Common().IsTutorialPopUpShown(), shownBefore);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"tutorial"}));
}

// Gives one kind of device whatever number it is asked about, so the layout in a test does not
// depend on the size of the engine's window.
struct FixedKind final : Utils::IDeviceTypeDetector {
    explicit FixedKind(bool tablet) : Tablet(tablet) {}
    Utils::TypeOfMobileDevice GetDeviceType(float) override {
        return Tablet ? Utils::TypeOfMobileDevice::Tablet : Utils::TypeOfMobileDevice::Phone;
    }
    bool Tablet;
};

// A page button dips 20 towards the book when pressed on a phone (not on a
// tablet); after the turn the buttons the new page wants slide in and the
// others out, 147 to their side on a phone, 20 with a fade on a tablet.
TEST_F(BookScreenTest, PageButtonsDipWhenPressedAndSlideInAndOutAfterATurn) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // Put in place before Visit(), so that the screen made in this round meets the chosen kind
        // from its opening on.
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<FixedKind>(tablet));
        At(7, 6);
        EventsBookStoryScreenController& screen = Visit();
        Engine::RectTransform* previous = screen._prevPageButton->gameObject()->rectTransform();
        Engine::RectTransform* next = screen._nextPageButton->gameObject()->rectTransform();
        // Read before any press, while both buttons rest; all later positions are compared with
        // these two.
        const float prevRest = previous->anchoredPosition().x, nextRest = next->anchoredPosition().x;
        ASSERT_TRUE(Active(screen._prevPageButton));
        ASSERT_FALSE(Active(screen._nextPageButton));
        Press(screen._prevPageButton);
        Run(0.2f);
        if (tablet) {
            EXPECT_FLOAT_EQ(previous->anchoredPosition().x, prevRest) << "no dip on a tablet";
        } else {
            // The dip goes 20 deep; asking for more than 10 leaves room for where in the movement
            // the 0.2 s happen to fall.
            EXPECT_GT(previous->anchoredPosition().x, prevRest + 10) << "towards the book";
        }
        // Goes on by single frames to stop right at the end of the turn. A fixed Run() could
        // overshoot into the slide that follows and miss the moment of rest.
        while (screen.IsFlipping()) {
            engine.Step(0.05f);
        }
        EXPECT_NEAR(previous->anchoredPosition().x, prevRest, 0.01f) << "back at rest";
        // Into the middle of the slide: the button that leaves and the one that comes are both
        // visible now.
        Run(0.1f);
        const float side = tablet ? 20 : 147;
        EXPECT_TRUE(Active(screen._prevPageButton)) << "leaving the first page's screen";
        // With the next line this brackets the way out: on a phone between 157 and 1 left of its
        // rest, on a tablet between 30 and 1.
        EXPECT_LT(previous->anchoredPosition().x, prevRest - 1);
        EXPECT_GT(previous->anchoredPosition().x, prevRest - side - 10);
        EXPECT_TRUE(Active(screen._nextPageButton)) << "coming";
        EXPECT_GT(next->anchoredPosition().x, nextRest + 1) << "from the right";
        const float nextAlpha =
            screen._nextPageButton->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha();
        // One comparison for both kinds: below 1 on the tablet, and not below 1 on the phone,
        // where the button slides in without fading.
        EXPECT_EQ(nextAlpha < 1, tablet) << "a fade on a tablet only";
        Run(0.4f);
        EXPECT_FALSE(Active(screen._prevPageButton));
        EXPECT_TRUE(Active(screen._nextPageButton));
        EXPECT_NEAR(next->anchoredPosition().x, nextRest, 0.01f);
        // The button is hidden at its resting place and not where the slide ended; otherwise its
        // next way in would begin from a shifted position.
        EXPECT_NEAR(previous->anchoredPosition().x, prevRest, 0.01f) << "put back for its next coming";
        EXPECT_EQ(screen._nextPageButton->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
        // The second round starts from a controller of its own, so nothing of the first round's
        // turn carries over.
        controller.reset();
        StartInstalled({Entry(9101)});
        Event(9101).Packages().TryAddLocalizationSettings(PackageType::Resources);
    }
}

// After a replay opens pieces the flare sweeps the picture from -407 into
// its middle in 0.5 s, drawn just above the last piece opened, then goes
// out: after a piece of a chapter still in progress, and alongside the
// picture shrinking at a chapter's end.
TEST_F(BookScreenTest, AReplaySweepsTheFlareOverTheLastPieceOpened) {
    // LastOpened is the index of a piece, one less than the level that opens it: level 1 opens
    // piece 0, level 5 piece 4.
    struct Case {
        const char* Name;
        std::int32_t Level, LastAwarded;
        std::size_t LastOpened;
    };
    for (const Case c : {Case{"one piece", 2, 0, 0}, Case{"a chapter's end", 6, 4, 4}}) {
        SCOPED_TRACE(c.Name);
        At(c.Level, c.LastAwarded);
        EventsBookStoryScreenController& screen = Visit();
        Engine::GameObject* clip = Page(screen)._flareClip.Get();
        Engine::RectTransform* flare = Page(screen)._flare.Get();
        std::vector<float> sweep;
        // Samples the flare once a frame for the whole replay, since it is visible for just a part
        // of it and the moment differs between the two cases.
        while (screen.IsAnimating()) {
            engine.Step(0.05f);
            if (clip->activeSelf()) {
                // Checked on the first frame of the sweep alone: by then the piece has to be open
                // and the flare to stand directly after it among the siblings, which draws it
                // above that piece and below the following ones.
                if (sweep.empty()) {
                    EXPECT_FALSE(Page(screen)._pieces[c.LastOpened].Get()->activeSelf())
                        << "the piece opened first";
                    EXPECT_EQ(clip->transform()->GetSiblingIndex(),
                              Page(screen)._pieces[c.LastOpened].Get()->transform()->GetSiblingIndex() + 1);
                }
                sweep.push_back(flare->anchoredPosition().x);
            }
        }
        // 0.5 s in steps of 0.05 s are about ten samples; five leave a margin for frames at both
        // ends.
        ASSERT_GE(sweep.size(), 5U) << "about 0.5 s of sweep";
        // The first sample is taken a frame into the movement, so it lies somewhat right of the
        // -407 start; in the same way the last one may fall short of the middle.
        EXPECT_LT(sweep.front(), -300);
        EXPECT_TRUE(std::is_sorted(sweep.begin(), sweep.end())) << "left to right";
        EXPECT_GT(sweep.back(), -60);
        Run(0.1f);
        EXPECT_FALSE(clip->activeSelf()) << "gone out";
    }
}

// Drags over a finished page's story, as the engine hands them to the area
// over it: one that starts upwards scrolls a story longer than its view and
// turns nothing, even when it goes on sideways; one that starts sideways
// leaves the story and turns the page.
TEST_F(BookScreenTest, AVerticalDragOverALongStoryScrollsItAndASidewaysOneTurnsThePage) {
    At(7, 6);
    EventsBookStoryScreenController& screen = Visit();
    std::string story;
    for (int i = 0; i < 40; ++i) {
        story += "The ship came home through the fog. ";
    }
    // Both chapters get the long text before the turn, so the finished page is laid out with it
    // when it comes.
    Page(screen).SetTexts({{story, story}});
    Press(screen._prevPageButton);
    Run(1.5f);
    ASSERT_EQ(Page(screen).ShownState(), PageState::Finished);
    // Scroll positions run from 1 at the top of the story down to 0 at its end.
    EXPECT_FLOAT_EQ(Page(screen).GetScrollPosition(), 1) << "from its top";
    EventsBookStoryScrollArea& area = *Page(screen)._storyArea.Get();
    // Plays one drag as the engine would: press, begin, five moves, end. The first move alone sets
    // the direction the area decides by and the other four may differ, so {0, 30} then {-90, 0} is
    // 30 up followed by 360 to the left.
    const auto drag = [&area](Engine::Vector2 first, Engine::Vector2 then) {
        Engine::PointerEventData e;
        e.position = {360, 300};
        e.pressPosition = e.position;
        area.OnInitializePotentialDrag(e);
        area.OnBeginDrag(e);
        for (int i = 0; i < 5; ++i) {
            const Engine::Vector2 step = i == 0 ? first : then;
            // The delta and the position change together, so an area reading either of them sees
            // the same movement.
            e.delta = step;
            e.position = {e.position.x + step.x, e.position.y + step.y};
            area.OnDrag(e);
        }
        area.OnEndDrag(e);
    };
    drag({0, 30}, {0, 30});
    EXPECT_LT(Page(screen).GetScrollPosition(), 0.99f) << "the finger pushed the story up";
    EXPECT_FALSE(screen.IsFlipping()) << "a scroll turns nothing";
    // The 360 to the left are more than the 300 of the drag that turns the page below, so distance
    // is not what holds this one back; its upward beginning is.
    drag({0, 30}, {-90, 0});
    EXPECT_FALSE(screen.IsFlipping()) << "a drag that began as a scroll stays one";
    drag({-60, 4}, {-60, 4});
    EXPECT_TRUE(screen.IsFlipping()) << "the finger moving left opens the next page";
}

// A book with an avatar prize: its first visit announces the avatar, whose
// button brings the badge under the safe area; later visits show the badge
// at once, and pressing it announces the prize again (without the flight).
// A completed book shows no badge.
TEST_F(BookScreenTest, AnAvatarPrizeIsAnnouncedOnceAndItsBadgeStaysOnTheScreen) {
    // Gives the badge a template name that the avatar settings below can refer to.
    Engine::TemplateRegistry::Register<Core::CommonAvatarBadge>(
        "Test/AvatarBadge", [](Engine::Transform* parent) {
            return Core::CommonLockedAvatarPopupTemplates::BuildBadge(parent)->gameObject();
        });
    auto settings = std::make_shared<Core::Settings::EventCoreSettingsAvatarsScriptable>();
    settings->_badgeTemplate = "Test/AvatarBadge";
    avatars.Initialize(&avatarsController, settings);
    // Changes one key in the fixture's own JSON, so the paths the constructor wrote there stay in
    // it.
    nlohmann::json data = nlohmann::json::parse(assets.Files["EventsBookStoryData"]);
    data["HasAvatarSupport"] = true;
    assets.Files["EventsBookStoryData"] = data.dump();
    Config entry = Entry(9101);
    entry.Avatars = {{77, 1}};
    // The controller from the constructor was started without the prize. The settings, the changed
    // asset and the entry's avatar are all in place before the new one starts.
    controller.reset();
    StartInstalled({entry});
    Event(9101).Packages().TryAddLocalizationSettings(PackageType::Resources);
    ASSERT_TRUE(Event(9101).IsAvatars());
    At(2, 1);

    EventsBookStoryScreenController& first = Visit();
    ASSERT_EQ(windows->AvatarPromotions.size(), 1U) << "the first visit announces the prize";
    // A reference into the recorded list, which grows with the next announcement, so it is read to
    // its end before that.
    const auto& promotion = windows->AvatarPromotions[0];
    EXPECT_EQ(promotion.AvatarId, 77U);
    EXPECT_TRUE(promotion.WithBadgeAnimation);
    Core::CommonAvatarBadge* badge = first.AvatarBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(promotion.AvatarBadge.Get(), badge) << "the avatar flies into the screen's badge";
    EXPECT_EQ(badge->transform()->parent(), first._safeArea.Get());
    EXPECT_EQ(badge->gameObject()->rectTransform()->anchoredPosition(), Engine::Vector2(0, -50));
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "not before the announcement's button";
    // Stands in for the player pressing the announcement's button; until then the badge exists on
    // the screen but is hidden.
    promotion.OnButtonClick();
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_TRUE(Event(9101).Progress().Data().IsAvatarPromotionPopupShown());

    EventsBookStoryScreenController& again = Visit();
    EXPECT_EQ(windows->AvatarPromotions.size(), 1U) << "announced once";
    ASSERT_NE(again.AvatarBadge(), nullptr);
    EXPECT_TRUE(again.AvatarBadge()->gameObject()->activeSelf()) << "shown at once";
    analytics->Clear();
    again.OnAvatarBadgeClick();
    Run(0.6f);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"avatar"}));
    ASSERT_EQ(windows->AvatarPromotions.size(), 2U) << "the badge announces the prize again";
    EXPECT_FALSE(windows->AvatarPromotions[1].WithBadgeAnimation);

    // Comes after the visits that show the badge, so its absence below is due to the state and not
    // to a book without a prize.
    Event(9101).SetState(BookStoryEventState::Completed, false);
    EventsBookStoryScreenController& completed = Visit();
    EXPECT_EQ(completed.AvatarBadge(), nullptr) << "a completed book has no badge";
}

// The framework's sorting pair: a non-negative order overrides the window
// canvas's, a negative one turns the override off, no flag leaves it be.
TEST_F(BookScreenTest, TheWindowCanvasTakesTheFrameworksSortingOverride) {
    struct Case {
        std::pair<bool, int> Sorting;
        bool Override;
        int Order;
    };
    // The order 9 without the flag is there to show that the number alone does nothing: the canvas
    // keeps 0.
    for (const Case& c : {Case{{true, 7}, true, 7}, Case{{true, -1}, false, 0}, Case{{false, 9}, false, 0}}) {
        SCOPED_TRACE(c.Sorting.second);
        const auto* canvas = Visit(c.Sorting).GetComponent<Engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->overrideSorting(), c.Override);
        EXPECT_EQ(canvas->sortingOrder(), c.Order);
    }
}

// A story taller than its view fades out at its foot until it is scrolled
// to its end; a story that fits shows no fade.
TEST_F(BookScreenTest, ALongStoryFadesAtItsFootUntilScrolledToItsEnd) {
    At(7, 6);
    EventsBookStoryScreenController& screen = Visit();
    std::string story;
    for (int i = 0; i < 40; ++i) {
        story += "The ship came home through the fog. ";
    }
    // Long text for the first page, one word for the second; the previous button then leads to the
    // long one.
    Page(screen).SetTexts({{story, "Home."}});
    Press(screen._prevPageButton);
    Run(1.5f);
    ASSERT_EQ(Page(screen).ShownState(), PageState::Finished);
    // Walks down by object names, so renaming Main, Story or Fade in the page's template breaks
    // this test.
    Engine::Transform* fade = Page(screen).transform()->Find("Main")->Find("Story")->Find("Fade");
    ASSERT_NE(fade, nullptr);
    const auto alpha = [fade] { return fade->gameObject()->GetComponent<Engine::Image>()->color().a; };
    EXPECT_EQ(alpha(), 1) << "more story below";
    // The fade is checked a frame after each scroll. Halfway it still has full alpha: it does not
    // thin out on the way, it goes at the end.
    Page(screen).SetScrollPosition(0.5f);
    engine.Step(0.05f);
    EXPECT_EQ(alpha(), 1);
    Page(screen).SetScrollPosition(0);
    engine.Step(0.05f);
    EXPECT_EQ(alpha(), 0) << "at its end";
    Page(screen).SetScrollPosition(1);
    engine.Step(0.05f);
    EXPECT_EQ(alpha(), 1) << "back at its top";
    // Turns away and back with the long story first. The short texts are then given to the page
    // lying open and reach the check after one more turn away and back.
    Press(screen._nextPageButton);
    Run(1.5f);
    Press(screen._prevPageButton);
    Run(1.5f);
    Page(screen).SetTexts({{"Home.", "Home."}});
    Press(screen._nextPageButton);
    Run(1.5f);
    Press(screen._prevPageButton);
    Run(1.5f);
    ASSERT_EQ(Page(screen).ShownState(), PageState::Finished);
    EXPECT_EQ(alpha(), 0) << "a story that fits has nothing below";
}

// The main button wears the book theme's colour of its state and fades to a
// new one in 0.3 s: dimmed while a replay runs, darker while pressed. A
// theme without those colours leaves the button as its template drew it.
TEST_F(BookScreenTest, TheMainButtonCrossFadesToItsBooksColourOfEachState) {
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // The values read red, green, blue, alpha: red for the button at rest, blue pressed, green
    // disabled. Three pure colours let a single channel tell which state is being faded in.
    SetThemes({{"um_event_bookstory_screen_button", "#FF0000FF"},
               {"um_event_bookstory_screen_button_pressed", "#0000FFFF"},
               {"um_event_bookstory_screen_button_disabled", "#00FF00FF"}});
    // The themes must be taken into the event before the screen opens; ASSERT stops here, as
    // without them the colours below mean nothing.
    ASSERT_TRUE(Event(9101).Packages().TryAddThemesSettings(PackageType::Resources));
    At(2, 0);
    EventsBookStoryScreenController& screen = Visit();
    ASSERT_TRUE(screen.IsAnimating()) << "a replay, which holds the button";
    const Engine::Image* fill = screen._mainButton->gameObject()->GetComponent<Engine::Image>();
    // Half of the 0.3 s fade, where red is still going and green already coming. The next 0.2 s
    // carry it past its end, so the exact colour can be compared.
    Run(0.15f);
    EXPECT_GT(fill->color().r, 0.1f) << "half way from the normal colour";
    EXPECT_GT(fill->color().g, 0.1f) << "to the disabled one";
    Run(0.2f);
    EXPECT_EQ(fill->color(), green);
    // Waits for the replay's actual end instead of a guessed time, as the fade back begins from
    // there.
    while (screen.IsAnimating()) {
        engine.Step(0.05f);
    }
    Run(0.35f);
    EXPECT_EQ(fill->color(), red) << "listening again";

    Engine::PointerEventData pointer;
    ASSERT_TRUE(screen._mainButton.Get()->IsInteractable());
    // The pointer enters before it goes down, and further below is lifted before it leaves, the
    // order a real touch has.
    screen._mainButton.Get()->OnPointerEnter(pointer);
    screen._mainButton.Get()->OnPointerDown(pointer);
    Run(0.15f);
    EXPECT_GT(fill->color().b, 0.1f);
    EXPECT_LT(fill->color().b, 0.9f);
    Run(0.2f);
    EXPECT_EQ(fill->color(), blue);
    // Both events are needed to get back to the plain colour: lifting ends the press, leaving ends
    // the hover.
    screen._mainButton.Get()->OnPointerUp(pointer);
    screen._mainButton.Get()->OnPointerExit(pointer);
    Run(0.35f);
    EXPECT_EQ(fill->color(), red);
}

TEST_F(BookScreenTest, AThemeWithoutTheMainButtonsColoursLeavesItsOwn) {
    // The theme itself loads, with a colour for another part of the book, so the case is a theme
    // lacking the button's keys and not a missing theme.
    SetThemes({{"um_event_bookstory_banner_bg", "#6B3F8EFF"}});
    ASSERT_TRUE(Event(9101).Packages().TryAddThemesSettings(PackageType::Resources));
    At(0, -1);
    EventsBookStoryScreenController& screen = Visit();
    const Engine::Image* fill = screen._mainButton->gameObject()->GetComponent<Engine::Image>();
    // Taken from the button as it stands after the visit, so the test does not depend on which
    // colour the template uses.
    const Engine::Color drawn = fill->color();
    Engine::PointerEventData pointer;
    screen._mainButton.Get()->OnPointerDown(pointer);
    // Longer than the 0.3 s a fade takes, so a change of colour, were there one, would be
    // complete.
    Run(0.4f);
    EXPECT_EQ(fill->color(), drawn);
}

// A finished page's story in a right-to-left language: a paragraph that
// wraps is cut again so that its lines read top to bottom, the paragraphs
// keeping their order; one-line paragraphs stay as written.
TEST_F(BookScreenTest, ARightToLeftStoryCutsItsWrappedLinesAgainKeepingItsParagraphs) {
    // Uses a page content by itself on a small canvas, without the screen and its book, so that
    // the width of the text is in the test's hands.
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->rectTransform()->SetSizeDelta({400, 400});
    auto* page =
        Engine::GameObject::Create("Page", canvas->transform())->AddComponent<EventsBookStoryPageContent>();
    Engine::GameObject* story = Engine::GameObject::Create("Story", page->transform());
    // 120 wide at font size 15 is too narrow for the long sentence, which has to wrap, while the
    // one-word paragraphs fit on a line.
    story->rectTransform()->SetSizeDelta({120, 200});
    auto* text = story->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Arabic());
    text->SetFontSize(15);
    text->SetEnableWordWrapping(true);
    // Set by hand because no template built this page.
    page->_storyText = text;
    const std::string longer = "أضاء نور عبر الخليج وراح المركب يعود إلى الميناء في الليل";
    struct Case {
        const char* Name;
        std::string Story;
        bool RightToLeft;
        std::string Shown; // empty: cut again, unlike the story
    };
    for (const Case& c : std::vector<Case>{
             {"left to right, as written", "One.\n\nTwo.", false, "One.\n\nTwo."},
             {"one-line paragraphs keep their order", "قصة\n\nنور", true, "قصة\n\nنور"},
             {"a wrapped paragraph is cut again", longer, true, ""},
         }) {
        SCOPED_TRACE(c.Name);
        // The texts and their direction are handed over first; SetData() then shows the finished
        // page with them.
        page->SetTexts({{c.Story}, c.RightToLeft});
        page->SetData(EventsBookStoryPageData{0, EventsBookStoryPageState::Finished, "chapter_1", {}}, 1, 0,
                      0);
        if (c.Shown.empty()) {
            // Where the lines break depends on the font, so the test does not fix the result. The
            // sentence has no line break of its own, so one found in the text was put there by the
            // cutting.
            EXPECT_NE(text->text(), c.Story);
            EXPECT_NE(text->text().find('\n'), std::string::npos) << "its lines, each ending in a break";
        } else {
            EXPECT_EQ(text->text(), c.Shown);
        }
    }
    // This canvas is not in the slots list, so the fixture's destructor does not know it;
    // destroying it takes the page and the text along.
    Engine::Object::DestroyImmediate(canvas);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
