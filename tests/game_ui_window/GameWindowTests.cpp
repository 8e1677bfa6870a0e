/*
 * Opens the game window through a shared fixture and checks what it shows, sends and asks of its
 * services, from banner and adverts to hands, score and store. The usual path is to set fakes,
 * profile values and texts first, call Open, step some frames, then raise a signal or event and
 * read the view's parts or a fake's log. What the window reads while opening has to be set before
 * Open. Several behaviours are delayed by a fixed number of frames, so the number of steps between
 * an action and a check is part of what is tested.
 */
#include "WindowFixture.h"
#include "economy/api/IStoreRepository.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/text/TextComponent.h"
#include "game_ui/board/scroll/BoardScrollButtonsController.h"
#include "game_ui/window/GameWindowHandAnimations.h"
#include "game_ui/window/components/Popover.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "game_ui/window/score/ScoreController.h"
#include "l10n/ArabicSupport.h"
#include "menus/kit/DesignConstants.h"
#include "records/game/MainWindowArgs.h"
#include "records/scores/HighScoresFacade.h"
#include "session/api/IGameModeInfo.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Platform::RewardedState;
using Testing::CoverWindow;
using Testing::WindowFixture;
using State = GameWindowHandAnimations::State;

// Frames until the fake banner first shows, at most `limit`; -1 if never.
int FramesUntilBanner(WindowFixture& f, int limit = 40) {
    // The frame is stepped before the banner is read, so a banner that is already showing gives 1.
    // Callers clear Shown, or start with it off, before they count.
    for (int frame = 1; frame <= limit; ++frame) {
        f.harness.Step(1);
        if (f.banner->Shown)
            return frame;
    }
    // Also the answer when the banner would come later than the limit.
    return -1;
}

// Covers the window with a popup and takes it away again.
void CoverAndUncover(WindowFixture& f) {
    f.manager->Open<CoverWindow>(true);
    // One frame with the cover on top. None is stepped after Back, so a caller's count begins with
    // the first frame after the uncovering.
    f.harness.Step(1);
    f.manager->Back();
}

// Covering and uncovering the window asks for the banner again, and the wait depends on the time
// since opening: 20 frames at 0.3 s, 2 frames at 0.6 s. The border lies somewhere between the two.
TEST(GameWindowBanner, WaitsTwentyFramesSoonAfterOpeningAndTwoLater) {
    struct Case {
        float SinceOpening;
        int Frames;
    };
    for (const Case c : {Case{0.3f, 20}, Case{0.6f, 2}}) {
        SCOPED_TRACE(c.SinceOpening);
        WindowFixture f;
        // Already shown at the opening: that request is dropped.
        f.banner->Shown = true;
        auto window = f.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ScreenId(), "game_screen");
        f.Seconds(c.SinceOpening);
        CoverAndUncover(f);
        // Cleared after the uncovering, so the frames counted next belong to that request and not
        // to the one made at the opening.
        f.banner->Shown = false;
        EXPECT_EQ(FramesUntilBanner(f), c.Frames);
        EXPECT_EQ(f.banner->Log.back(), "show bottom");
    }
}

TEST(GameWindowBanner, TheOpeningRequestWaitsTwentyFrames) {
    WindowFixture f;
    auto window = f.Open();
    // No frame is stepped between Open and the count, so the 20 are measured from the opening
    // itself.
    EXPECT_EQ(FramesUntilBanner(f), 20);
}

TEST(GameWindowBanner, NeverRequestedOnceTheEndAnimationStarted) {
    WindowFixture f;
    f.improvements->NewEnd = true;
    auto window = f.Open();
    f.Seconds(1);
    // The banner has to be up first; otherwise the check that the end animation hides it would
    // pass without proving anything.
    ASSERT_TRUE(f.banner->Shown);
    f.signals->SendEndGameAnimation(0.8f, true);
    EXPECT_FALSE(f.banner->Shown) << "the overlay hides it";
    EXPECT_TRUE(window->IsEndGameAnimationStarted());
    CoverAndUncover(f);
    // The 40 frames tried are twice the longest wait of 20, so -1 means that no request was made
    // and not that it is late.
    EXPECT_EQ(FramesUntilBanner(f), -1);
}

// The window's template is made when the scene lists its windows, before the
// scene binds the window's services: the banner space follows the game of
// the window that opens.
TEST(GameWindowBanner, TheSpaceFollowsTheGameOfTheOpenedWindow) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "default game");
        WindowFixture f;
        // Set before Open, since the space is arranged for the type found when the window opens.
        // The default game gets the "Regular" space, the tutorial none of the two.
        f.model->Type = tutorial ? Gameplay::GameType::Tutorial : Gameplay::GameType::Default;
        auto window = f.Open();
        f.harness.Step(2);
        Engine::Transform* space = f.View()->BannerManager()->transform();
        EXPECT_EQ(space->Find("Regular")->gameObject()->activeSelf(), !tutorial);
        EXPECT_FALSE(space->Find("Adaptive")->gameObject()->activeSelf());
    }
}

// Runs the flow to both of its endings, since success and failure must each free the window for
// the next request and bring the banner back.
TEST(GameWindowRewards, ASecondRequestIsIgnoredUntilTheFlowEnds) {
    for (const RewardedState end : {RewardedState::FinallyDone, RewardedState::Error}) {
        WindowFixture f;
        auto window = f.Open();
        f.Seconds(1);
        f.signals->SendBoosterRewardedRequest(Boosters::BoosterType::Hint, "game_booster");
        EXPECT_FALSE(f.banner->Shown) << "hidden while the advert runs";
        // Sent while the first flow is running, so its key must not reach the advert module: Keys
        // still holds one entry.
        f.signals->SendBoosterRewardedRequest(Boosters::BoosterType::Hammer, "game_hammer");
        EXPECT_EQ(f.rewarded->Keys, std::vector<std::string>{"game_booster"});
        f.rewarded->Answer(RewardedState::CompletedAd);
        EXPECT_TRUE(window->IsRewardedProcessing()) << "a completed advert is not the end of the flow";
        // Ends the flow in one of the two ways. The checks follow without a step, so the state and
        // the banner are restored within this call.
        f.rewarded->Answer(end);
        EXPECT_FALSE(window->IsRewardedProcessing());
        EXPECT_TRUE(f.banner->Shown) << "back when the window is on top";
        // The request that was ignored before is now accepted, which makes Keys two entries long,
        // in the order of the accepted requests.
        f.signals->SendBoosterRewardedRequest(Boosters::BoosterType::Hammer, "game_hammer");
        EXPECT_EQ(f.rewarded->Keys, (std::vector<std::string>{"game_booster", "game_hammer"}));
    }
}

TEST(GameWindowRewards, WithoutAnAdvertModuleTheFlowEndsAtOnce) {
    WindowFixture f;
    // Must be null before Open. The request below then begins and ends inside the signal call: no
    // frame is stepped before the processing flag and the banner are checked.
    f.services->Rewarded = nullptr;
    auto window = f.Open();
    f.Seconds(1);
    f.signals->SendBoosterRewardedRequest(Boosters::BoosterType::Hint, "game_booster");
    EXPECT_FALSE(window->IsRewardedProcessing());
    EXPECT_TRUE(f.banner->Shown);
}

// One way a cleared field can be announced. CompletesAtOnce tells whether the task returned by the
// event has already ended when the call returns.
struct StageTitleCase {
    const char* Name;
    std::optional<std::string> CenterText; // none: the key is missing
    bool GameFinished;
    std::string Expected;
    bool CompletesAtOnce;
};

// The title counts from the stages already cleared: 3 clears turn "Stage {0}!" into "Stage 4!". A
// missing key leaves the text empty but still takes the full time, while a finished game shows no
// title and does not wait.
TEST(GameWindowFieldClear, ShowsTheNextStageTitleForItsLength) {
    const StageTitleCase cases[] = {
        {"next stage", "Stage {0}!", false, "Stage 4!", false},
        {"missing key", std::nullopt, false, "", false},
        {"last stage", "Stage {0}!", true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WindowFixture f;
        if (c.CenterText)
            f.localization->SetText("game_screen_stage_title_center", *c.CenterText);
        f.localization->SetText("game_screen_stage_title_left", "STAGE");
        f.profile->Set(&Data::GameProfileData::Clears, 3);
        auto window = f.Open();
        f.harness.Step(1);
        Gameplay::FieldCleanedData data;
        // The flag is copied into the callback, which therefore does not depend on the loop's
        // case.
        data.GetIsGameFinished = [finished = c.GameFinished] { return finished; };
        Core::Tasks::Task<> task = f.events->InvokeFieldCleaned({}, data);
        const auto& parts = f.View()->Parts();
        EXPECT_EQ(parts.NewStageText->text(), c.Expected);
        EXPECT_EQ(task.IsCompleted(), c.CompletesAtOnce);
        // After the last stage there is no waiting time to measure, so the rest applies to the
        // other two cases.
        if (c.CompletesAtOnce)
            continue;
        EXPECT_EQ(parts.StageLeftNumber->text(), "4");
        EXPECT_EQ(parts.StageLeftTitle->text(), "STAGE");
        // Together with the 0.1 s below this brackets the length of the title: still running at
        // 2.75 s, over by 2.85 s.
        f.Seconds(2.75f);
        EXPECT_FALSE(task.IsCompleted());
        f.Seconds(0.1f);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
}

// Set in code, the stage titles are shaped as the window's keyed labels are.
TEST(GameWindowFieldClear, InArabicTheStageTitlesAreShaped) {
    WindowFixture f;
    f.localization->SetLanguage("ar");
    f.localization->SetText("game_screen_stage_title_center", "المرحلة {0}!");
    f.localization->SetText("game_screen_stage_title_left", "المرحلة");
    f.profile->Set(&Data::GameProfileData::Clears, 3);
    auto window = f.Open();
    f.harness.Step(1);
    const auto& parts = f.View()->Parts();
    // Checked before the field is cleared, so the left title is shaped when the window is first
    // filled and not just on a stage change.
    EXPECT_EQ(parts.StageLeftTitle->text(), Localization::ArabicSupport::Fix("المرحلة", false, true));
    Gameplay::FieldCleanedData data;
    data.GetIsGameFinished = [] { return false; };
    Core::Tasks::Task<> task = f.events->InvokeFieldCleaned({}, data);
    // The number is put into the text before shaping: the expected value is the whole sentence
    // with its 4 passed through Fix.
    EXPECT_EQ(parts.NewStageText->text(), Localization::ArabicSupport::Fix("المرحلة 4!", false, true));
    // Runs past the title's 2.85 s, so its task can finish before the fixture is destroyed.
    f.Seconds(3);
}

// The view's own fixers shape what it is handed: the stage title, and the
// stage's and the right panel's numbers (in the language's digits), in
// Arabic only.
TEST(GameWindowView, TheStageTitleAndTheRightNumberAreShapedByTheViewInArabic) {
    for (const bool arabic : {true, false}) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        WindowFixture f;
        if (arabic) {
            f.localization->SetLanguage("ar");
        }
        auto window = f.Open();
        f.harness.Step(1);
        GameWindowView* view = f.View();
        ASSERT_NE(view, nullptr);
        // Plain text goes in for both languages and the view is called directly, so any difference
        // in the output is made by the view and not by its caller.
        view->SetStage("المرحلة", "4", true);
        view->SetTargetScore(Gameplay::GameType::Postcard, 250, 0);
        const auto& parts = view->Parts();
        EXPECT_EQ(parts.StageLeftTitle->text(),
                  arabic ? Localization::ArabicSupport::Fix("المرحلة", false, true) : "المرحلة");
        // The language writes Hindu digits, and the fixer follows it.
        EXPECT_EQ(parts.BestScoreRightNumber->text(), arabic ? "\u0662\u0665\u0660" : "250");
        EXPECT_EQ(parts.StageLeftNumber->text(), arabic ? "\u0664" : "4");
    }
}

// Run with and without a board view controller. Leaving has to work in both cases, and just the
// count of board hides differs, 1 against 0.
TEST(GameWindowBack, LeavesForTheMenuWithTheGameToComeBackTo) {
    for (const bool withBoard : {true, false}) {
        SCOPED_TRACE(withBoard ? "with a board view" : "no board view");
        WindowFixture f;
        if (!withBoard)
            f.services->BoardViewController = nullptr;
        // Not the default type, so finding Daily in the arguments shows that it was taken from the
        // running game.
        f.model->Type = Gameplay::GameType::Daily;
        auto window = f.Open();
        f.harness.Step(2);
        f.harness.PressKey(Engine::KeyCode::Escape);
        EXPECT_EQ(f.menuLoads, 1);
        EXPECT_EQ(f.analytics->Sent, std::vector<std::string>{"g_game_quit"});
        const auto& args = f.profile->GetMainWindowArgs();
        // Stops the test here when no arguments were stored, since the lines below dereference
        // them.
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->GameType(), Gameplay::GameType::Daily);
        EXPECT_TRUE(args->IsBackFromGameScreen());
        EXPECT_EQ(args->GameData(), f.profile->CurrentGameData());
        EXPECT_EQ(f.boardController->Hides, withBoard ? 1 : 0);
    }
}

// A press during the lock is dropped and not kept for later: nothing loads at the unlock, and it
// takes the second press to bring the count to 1.
TEST(GameWindowBack, TheBackKeyWaitsWhileTheBoardIsLocked) {
    WindowFixture f;
    auto window = f.Open();
    f.harness.Step(2);
    // The fixture's address serves as the identity of the lock's owner; the unlock has to pass the
    // same one.
    f.locker->Lock(&f);
    f.harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(f.menuLoads, 0);
    f.locker->Unlock(&f);
    f.harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(f.menuLoads, 1);
}

// A board size with the place and the hand it should lead to. NextRow selects which pair of
// position formulas the test applies.
struct OnBoardCase {
    std::size_t Cells;
    bool NextRow;  // else right of the last cell
    bool Mirrored; // the add hand
};

// Nine cells fill a row, so the button goes below it. Ten leave one cell in the second row, and
// the button stands to its right with the hand mirrored. Seventeen put it in the last column,
// where the hand is not mirrored.
TEST(GameWindowAddOnBoard, FollowsTheLastCell) {
    const OnBoardCase cases[] = {{9, true, true}, {10, false, true}, {17, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cells);
        WindowFixture f;
        f.params->AddOnGameboard = true;
        f.boardView.Fill(c.Cells);
        auto window = f.Open();
        f.harness.Step(1);
        // The position is worked out from the cells when this signal arrives, so the board must be
        // filled before it.
        f.signals->SendBoardInit();
        Engine::RectTransform* slot = f.View()->Parts().AddBoardSlot;
        ASSERT_TRUE(slot->gameObject()->activeSelf());
        const Engine::Vector3 last = f.boardView.Cells.back()->localPosition();
        const Engine::Vector2 size = slot->rect().size();
        const Engine::Vector3 at = slot->localPosition();
        if (c.NextRow) {
            // With the row centred on x = 0, the negated x of its last cell is the x of its first,
            // so the button starts the next row at the left.
            EXPECT_FLOAT_EQ(at.x, -last.x);
            // y grows upwards, hence the subtraction: one button height plus the gap below the
            // last row.
            EXPECT_FLOAT_EQ(at.y, last.y - size.y - GameWindowView::AddOnGameBoardOffset);
        } else {
            EXPECT_FLOAT_EQ(at.x, last.x + size.x + GameWindowView::AddOnGameBoardOffset);
            EXPECT_FLOAT_EQ(at.y, last.y);
        }
        EXPECT_EQ(window->HandAnimations()->IsNeedRotateAddHand, c.Mirrored);
    }
}

TEST(GameWindowAddOnBoard, AnEmptyBoardHidesTheButton) {
    WindowFixture f;
    f.params->AddOnGameboard = true;
    // Starts with cells, so that the button is seen to be shown first and its later absence is a
    // change.
    f.boardView.Fill(5);
    auto window = f.Open();
    f.harness.Step(1);
    f.signals->SendBoardInit();
    Engine::RectTransform* slot = f.View()->Parts().AddBoardSlot;
    ASSERT_TRUE(slot->gameObject()->activeSelf());
    f.boardView.Fill(0);
    // Emptying the board does not reach the window by itself; this signal makes it look at the
    // cells again. The half second after it leaves room for the button to go.
    f.signals->SendRowsRemovedAnimationShown({});
    f.Seconds(0.5f);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
}

TEST(GameWindowLayout, ATabletInLandscapeMakesRoomForToolbarAndBanner) {
    WindowFixture f(Engine::DeviceProfile::ForWindow(1194, 834, 264));
    ASSERT_TRUE(::Corvane::Utils::ScreenUtils::IsTablet());
    ASSERT_TRUE(::Corvane::Utils::ScreenUtils::IsLandscape());
    // Answers that the banner is drawn in its space, which is what makes the board give up room
    // for it.
    f.services->BannerAreaChanged = [](Engine::RectTransform&) { return true; };
    auto window = f.Open();
    f.harness.Step(1);
    GameWindowView* view = f.View();
    Engine::RectTransform* board = view->Parts().BoardSize;
    view->AdsBannerManagerOnHeightUpdated(50);
    // The board's lower edge is raised by 143 in all, of which 50 is the reported banner height,
    // leaving 93 that does not come from the banner.
    EXPECT_FLOAT_EQ(board->offsetMin().y, 143);
    // The same height again changes nothing.
    board->SetOffsetMin({0, 10});
    view->AdsBannerManagerOnHeightUpdated(50);
    EXPECT_FLOAT_EQ(board->offsetMin().y, 10);
}

// Two effects with different timing: the board's edge moves within the report itself, and the
// board appears again within the next two frames, whether the banner is drawn or not.
TEST(GameWindowLayout, ABannerReportMovesTheBoardAFrameLater) {
    // Whether the device draws the banner in its space.
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn);
        WindowFixture f;
        f.services->BannerAreaChanged = [drawn](Engine::RectTransform&) { return drawn; };
        auto window = f.Open();
        f.harness.Step(3);
        // Taken after three frames, so that appearances belonging to the opening are not counted
        // as an answer to the report.
        const int before = f.boardController->Appears;
        f.View()->AdsBannerManagerOnHeightUpdated(66);
        // A drawn banner adds its height to the 85 kept anyway, giving 151; one that is not drawn
        // leaves 85.
        EXPECT_FLOAT_EQ(f.View()->Parts().BoardSize->offsetMin().y, drawn ? 85 + 66 : 85);
        f.harness.Step(2);
        EXPECT_EQ(f.boardController->Appears, before + 1);
        // The banner gone: the board takes its room back.
        f.View()->AdsBannerManagerOnHeightUpdated(0);
        EXPECT_FLOAT_EQ(f.View()->Parts().BoardSize->offsetMin().y, 85);
    }
}

// A rotation first clears the hand, and one frame later the state is still None. After two more
// frames it is back with the same tooltip key, so the key has to outlive the clearing.
TEST(GameWindowHands, ARotationShowsTheHammerHandAndItsTooltipAgainTwoFramesLater) {
    WindowFixture f;
    auto window = f.Open();
    f.harness.Step(1);
    f.signals->SendShowHintTooltip(std::string("game_screen_hammer_hint"), 0);
    GameWindowHandAnimations* hands = window->HandAnimations();
    ASSERT_EQ(hands->Current().Kind, State::Hammer);
    EXPECT_TRUE(hands->IsTooltipShown());
    // A landscape shape, so the change counts as a rotation.
    f.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(667, 375, 160));
    f.harness.Step(1);
    EXPECT_EQ(hands->Current().Kind, State::None);
    f.harness.Step(2);
    EXPECT_EQ(hands->Current().Kind, State::Hammer);
    EXPECT_EQ(hands->Current().TooltipKey, "game_screen_hammer_hint");
    EXPECT_TRUE(hands->IsTooltipShown());
    EXPECT_TRUE(hands->SecondHand()->gameObject()->activeSelf());
}

// The window's template in a portrait and a landscape variant, so that a
// rotation swaps the view.
void UseViewPerOrientation(WindowFixture& f) {
    // The builder is copied before anything else is registered under the same name, so both
    // wrappers below call the plain one and not each other.
    const Engine::TemplateBuilder build =
        Engine::TemplateRegistry::Get(GameWindowTemplate::Name)->Variants.front().Build;
    for (const auto orientation :
         {VaneUI::VaneScreenOrientation::Portrait, VaneUI::VaneScreenOrientation::Landscape}) {
        const bool landscape = orientation == VaneUI::VaneScreenOrientation::Landscape;
        // The landscape variant is bound to its orientation and the portrait one to none. Each
        // marks the view it builds, since the shared builder produces the same layout for both.
        Engine::TemplateRegistry::Register<GameWindowView>(
            GameWindowTemplate::Name,
            [build, orientation](Engine::Transform* parent) {
                Engine::GameObject* root = build(parent);
                root->GetComponent<GameWindowView>()->SetOrientation(orientation);
                return root;
            },
            {std::nullopt, landscape ? std::optional(Engine::TemplateOrientation::Landscape) : std::nullopt});
    }
    // A new scene is needed because templates are made when the windows are listed in it. So this
    // helper must run after the fixture is built and before Open.
    f.scene = std::make_shared<VaneUI::UiSceneSettings>();
    GameWindowTemplate::AddTo(*f.scene);
}

// The rotation swaps the view within one frame. The new hint then stays hidden for two frames and
// appears on the third, so this test steps one frame at a time.
TEST(GameWindowPopover, AnOpenHintReturnsOnTheRotatedViewThreeFramesLaterShownAtOnce) {
    WindowFixture f;
    UseViewPerOrientation(f);
    auto window = f.Open();
    f.harness.Step(1);
    // Kept past the swap: the replaced view is hidden and not destroyed, and its panel is read
    // again below.
    GameWindowView* portrait = f.View();
    DigitsPanelView* panel = portrait->GetDigitsPanel();
    panel->Show();
    panel->ShowPopover();
    // Lets the show animation pass, so that the rotation meets a hint that is fully open.
    f.Seconds(0.5f);
    ASSERT_TRUE(panel->popOver->Animation()->IsActive());

    f.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(667, 375, 160));
    f.harness.Step(1);
    GameWindowView* landscape = f.View();
    ASSERT_NE(landscape, portrait) << "the rotation swapped the view";
    Popover* next = landscape->GetDigitsPanel()->popOver;
    // The digits controller shows the new view's panel; here the test does.
    landscape->GetDigitsPanel()->Show();
    f.harness.Step(1);
    EXPECT_FALSE(panel->popOver->gameObject()->activeSelf()) << "the old hint hid with the 0.01 s fade";
    EXPECT_FALSE(next->gameObject()->activeSelf());
    f.harness.Step(1);
    EXPECT_FALSE(next->gameObject()->activeSelf());
    f.harness.Step(1);
    ASSERT_TRUE(next->gameObject()->activeSelf()) << "three frames after the swap";
    // The parameters are optional, so their presence is asserted before they are read.
    ASSERT_TRUE(next->ShowParams());
    EXPECT_TRUE(next->ShowParams()->Immediately);
    EXPECT_EQ(next->ShowParams()->AllowedPositions, Popover::ArrowPositionType::TopMiddle);
    // One frame is enough for a show of 0.01 s to reach full opacity; a normal fade would still be
    // on its way.
    f.harness.Step(1);
    EXPECT_FLOAT_EQ(next->Animation()->_group->alpha(), 1) << "the 0.01 s show";
}

// The board's scroll buttons belong to the shown view: a tablet turned
// either way gets them over the page of the view made for its new
// orientation, and turned back over the first view's page again.
TEST(GameWindowScrollButtons, FollowTheViewOfEachOrientation) {
    const struct {
        const char* Name;
        int Width, Height;
    } starts[] = {{"landscape first", 1024, 768}, {"portrait first", 768, 1024}};
    // Both starting orientations are tried, since the view built first differs between them.
    for (const auto& start : starts) {
        SCOPED_TRACE(start.Name);
        WindowFixture f(Engine::DeviceProfile::ForWindow(start.Width, start.Height, 132));
        ASSERT_TRUE(::Corvane::Utils::ScreenUtils::IsTablet());
        UseViewPerOrientation(f);
        // Records the page passed to each call of the factory, in order, so it tells both how
        // often buttons were made and for which view.
        std::vector<BoardScrollButtonsContent*> pages;
        f.services->MakeScrollButtons = [&pages](BoardScrollButtonsContent* page) {
            pages.push_back(page);
            // An empty controller will do, because the test looks at the pages alone. The window
            // has to cope with getting none.
            return std::unique_ptr<BoardScrollButtonsController>();
        };
        auto window = f.Open();
        f.harness.Step(1);
        GameWindowView* first = f.View();
        ASSERT_EQ(pages, std::vector{first->ScrollButtons()});

        // Width and height change places, which turns the tablet without changing its size.
        f.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(start.Height, start.Width, 132));
        f.harness.Step(1);
        GameWindowView* turned = f.View();
        ASSERT_NE(turned, first) << "the rotation swapped the view";
        EXPECT_EQ(pages, (std::vector{first->ScrollButtons(), turned->ScrollButtons()}));

        f.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(start.Width, start.Height, 132));
        f.harness.Step(1);
        // Turning back brings the first view object again, yet the factory is called a third time:
        // views are kept, scroll buttons are made anew at each turn.
        EXPECT_EQ(f.View(), first);
        EXPECT_EQ(pages.size(), 3u);
        EXPECT_EQ(pages.back(), first->ScrollButtons());
    }
}

// Two tooltips against the same running first hand: the add tooltip stops it before showing its
// own hand, while the hammer tooltip leaves it running.
TEST(GameWindowHands, TheHammerHandReplacesTheAddHandOnly) {
    WindowFixture f;
    auto window = f.Open();
    f.harness.Step(1);
    f.signals->SendSuggestionOfUsingHint();
    f.signals->SendShowHintTooltip(std::string("tooltip_hint"), 0);
    GameWindowHandAnimations* hands = window->HandAnimations();
    EXPECT_EQ(hands->Current().Kind, State::Add);
    EXPECT_FALSE(hands->FirstHand()->gameObject()->activeSelf()) << "the hint stops both hands first";
    // Starts the first hand again, as the add tooltip has just stopped it.
    f.signals->SendSuggestionOfUsingHint();
    f.signals->SendShowHintTooltip(std::string("game_screen_hammer_hint"), 0);
    EXPECT_EQ(hands->Current().Kind, State::Hammer);
    EXPECT_EQ(hands->TooltipKey(), "game_screen_hammer_hint");
    EXPECT_TRUE(hands->FirstHand()->gameObject()->activeSelf()) << "the first hand keeps running";
    // Withdraws the permission and then clears both hands, so the suggestion that follows starts
    // from nothing and has to be refused.
    f.signals->SendHintSuggestAllowance(false);
    f.signals->SendStopHandsAnimations();
    f.signals->SendSuggestionOfUsingHint();
    EXPECT_FALSE(hands->FirstHand()->gameObject()->activeSelf());
    EXPECT_FALSE(hands->IsTooltipShown());
}

// The same request takes two paths. If it starts a scroll, the board is locked and the hand waits
// for the scroll to end; if no scroll starts, the hand shows at once without a lock.
TEST(GameWindowHands, TheAddHandOnTheBoardLocksOnlyWhileTheBoardScrolls) {
    WindowFixture f;
    f.params->AddOnGameboard = true;
    f.boardView.Fill(30);
    auto window = f.Open();
    f.harness.Step(1);
    std::vector<Gameplay::CellId> scrolledTo;
    // Decides whether the fake board answers a scroll request by starting to move; switched off
    // for the second half.
    bool scrollStarts = true;
    // The subscription is held in a local so that it lasts for the whole test. The callback
    // reports the scroll from inside the request, so the window learns of it before its own call
    // returns.
    auto scrollTo = f.signals->SubscribeScrollToCell([&](Gameplay::CellId id) {
        scrolledTo.push_back(id);
        if (scrollStarts)
            f.scroll->Scrolling.Invoke(true);
    });
    GameWindowHandAnimations* hands = window->HandAnimations();

    f.signals->SendShowHintTooltip(std::string("tooltip_hint"), 0.5f);
    // Ids start at 0, so the last of 30 cells is 29.
    EXPECT_EQ(scrolledTo, std::vector<Gameplay::CellId>{29});
    EXPECT_TRUE(f.locker->IsLocked());
    EXPECT_EQ(hands->Current().Kind, State::None);
    // The end of the scroll, told by hand, is what brings the hand out.
    f.scroll->Scrolling.Invoke(false);
    EXPECT_EQ(hands->Current().Kind, State::Add);
    // Longer than the 0.5 s passed with the tooltip, after which the lock has to be released.
    f.Seconds(0.6f);
    EXPECT_FALSE(f.locker->IsLocked());

    // The last cell already in view: no scroll, the hand at once, no lock.
    scrollStarts = false;
    f.signals->SendShowHintTooltip(std::string("game_screen_copy_hint"), 0.5f);
    EXPECT_FALSE(f.locker->IsLocked());
    EXPECT_EQ(hands->Current().Kind, State::Add);
    EXPECT_EQ(hands->Current().TooltipKey, "game_screen_copy_hint");
}

// Records the values in order: true when the window shows, then false when another covers it. A
// repeated message would make the list longer and fail the comparison.
TEST(GameWindowFocus, ShowingAndHidingTellTheGame) {
    WindowFixture f;
    std::vector<bool> focus;
    auto subscription = f.gameplay->SubscribeGameWindowFocus([&](bool value) { focus.push_back(value); });
    auto window = f.Open();
    f.harness.Step(1);
    f.manager->Open<CoverWindow>();
    f.harness.Step(2);
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi

namespace Corvane::Tallyrun::GameUi {
namespace {

// The fill is score over target, 50 / 200 = 0.25. A target of zero or below has no meaningful
// share, so the fill stays 0 instead of dividing by zero or going negative.
TEST(GameWindowTarget, AnEventGameShowsItsGoalAndAZeroTargetFillsNothing) {
    struct Case {
        std::int32_t Target;
        float Fill;
    };
    for (const Case c : {Case{200, 0.25f}, Case{0, 0}, Case{-5, 0}}) {
        SCOPED_TRACE(c.Target);
        Testing::WindowFixture f;
        f.localization->SetText("game_screen_goal", "GOAL");
        f.model->Type = Gameplay::GameType::Postcard;
        f.profile->Set(&Data::GameProfileData::EventScoreTarget, c.Target);
        f.profile->Set(&Data::GameProfileData::UserScore, 50);
        auto window = f.Open();
        const auto& parts = f.View()->Parts();
        EXPECT_EQ(parts.BestScoreRightTitle->text(), "GOAL");
        // The number is shown as it is stored, even for 0 and -5; just the fill treats them
        // specially.
        EXPECT_EQ(parts.BestScoreRightNumber->text(), std::to_string(c.Target));
        EXPECT_TRUE(parts.LockTargetContent->activeSelf());
        EXPECT_FALSE(parts.StarTargetContent->activeSelf());
        EXPECT_FLOAT_EQ(parts.LockTargetFill->fillAmount(), c.Fill);
        // Progress that arrives by signal is taken as the fill directly, so it works for the
        // targets of 0 and -5 too.
        f.signals->SendUpdateProgressForEvents(0.75f);
        EXPECT_FLOAT_EQ(parts.LockTargetFill->fillAmount(), 0.75f);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi

namespace Corvane::Tallyrun::GameUi {
namespace {

// The score label has three sources here: the profile at opening (40), the effect's data (52,
// after adding 12) and a later change of the profile (70).
TEST(GameWindowScore, AScoreEffectPlaysAMarkerAndSetsTheScore) {
    Testing::WindowFixture f;
    f.profile->Set(&Data::GameProfileData::UserScore, 40);
    auto window = f.Open();
    f.harness.Step(1);
    const auto& parts = f.View()->Parts();
    EXPECT_EQ(parts.Score->ScoreText()->text(), "40") << "shown with the window";
    Gameplay::AddScoreData data;
    data.Amount = 12;
    data.UserScoreAfter = 52;
    // The point the marker starts from.
    data.WorldPosFrom = Gameplay::AddScoreData::Point{0, 0};
    f.signals->SendAddScoreEffect(data);
    EXPECT_EQ(parts.Score->ScoreText()->text(), "52") << "the old style sets it at once";
    EXPECT_EQ(window->Score()->ActiveMarkers(), 1);
    // Enough time for the marker to finish and leave the active count; the score itself did not
    // wait for it.
    f.Seconds(1);
    EXPECT_EQ(window->Score()->ActiveMarkers(), 0);
    // The old style also follows the profile.
    f.profile->Set(&Data::GameProfileData::UserScore, 70);
    EXPECT_EQ(parts.Score->ScoreText()->text(), "70");
}

TEST(GameWindowBlockUi, TheButtonsWaitForTheLockToGo) {
    Testing::WindowFixture f;
    auto window = f.Open();
    f.harness.Step(1);
    UI::VaneButton* back = f.View()->Parts().Back;
    EXPECT_TRUE(back->Interactable());
    // The button changes inside the lock and unlock calls, as no frame is stepped before it is
    // read.
    f.locker->Lock(&f);
    EXPECT_FALSE(back->Interactable());
    f.locker->Unlock(&f);
    EXPECT_TRUE(back->Interactable());
    // The click handler is invoked directly. A count of exactly 1 also shows that locking and
    // unlocking did not leave two handlers on the button.
    back->Click().Invoke();
    EXPECT_EQ(f.menuLoads, 1) << "the button was wired again";
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi

namespace Corvane::Tallyrun::GameUi {
namespace {

TEST(GameWindowBestScore, WithEveryBestZeroThePanelIsHiddenAtOpen) {
    Testing::WindowFixture f;
    // Makes sure that the fixture starts without any best score, which the hidden panel depends
    // on.
    ASSERT_FALSE(f.services->HighScores->CanShowHighScore());
    auto window = f.Open();
    EXPECT_FALSE(f.View()->Parts().BestScoreView->activeSelf());
    EXPECT_TRUE(f.View()->Parts().TopContainerScore->gameObject()->activeSelf());
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi

namespace Corvane::Tallyrun::GameUi {
namespace {

// The title is drawn in the colour of the game's mode; before any game is
// prepared, and for the default game, that is the design's title colour.
TEST(GameWindowTitle, IsDrawnInTheColourOfTheGamesMode) {
    // A mode whose title colour differs from the design's default, so the two cases cannot pass
    // with the same colour.
    struct Mode final : Gameplay::IGameModeInfo {
        Gameplay::ScoreMode GetScoreMode() const override { return Gameplay::ScoreMode::Default; }
        std::string GetGameTitleLocalization() const override { return "Event"; }
        Gameplay::GameTitleColor GetGameTitleColor() const override { return {200, 10, 20, 255}; }
        bool IsBoardPreviewEnabled(bool) const override { return true; }
    };
    struct Case {
        const char* Name;
        // Null stands for no prepared game, and the window has to fall back to the default colour.
        std::shared_ptr<const Gameplay::IGameModeInfo> GameMode;
        Engine::Color Expected;
    };
    const Case cases[] = {
        {"no game prepared", nullptr, UI::DesignConstants::GameTitleDefault},
        {"a mode of its own colour", std::make_shared<Mode>(), Engine::Color::FromBytes(200, 10, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::WindowFixture f;
        // Assigned before Open, as the title already has its colour right after opening, without a
        // frame being stepped.
        f.services->GameMode = c.GameMode;
        auto window = f.Open();
        EXPECT_EQ(f.View()->Parts().GameTitle->color(), c.Expected);
    }
}

// The top bar holds the game's title or, while the game screen's counter is
// switched on, the coins of the game screen's value.
TEST(GameWindowCoins, TheCounterShowsTheGameScreensValueInPlaceOfTheTitle) {
    struct Case {
        const char* Name;
        bool CoinsOn;
        bool GameViewOn;
        bool Counter;
    };
    // The counter needs both switches; with either one off the title keeps its place.
    for (const Case c : {Case{"coins and the game screen's switch on", true, true, true},
                         Case{"\"coins_gameview_enabled\" off", true, false, false},
                         Case{"coins off", false, true, false}}) {
        SCOPED_TRACE(c.Name);
        Testing::WindowFixture f;
        auto coins = std::make_shared<Fakes::FakeCoinsFacade>();
        coins->Coins = 1250;
        coins->Enabled = c.CoinsOn;
        coins->GameViewShow = c.GameViewOn;
        // The game screen's provider wraps one for the actual coins, and both share the same fake,
        // so a change made to it reaches the counter.
        f.services->GameViewCoins = std::make_shared<Coins::GameViewCoinsValueProvider>(
            coins, std::make_shared<Coins::ActualCoinsValueProvider>(coins));
        auto window = f.Open();
        const auto& parts = f.View()->Parts();
        ASSERT_NE(parts.CoinsCounter, nullptr);
        EXPECT_EQ(parts.CoinsCounter->gameObject()->activeSelf(), c.Counter);
        // Title and counter share one place, so exactly one of them is active in each case.
        EXPECT_EQ(parts.GameTitle->gameObject()->activeSelf(), !c.Counter);
        if (c.Counter) {
            EXPECT_EQ(parts.CoinsCounter->CountText()->text(), "1,250");
            // Changes the amount with the window open: 1250 + 50 must appear as "1,300" at once,
            // without a step or a new opening.
            coins->AddCoins(50, Coins::CoinsCountChangeType::Other);
            EXPECT_EQ(parts.CoinsCounter->CountText()->text(), "1,300");
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi

namespace Corvane::Tallyrun::GameUi {
namespace {

// A store whose answers the test sets.
struct FakeStore final : Economy::IStoreRepository {
    bool Ready = true;
    Economy::StoreBadgeState Badge = Economy::StoreBadgeState::Onboarding;
    // Written by the window through SetHasShowedPopoverOnGameScreen, which makes it the test's
    // proof that the bubble was reported as shown.
    bool PopoverShowed = false;
    Base::Event<> Changed;
    bool IsUserEligibleToBuyBoosters() const override { return false; }
    bool CanBuyBooster(Boosters::BoosterType) const override { return false; }
    bool IsStoreReady() const override { return Ready; }
    Economy::StoreBadgeState GetBadgeState() const override { return Badge; }
    bool HasShowedPopoverOnGameScreen() const override { return PopoverShowed; }
    void SetHasShowedPopoverOnGameScreen() override { PopoverShowed = true; }
    Base::Event<>& StyleChanged() override { return Changed; }
};

// A store that is not ready hides everything, even though its badge state is Onboarding. A ready
// one shows the button, and the badge and the bubble come with Onboarding and not with Inactive.
TEST(GameWindowStore, TheButtonFollowsTheStoreAndTheBubbleShowsOnce) {
    const struct {
        bool Ready;
        Economy::StoreBadgeState Badge;
        bool Button, Badged, Bubble;
    } cases[] = {
        {false, Economy::StoreBadgeState::Onboarding, false, false, false},
        {true, Economy::StoreBadgeState::Inactive, true, false, false},
        {true, Economy::StoreBadgeState::Onboarding, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ready ? (c.Bubble ? "onboarding" : "ready") : "not ready");
        WindowFixture f;
        auto store = std::make_shared<FakeStore>();
        store->Ready = c.Ready;
        store->Badge = c.Badge;
        f.services->Store = store;
        auto window = f.Open();
        f.harness.Step(2);
        const auto& parts = f.View()->Parts();
        EXPECT_EQ(parts.Store->gameObject()->activeSelf(), c.Button);
        EXPECT_EQ(parts.StoreBadge->activeSelf(), c.Badged);
        EXPECT_EQ(parts.StorePopover->activeSelf(), c.Bubble);
        // Must stay false when no bubble appeared; otherwise the window would use up the single
        // showing without the player having seen it.
        EXPECT_EQ(store->PopoverShowed, c.Bubble) << "shown once, then remembered";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
