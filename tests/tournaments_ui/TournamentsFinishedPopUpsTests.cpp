// The finished tournament's popups on the game's windows manager: the
// medals and avatars pagers with their analytics, avatar choice and close
// action, the next-time popup, and the content box's measures.

#include "TournamentsPopUpsFixture.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAwardsController.h"
#include "tournaments/ui/popups/TournamentsFinishedPopUps.h"
#include "tournaments/ui/popups/TournamentsPopUpTemplates.h"
#include "tournaments/ui/screens/TournamentsScreenTemplates.h"
#include "tournaments/ui/screens/TournamentsTutorialPopUpVc.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Opens the finished tournament's popups through the fixture's windows, presses their buttons or
// the back key, and checks pages, analytics, callbacks and pictures. The layout test stands apart
// and calls FinishedPopUpLayout::For directly. In the rest, an opening or a press is followed by
// Settle before its result is read, and callbacks write into the fixture's counters and lists.
// FinishedPopUpPictures adds controllers that hold picture requests until the test ends them, so a
// picture can arrive before or after its popup is gone.
TEST(FinishedPopUpLayout, ContentBoxPerPopupPagesAndLines) {
    struct Case {
        const char* Name;
        bool Avatars;
        float RootWidth;
        float Buttons;
        bool Paginator;
        int TitleLines;
        int DescriptionLines;
        // The numbers are width, height, description, paginator and scroll view top. Width is the
        // root's less 32, kept between 288 and 327: 330 gives 298, 300 gives 288, 375 gives 327.
        // Dots add 28 to the height and each line after the first adds 20, so three medals with a
        // three-line description take 430 + 28 + 40 = 498. A second title line also moves the
        // scroll view top from -60 to -80.
        FinishedPopUpLayout Want;
    };
    const Case cases[] = {
        {"one medal", false, 375, 64, false, 1, 1, {327, 430, 56 + 64, 98, -60}},
        {"three medals", false, 375, 64, true, 1, 1, {327, 458, 84 + 64, 98, -60}},
        {"a two-line title", false, 375, 64, false, 2, 1, {327, 450, 56 + 64, 98, -80}},
        {"a three-line description", false, 375, 64, true, 1, 3, {327, 498, 84 + 64, 98, -60}},
        {"one avatar", true, 375, 110, false, 1, 1, {327, 454, 48 + 110, 150, -60}},
        {"two avatars", true, 375, 110, true, 1, 1, {327, 482, 84 + 110, 150, -60}},
        {"300 wide keeps the least width", false, 300, 64, false, 1, 1, {288, 430, 56 + 64, 98, -60}},
        {"330 wide takes what is left", false, 330, 64, false, 1, 1, {298, 430, 56 + 64, 98, -60}},
        {"400 wide keeps its width", false, 400, 64, false, 1, 1, {327, 430, 56 + 64, 98, -60}},
        {"no lines count as one", false, 375, 64, false, 0, 0, {327, 430, 56 + 64, 98, -60}},
    };
    for (const Case& c : cases) {
        const FinishedPopUpLayout got = FinishedPopUpLayout::For(
            c.Avatars, c.RootWidth, c.Buttons, c.Paginator, c.TitleLines, c.DescriptionLines);
        EXPECT_FLOAT_EQ(got.Width, c.Want.Width) << c.Name;
        EXPECT_FLOAT_EQ(got.Height, c.Want.Height) << c.Name;
        EXPECT_FLOAT_EQ(got.DescriptionY, c.Want.DescriptionY) << c.Name;
        EXPECT_FLOAT_EQ(got.PaginatorY, c.Want.PaginatorY) << c.Name;
        EXPECT_FLOAT_EQ(got.ScrollViewTop, c.Want.ScrollViewTop) << c.Name;
    }
}

// The finished tournament's popups over the fixture's windows.
class FinishedPopUps : public PopUpsFixture {
protected:
    // A negative order means no sorting override; zero or more turns the override on with that
    // order. Returns the popup on top after the opening settles, so callers check it for null
    // before using it.
    TournamentsFinishedWithMedals* OpenMedals(std::vector<std::uint32_t> medals, int sortingOrder = -1) {
        TournamentMedalsPopUpSettings settings;
        settings.OverrideSorting = sortingOrder >= 0;
        settings.SortingOrder = sortingOrder;
        settings.Tournament = Event.get();
        settings.Placement = "main_menu";
        // One page template per medal. The count must be read here, because the next line moves
        // the medals away.
        settings.Pages.assign(medals.size(), TournamentsPopUpTemplates::AwardPage);
        settings.Medals = std::move(medals);
        settings.OnClose = [this] { ++Closes; };
        Windows.OpenMedalsPopUp(settings);
        Settle();
        return Top<TournamentsFinishedWithMedals>();
    }
    // Works like OpenMedals but leaves the placement and the sorting at their defaults, and
    // records each avatar id the popup asks to apply.
    TournamentsFinishedWithAvatars* OpenAvatars(std::vector<std::uint32_t> avatars) {
        TournamentAvatarsPopUpSettings settings;
        settings.Tournament = Event.get();
        // Sized before the avatars are moved into the settings, as the page count comes from them.
        settings.Pages.assign(avatars.size(), TournamentsPopUpTemplates::AwardPageAvatar);
        settings.Avatars = std::move(avatars);
        settings.OnAvatarApply = [this](std::uint32_t id) { Applied.push_back(id); };
        settings.OnClose = [this] { ++Closes; };
        Windows.OpenAvatarsPopUp(settings);
        Settle();
        return Top<TournamentsFinishedWithAvatars>();
    }

    // Grows over all openings in a test, so a test that opens several popups must reset it or
    // count on the sum.
    int Closes = 0;
    // Ids in the order they were applied; an avatar put off for later adds nothing.
    std::vector<std::uint32_t> Applied;
};

TEST_F(FinishedPopUps, OneMedalHasNoDotsAndItsButtonCollectsAndCloses) {
    TournamentsFinishedWithMedals* popup = OpenMedals({7});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Screens(), std::vector<std::string>{"tr_event_reward main_menu"});
    EXPECT_FALSE(popup->_paginatorRt.Get()->gameObject()->activeSelf());
    // A single page is also the last one, so the button already shows its ok text.
    EXPECT_TRUE(popup->_activeButtonOkText.Get()->activeSelf());
    // The same 430 as the one-medal row of the layout table.
    EXPECT_FLOAT_EQ(popup->_contentRt.Get()->sizeDelta().y, 430);
    ASSERT_NE(popup->PageView(0), nullptr);
    EXPECT_EQ(popup->PageView(0)->AwardId, 7u);
    Press(popup->_activeButton);
    Settle();
    // The last page sends "collect" without a page number; "continue" and "back" carry one.
    EXPECT_EQ(Actions(), std::vector<std::string>{"collect tr_event_reward"});
    EXPECT_EQ(Top<TournamentsFinishedWithMedals>(), nullptr);
    EXPECT_EQ(Closes, 1);
}

// The back key steps to the previous page and on the first page does nothing, not even send an
// action. Only the button on the last page closes.
TEST_F(FinishedPopUps, ThreeMedalsStepThroughTheirPagesAndTheBackKeyNeverCloses) {
    TournamentsFinishedWithMedals* popup = OpenMedals({4, 5, 6});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_paginatorRt.Get()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(popup->_paginatorRt.Get()->anchoredPosition().y, 98);
    EXPECT_FLOAT_EQ(popup->_contentRt.Get()->sizeDelta().y, 458);
    // The back key on the first page does nothing.
    Escape();
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    Escape();
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    Press(popup->_activeButton);
    Settle();
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 2);
    EXPECT_TRUE(popup->_activeButtonOkText.Get()->activeSelf());
    // Reaching the last page is not enough to run the close action; the next press does that.
    EXPECT_EQ(Closes, 0);
    Press(popup->_activeButton);
    Settle();
    // The page numbers here count from 1, while CurrentSlideIndex counts from 0. The path is page
    // 1 to 2, back to 1, then 2, 3 and collect, so "continue tr_event_reward1" is sent twice. The
    // ignored back key at the start leaves no entry.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"continue tr_event_reward1", "back tr_event_reward2",
                                                   "continue tr_event_reward1", "continue tr_event_reward2",
                                                   "collect tr_event_reward"}));
    EXPECT_EQ(Top<TournamentsFinishedWithMedals>(), nullptr);
    EXPECT_EQ(Closes, 1);
}

TEST_F(FinishedPopUps, AvatarsApplyOrPassEachPageAndTheLastChoiceCloses) {
    TournamentsFinishedWithAvatars* popup = OpenAvatars({11, 12});
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->_contentRt.Get()->sizeDelta().y, 482);
    // The avatar popup has two buttons, so it sets its own height for their container instead of
    // the medals' one.
    EXPECT_FLOAT_EQ(popup->_buttonsContainer.Get()->sizeDelta().y, FinishedPopUpLayout::AvatarButtonsHeight);
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    // The second button passes on the avatar. On the last page that closes the popup, just as
    // applying would.
    Press(popup->_additionalButton);
    Settle();
    EXPECT_EQ(Applied, std::vector<std::uint32_t>{11});
    // Applying on the first page sends two actions, the choice and then the step to the next page.
    // Passing on the last page sends only the choice, as no page follows.
    EXPECT_EQ(Actions(),
              (std::vector<std::string>{"apply_avatar tr_avatar_reward", "continue tr_avatar_reward1",
                                        "later_avatar tr_avatar_reward"}));
    EXPECT_EQ(Top<TournamentsFinishedWithAvatars>(), nullptr);
    EXPECT_EQ(Closes, 1);
}

TEST_F(FinishedPopUps, ASecondOpeningWithFewerPagesShowsOnlyItsOwnAndItsOwnSorting) {
    TournamentsFinishedWithMedals* popup = OpenMedals({1, 2, 3}, 40);
    ASSERT_NE(popup, nullptr);
    auto* canvas = popup->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 40);
    // Two presses without a Settle between them must still move two pages, from the first to the
    // third. The press after them then collects and closes, which the count of one close confirms.
    Press(popup->_activeButton);
    Press(popup->_activeButton);
    Settle();
    Press(popup->_activeButton);
    Settle();
    // Stops the test here if the first popup did not close, since the second opening is only
    // meaningful after that.
    ASSERT_EQ(Closes, 1);
    popup = OpenMedals({9});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SlidesCount(), 1);
    // Reads the canvas taken from the first opening: the popup object is kept and used again, so
    // an opening must also clear the override left by the one before, not just set its own.
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_FALSE(popup->_paginatorRt.Get()->gameObject()->activeSelf());
    EXPECT_EQ(popup->PageView(0)->AwardId, 9u);
    // Of the three pages from the first opening, the two that are not needed must no longer be
    // reachable.
    EXPECT_EQ(popup->PageView(1), nullptr);
}

// The tutorial's pager draws over the others when its settings ask, as the
// finished popups do.
TEST_F(FinishedPopUps, TheTutorialTakesItsSettingsSorting) {
    // The tutorial's page comes from the screens' templates, so they are registered before the
    // popup that names one is opened.
    TournamentsScreenTemplates::Register();
    TournamentWithStepsSettings settings;
    settings.Tournament = Event.get();
    settings.Pages = {TournamentsScreenTemplates::TutorialPage};
    settings.OverrideSorting = true;
    settings.SortingOrder = 40;
    Windows.OpenTutorialPopUp(settings);
    Settle();
    auto* popup = Top<TournamentsTutorialPopUpVc>();
    ASSERT_NE(popup, nullptr);
    auto* canvas = popup->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 40);
}

// The one-button popups: each reports its opening and its ok under its own
// type, by its button or the back key, and closes with its close action.
TEST_F(FinishedPopUps, TheOneButtonPopUpsButtonAndTheBackKeyBothSendOkAndClose) {
    struct Case {
        const char* Name;
        // A pointer to the opening method, so that both popups go through the same steps below.
        void (TournamentsUiWindows::*Open)(const TournamentUISettings&);
        const char* Type;
        const char* ScreenId;
    };
    const Case cases[] = {
        {"next time", &TournamentsUiWindows::OpenNextTimePopUp, "tr_event_next_time",
         "tournaments_tournament_next_time_pop_up"},
        {"calibration finished", &TournamentsUiWindows::OpenCalibrationFinishedPopUp, "tr_event_calibration",
         "tournaments_calibration_finished_pop_up"},
    };
    for (const Case& c : cases) {
        // Each popup is opened twice on the same windows, which also checks that it can open again
        // after closing.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (byKey ? ", back key" : ", button"));
            // The recorded screens and actions are compared as whole lists, so entries from the
            // round before would make this one fail. The close count is reset for the same reason.
            Analytics->Clear();
            Closes = 0;
            TournamentUISettings settings;
            settings.Tournament = Event.get();
            settings.Placement = "main_menu";
            settings.OnClose = [this] { ++Closes; };
            (Windows.*c.Open)(settings);
            Settle();
            // Asks for the base type that both popups share; the screen id below tells which of
            // them really opened.
            auto* popup = Top<FinishPopUpBase>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->ScreenId(), c.ScreenId);
            EXPECT_EQ(Screens(), std::vector<std::string>{std::string(c.Type) + " main_menu"});
            if (byKey) {
                Escape();
            } else {
                Press(popup->_actionButton);
            }
            Settle();
            EXPECT_EQ(Actions(), std::vector<std::string>{std::string("ok ") + c.Type});
            EXPECT_EQ(Top<FinishPopUpBase>(), nullptr);
            EXPECT_EQ(Closes, 1);
        }
    }
}

// Compares the localization key, not the words shown, so the test does not depend on a language.
TEST_F(FinishedPopUps, TheCalibrationFinishedPopUpSaysItsFinishText) {
    TournamentUISettings settings;
    settings.Tournament = Event.get();
    Windows.OpenCalibrationFinishedPopUp(settings);
    Settle();
    auto* popup = Top<TournamentsCalibrationFinishedPopUpVc>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->_description.Get(), nullptr);
    EXPECT_EQ(popup->_description.Get()->KeyProperty(), "tournaments_calibration_finish_description_points");
}

// The same popups over a module root whose avatar and award controllers
// hand out the pictures when the test says.
class FinishedPopUpPictures : public FinishedPopUps {
protected:
    FinishedPopUpPictures() {
        // The controller asks for the current tournament through a function, so it reads the
        // fixture's event at the time of each call.
        Root.Parts().Avatars =
            std::make_unique<TournamentsAvatarController>(&Game, [this] { return Event.get(); });
        TournamentsAwardsController::Services awards;
        // Keeps the request with both its callbacks instead of answering. Nothing loads until the
        // test ends the request, which lets it look at the waiting state first.
        awards.ProvideThumbnail = [this](std::uint32_t id, TournamentsAwardsController::OnSprite onLoaded,
                                         std::function<void()> onFailed) {
            Thumbnails.push_back({id, std::move(onLoaded), std::move(onFailed)});
        };
        // Every sprite given back is added, repeats included, so a double release would show up in
        // the list.
        awards.ReleaseThumbnail = [this](const std::shared_ptr<Engine::Sprite>& sprite) {
            ReleasedMedals.push_back(sprite);
        };
        Root.Parts().Awards = std::make_unique<TournamentsAwardsController>(std::move(awards));
        // The windows get a plain pointer to Root, which this class owns, so Root has to live as
        // long as any popup that uses it.
        Windows.Services().Root = &Root;
    }
    // Members of this class are destroyed before those of its base. The canvas and its popups
    // therefore go first, while Root, Game and the lists that their release callbacks write to
    // still exist.
    ~FinishedPopUpPictures() override {
        Engine::Object::DestroyImmediate(Canvas);
        Canvas = nullptr;
    }
    // Ends the oldest medal request with a new picture, or fails it.
    std::shared_ptr<Engine::Sprite> EndThumbnail(bool found = true) {
        // The request is moved out and removed from the list before its callback runs, so the
        // callback may add new requests without harm. There must be at least one waiting: taking
        // the front of an empty vector is undefined.
        auto request = std::move(Thumbnails.front());
        Thumbnails.erase(Thumbnails.begin());
        if (!found) {
            request.OnFailed();
            return nullptr;
        }
        auto sprite = Picture();
        request.OnLoaded(sprite);
        return sprite;
    }
    // Returns the shared pointer itself, so comparisons check that it is the same sprite object
    // and not one that looks alike.
    static std::shared_ptr<Engine::Sprite> Shown(const TournamentsAwardPageView* page) {
        return page->_awardImage.Get()->sharedSprite();
    }

    // A medal picture asked for but not yet delivered. EndThumbnail calls exactly one of the two
    // callbacks.
    struct Thumbnail {
        std::uint32_t Id;
        TournamentsAwardsController::OnSprite OnLoaded;
        std::function<void()> OnFailed;
    };
    TournamentsController Root;
    HeldAvatars Game;
    // Oldest request first, which for the medals is also the order of the pages.
    std::vector<Thumbnail> Thumbnails;
    std::vector<std::shared_ptr<Engine::Sprite>> ReleasedMedals;
};

TEST_F(FinishedPopUpPictures, MedalPagesWaitForTheirPicturesAndGiveEachBackOnceEvenWhenItComesLate) {
    TournamentsFinishedWithMedals* popup = OpenMedals({4, 5, 6});
    ASSERT_NE(popup, nullptr);
    // All three pictures are requested at opening, not when their page is reached.
    ASSERT_EQ(Thumbnails.size(), 3u);
    EXPECT_EQ(Thumbnails[1].Id, 5u);
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(popup->PageView(page)->_loader.Get()->activeSelf()) << page;
    }
    // Kept so that the page can still be looked at after the popup has closed.
    TournamentsAwardPageView* firstPage = popup->PageView(0);
    // The template's own drawing, taken before any picture arrives, to compare with what the page
    // shows once hidden.
    const auto drawn = Shown(firstPage);
    const auto first = EndThumbnail();
    EXPECT_FALSE(popup->PageView(0)->_loader.Get()->activeSelf());
    EXPECT_EQ(Shown(popup->PageView(0)), first);
    // A picture that cannot be had leaves the page its template's drawing.
    const auto templateSprite = Shown(popup->PageView(1));
    EndThumbnail(false);
    EXPECT_FALSE(popup->PageView(1)->_loader.Get()->activeSelf());
    EXPECT_EQ(Shown(popup->PageView(1)), templateSprite);
    // Two presses move to the last page and the third collects and closes. The third page's
    // request is still waiting all this time.
    for (int press = 0; press < 3; ++press) {
        Press(popup->_activeButton);
        Settle();
    }
    ASSERT_EQ(Closes, 1);
    // Only the first page has something to give back: the second page's request failed and the
    // third's has not ended.
    EXPECT_EQ(ReleasedMedals, std::vector<std::shared_ptr<Engine::Sprite>>{first});
    EXPECT_EQ(Shown(firstPage), drawn) << "a hidden page keeps no picture";
    // The popup is already hidden, so this picture has no page to go to and must be given back on
    // arrival. The first one must not be given back again.
    const auto late = EndThumbnail();
    EXPECT_EQ(ReleasedMedals, (std::vector<std::shared_ptr<Engine::Sprite>>{first, late}))
        << "the third page's picture came after the popup hid";
}

TEST_F(FinishedPopUpPictures, AvatarPagesShowTheirPicturesAndADestroyedPopupsLateOneIsGivenBack) {
    TournamentsFinishedWithAvatars* popup = OpenAvatars({11, 12});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Game.Loads.size(), 2u);
    const auto first = Game.EndLoad();
    // The game hands out its own avatar sprite type, so it is converted to the engine's sprite
    // before the comparison.
    EXPECT_EQ(Shown(popup->PageView(0)), Corvane::Avatars::EngineSprite(first));
    EXPECT_TRUE(popup->PageView(1)->_loader.Get()->activeSelf());
    // Destroys the popup outright instead of closing it, with the second avatar still loading. The
    // first picture must be given back on this path too.
    Engine::Object::DestroyImmediate(Canvas);
    // The fixture's destructor destroys the canvas as well, so the pointer must not go on naming
    // the destroyed object.
    Canvas = nullptr;
    EXPECT_EQ(Game.Released, std::vector<Corvane::Avatars::AvatarSpritePtr>{first});
    // This load ends after its page was destroyed, so its callback has to release the picture
    // without touching the page.
    const auto late = Game.EndLoad();
    EXPECT_EQ(Game.Released, (std::vector<Corvane::Avatars::AvatarSpritePtr>{first, late}));
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
