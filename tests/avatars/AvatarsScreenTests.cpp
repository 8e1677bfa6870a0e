// The avatars collection on a phone-sized headless screen: the tabs and
// their rows, picking an avatar, the locked cell's shake and tooltip, the
// Special tab's retry row, and how many rows a long list keeps alive.
#include "avatars/AvatarsPictureSupport.h"
#include "avatars/AvatarsRootSupport.h"
#include "avatars/backend/AvatarsBackendController.h"
#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/AvatarsSpecialController.h"
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/ui/AvatarsPictureViews.h"
#include "avatars/ui/AvatarsScreen.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeWebServices.h"
#include "fakes/LoopbackFixture.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/elements/VaneTransition.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Engine::GameObject;

class AvatarsCollection : public AvatarsRoot {
protected:
    AvatarsCollection() {
        // Has to be in place before Show, whose Start passes the pointer on to the root.
        _pictures = &_content;
        // The {0} takes the points still to collect, so tests can read the number back from the
        // tooltip, as in "collect 200".
        _texts->SetText("um_avatars_tooltip_collect_0", "collect {0}");
        _texts->SetText("um_avatars_tooltip_get_previous", "previous first");
        _texts->SetText("um_avatars_tab_basic", "Basic");
        _texts->SetText("um_avatars_tab_special", "Special");
    }
    ~AvatarsCollection() override {
        // Runs before the base's members go, so the view is destroyed while the root it was built
        // on still exists. A test that has destroyed the canvas itself sets it to null.
        if (_canvas != nullptr)
            Engine::Object::DestroyImmediate(_canvas);
    }

    // `amounts` basic avatars, the first `unlocked` of them collected and the
    // next one at `nextShare` of its amount; then the collection is shown.
    void Show(std::vector<std::uint32_t> amounts, std::uint32_t unlocked, float nextShare = 0.5f) {
        Start(amounts);
        // Two bounds: one avatar past the unlocked ones, and never past the list. {100, 200, 300,
        // 400} with 2 unlocked and a share of 0.5 sets 100, 200 and 150 and leaves the fourth
        // alone; with 4 unlocked, or with no amounts, there is no next one to fill.
        for (std::uint32_t id = 1; id <= unlocked + 1 && id <= amounts.size(); ++id) {
            AvatarBasicModelProgress* progress = _root->DataController()->GetBasicModel(id)->Progress.Find(0);
            progress->Current =
                id <= unlocked
                    ? progress->Required
                    : static_cast<std::uint32_t>(static_cast<float>(progress->Required) * nextShare);
        }
        // After Start, because the hook writes into Data(), and before the build, so that the
        // first rows already see what it wrote.
        if (_beforeView)
            _beforeView();
        _canvas = GameObject::Create("Canvas");
        _canvas->AddComponent<Engine::Canvas>();
        _canvas->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({375, 667});
        _view = AvatarsTemplates::BuildAvatarsContent(_canvas->transform(), _root.get(), nullptr);
        // There is no windows manager here, so the fixture makes the window's calls itself: init,
        // a frame, show, subscribe, and one more frame before a test reads the rows.
        _view->OnInit({});
        _harness.Step();
        _view->ShowLogic();
        _view->OnSubscribe();
        _harness.Step();
    }

    AvatarsTab& Basic() { return *_view->Tab(AvatarsTabType::Basic); }
    // The live cells of the basic tab, in row order.
    std::vector<AvatarsCellView*> Cells() {
        std::vector<AvatarsCellView*> cells;
        VaneScrollV2* list = Basic().Scroller();
        // Walks the rows that are alive at the moment. The cast skips rows that hold no avatars,
        // such as the spaces, and the activity check skips the unused cells of a row that is not
        // full.
        for (int i = list->CurrentTopIndex(); i <= list->CurrentBottomIndex(); ++i) {
            if (auto* row = dynamic_cast<AvatarsRowView*>(list->LiveRow(i))) {
                for (AvatarsCellView* cell : row->Cells()) {
                    if (cell->gameObject()->activeSelf())
                        cells.push_back(cell);
                }
            }
        }
        return cells;
    }
    // Whole frames of 0.02 s, so a time that is no multiple of that is overshot by less than a
    // frame.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            _harness.Step(1, 0.02f);
    }

    Engine::HeadlessHarness _harness{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    ScriptedContent _content;
    GameObject* _canvas = nullptr;
    AvatarsWindowContent* _view = nullptr;
    // Runs after the root started, before the collection is built.
    std::function<void()> _beforeView;
};

TEST_F(AvatarsCollection, ShowsBothTabsWithTheDefaultCellFirst) {
    // Seven avatars and the default one make eight cells. As the default comes first, a cell's
    // index equals its avatar's id: cells[3] is avatar 3, the last collected, and cells[4] is
    // avatar 4, half filled.
    Show({100, 200, 300, 400, 500, 600, 700}, 3);
    EXPECT_EQ(_view->Tabs(), (std::vector<AvatarsTabType>{AvatarsTabType::Basic, AvatarsTabType::Special}));
    EXPECT_TRUE(_view->WithSegments());
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_TRUE(cells[0]->Data().IsDefault);
    EXPECT_TRUE(cells[0]->IsSelected());
    EXPECT_EQ(cells[3]->State(), AvatarsCellState::Unlocked);
    EXPECT_EQ(cells[4]->State(), AvatarsCellState::InProgress);
    // The avatar being earned is drawn grey, the others in their colours.
    EXPECT_TRUE(cells[4]->_spriteContainer->IsGray());
    EXPECT_FALSE(cells[3]->_spriteContainer->IsGray());
    EXPECT_FALSE(cells[0]->_spriteContainer->IsGray());
    const auto screens = _analytics->EventsNamed("avatar_screen");
    ASSERT_EQ(screens.size(), 1u);
    // The parameters are read by position: the first names the tab shown, the second where the
    // player came from.
    EXPECT_EQ(screens[0].Params[0].second, "avatars_basic");
    EXPECT_EQ(screens[0].Params[1].second, "me_screen");
}

// The avatar being filled is in progress from its first point: a new player
// and a player just past an unlock see it filling, not locked.
TEST_F(AvatarsCollection, CellStatesFollowTheCollectedPoints) {
    using S = AvatarsCellState;
    // One row of the table: what Show is given, the state expected of each cell, and what a tap on
    // the first uncollected cell says and reports.
    struct Case {
        const char* Name;
        std::uint32_t Unlocked;
        float NextShare;
        std::vector<S> States; // the default cell first
        std::string Tooltip;   // of the first cell that is not collected
        std::string Action;    // its tap's word
    };
    // The tooltip's number is what is left. The third avatar needs 300, so a share of 0 leaves 300
    // and a share of 0.5 leaves 150.
    const std::vector<Case> cases{
        {"a new player",
         0,
         0.f,
         {S::Default, S::InProgress, S::Locked, S::Locked, S::Locked},
         "collect 100",
         "avatar_progress"},
        {"just past an unlock",
         2,
         0.f,
         {S::Default, S::Unlocked, S::Unlocked, S::InProgress, S::Locked},
         "collect 300",
         "avatar_progress"},
        {"half way",
         2,
         0.5f,
         {S::Default, S::Unlocked, S::Unlocked, S::InProgress, S::Locked},
         "collect 150",
         "avatar_progress"},
        {"all collected", 4, 0.f, {S::Default, S::Unlocked, S::Unlocked, S::Unlocked, S::Unlocked}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Show({100, 200, 300, 400}, c.Unlocked, c.NextShare);
        const auto cells = Cells();
        std::vector<S> states;
        for (const AvatarsCellView* cell : cells)
            states.push_back(cell->State());
        EXPECT_EQ(states, c.States);
        EXPECT_TRUE(cells[0]->IsSelected());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Grey and the progress bar belong to the cell in progress, the lock to the locked
            // ones. A locked cell is not grey, so the three checks tell the states apart.
            EXPECT_EQ(cells[i]->_spriteContainer->IsGray(), states[i] == S::InProgress) << "cell " << i;
            EXPECT_EQ(cells[i]->_lock->activeSelf(), states[i] == S::Locked) << "cell " << i;
            EXPECT_EQ(cells[i]->_progressBar->gameObject()->activeSelf(), states[i] == S::InProgress)
                << "cell " << i;
        }
        // Finds the first cell not collected. When all are collected the search ends at
        // cells.end(), and the table must then expect no tooltip.
        const auto first = std::ranges::find_if(cells, [](const AvatarsCellView* cell) {
            return cell->State() == S::InProgress || cell->State() == S::Locked;
        });
        if (first != cells.end()) {
            (*first)->OnAvatarClick();
            EXPECT_EQ(_view->_tooltip->Text(), c.Tooltip);
            EXPECT_EQ(_analytics->EventsNamed("avatar_screen_action").back().Params[1].second, c.Action);
            EXPECT_FALSE((*first)->IsSelected()) << "a cell not collected is not picked";
        } else {
            EXPECT_TRUE(c.Tooltip.empty());
        }
        // The view was built on the root, so it goes before Forget drops that root. The pointer is
        // cleared because the next Show sets it anew and the destructor would otherwise destroy
        // the last canvas twice.
        Engine::Object::DestroyImmediate(_canvas);
        _canvas = nullptr;
        Forget();
    }
}

TEST_F(AvatarsCollection, AnUnlockedCellIsPickedAndALockedOneShowsItsTooltipOnce) {
    Show({100, 200, 300, 400, 500, 600, 700}, 3);
    auto cells = Cells();
    cells[2]->OnAvatarClick();
    // Half a second of frames lets the pick take effect before the selection and its event are
    // checked.
    Run(0.5f);
    EXPECT_EQ(Data().UserAvatarId, 2u);
    EXPECT_EQ(_analytics->EventsNamed("avatar_change").size(), 1u);
    const auto actions = _analytics->EventsNamed("avatar_screen_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Params,
              (std::vector<std::pair<std::string, std::string>>{
                  {"type", "avatars_basic"}, {"action", "avatar_unlocked"}, {"avatar_id", "2"}}));
    EXPECT_TRUE(cells[2]->IsSelected());

    AvatarsTooltip* tooltip = _view->_tooltip.Get();
    cells[4]->OnAvatarClick(); // in progress: 200 of 400
    EXPECT_TRUE(tooltip->IsShown());
    EXPECT_EQ(tooltip->Text(), "collect 200");
    EXPECT_EQ(Data().UserAvatarId, 2u);
    // Avatar 5 is behind avatar 4, which is not finished, so the tooltip sends the player to the
    // previous one instead of naming points.
    cells[5]->OnAvatarClick();
    EXPECT_EQ(tooltip->Text(), "previous first");
    Run(0.1f);
    // Read after a short run, so the second tap on the same cell is compared with a settled place:
    // the tooltip may not move while it is up.
    const auto placed = tooltip->rectTransform()->anchoredPosition();
    cells[5]->OnAvatarClick();
    EXPECT_EQ(tooltip->rectTransform()->anchoredPosition(), placed);
    // More than the 2.1 s that a tooltip takes in all (0.3 in, 1.5 shown, 0.3 out).
    Run(2.5f);
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_EQ(_analytics->EventsNamed("avatar_screen_action").back().Params[1].second, "avatar_locked");
}

TEST_F(AvatarsCollection, ADragOfTheListHidesTheTooltipAndTheWheelDoesNot) {
    // 41 cells are more than the screen holds, so the list really can scroll.
    Show(std::vector<std::uint32_t>(40, 100), 3);
    AvatarsTooltip* tooltip = _view->_tooltip.Get();
    VaneScrollV2* list = Basic().Scroller();
    // Cell 6 is a locked avatar, as 3 are collected and the fourth is in progress; a tap on a
    // collected one would pick it and show no tooltip.
    Cells()[6]->OnAvatarClick();
    ASSERT_TRUE(tooltip->IsShown());
    Engine::PointerEventData wheel;
    wheel.scrollDelta = {0, -1};
    list->OnScroll(wheel);
    EXPECT_TRUE(tooltip->IsShown());
    Engine::PointerEventData drag;
    // The drag begins one unit from the press and then moves on to 60, straight down, so it
    // belongs to the list and not to a turn of the page.
    drag.pressPosition = {187, 200};
    drag.position = {187, 201};
    list->OnBeginDrag(drag);
    drag.position = {187, 260};
    list->OnDrag(drag);
    EXPECT_FALSE(tooltip->IsShown());
    list->OnEndDrag(drag);
}

TEST_F(AvatarsCollection, TheSpecialSegmentShowsTheRetryRowWithoutACatalog) {
    Show({100, 200}, 1);
    // Drops the event of the first opening, so the single one counted below comes from the tab.
    _analytics->Clear();
    _view->OnTabClick(1);
    // The second tap on the tab already shown must do nothing: a single screen event is expected
    // for both.
    _view->OnTabClick(1);
    const auto screens = _analytics->EventsNamed("avatar_screen");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].Params[0].second, "avatars_special");
    EXPECT_EQ(screens[0].Params[1].second, "avatars_basic");
    AvatarsTab* special = _view->Tab(AvatarsTabType::Special);
    ASSERT_EQ(special->RowsData().size(), 1u);
    EXPECT_EQ(special->RowsData()[0].Kind, AvatarsRowKind::Retry);
    // With the retry row alone there is nothing to scroll, so the scroller is switched off.
    EXPECT_FALSE(special->Scroller()->enabled());
    auto* retry = dynamic_cast<AvatarsRetryRowView*>(special->Scroller()->LiveRow(0));
    ASSERT_NE(retry, nullptr);
    // Every request the backend holds fails: the row is offline.
    for (auto& request : _backend->Catalogs) {
        // The scripted backend has held the requests open until now; failing them is what moves
        // the row to its offline state.
        if (request.OnFailed)
            request.OnFailed();
    }
    _backend->Catalogs.clear();
    _harness.Step();
    EXPECT_EQ(retry->CurrentState(), AvatarsRetryRowView::State::Offline);
}

TEST_F(AvatarsCollection, ALongListKeepsOnlyTheRowsNearTheView) {
    Show(std::vector<std::uint32_t>(5000, 100), 10);
    VaneScrollV2* list = Basic().Scroller();
    // A bound with room to spare: a view 600 high would give 800 / 136 = 5 whole rows, doubled and
    // with 4 added, 14. It depends on the height of the view and not on the 5000 avatars.
    const int rowsInReach = [&] {
        // Rows are about 112 high with 24 between: the view and 100 above and below.
        return static_cast<int>((list->ViewHeight() + 200) / (112 + 24)) * 2 + 4;
    }();
    std::size_t most = 0;
    for (int step = 0; step < 200; ++step) {
        // Each step is 97, less than the 136 from one row to the next, so rows are taken and given
        // back one by one. 200 steps make 19400, about 142 rows, which is why the top index must
        // end above 100.
        list->SetContentAnchoredPosition({0, list->Content()->anchoredPosition().y + 97});
        _harness.Step();
        const auto* pool = Basic().Factory().Pool("basic");
        ASSERT_NE(pool, nullptr);
        // The peak is kept and not the last size, so a pool that grew for a while in the middle
        // would be noticed too.
        most = std::max(most, pool->size());
    }
    EXPECT_LE(static_cast<int>(most), rowsInReach);
    EXPECT_GT(list->CurrentTopIndex(), 100);
}

} // namespace
} // namespace Corvane::Avatars::Testing

namespace Corvane::Avatars::Testing {
namespace {

// The tabs' pager, dragged through the basic list as a finger would: the
// list hands a horizontal drag to the pages' scroll view and listener.
class AvatarsPager : public AvatarsCollection {
protected:
    // A whole drag inside one frame. The event at the start already carries the full distance, so
    // the direction is known when the list decides whether the drag is its own or the pager's.
    void Swipe(Engine::Vector2 delta) {
        // The drag must go through the list of the current tab, which after a turn is another one.
        VaneScrollV2* list =
            _view->Tab(_view->Tabs()[static_cast<std::size_t>(_view->CurrentIndex())])->Scroller();
        Engine::PointerEventData e;
        e.pressPosition = {200, 300};
        e.position = e.pressPosition + delta;
        list->OnBeginDrag(e);
        list->OnDrag(e);
        list->OnEndDrag(e);
    }
    // The pages lie side by side under one root: x is 0 on the first page and minus one page width
    // on the second.
    float PagesX() const { return _view->_pagesViewer->_contentRoot->anchoredPosition().x; }
    float PageWidth() const { return _view->_viewerRectTransform->rect().width; }
};

TEST_F(AvatarsPager, ATurnNeedsFivePixelsMoreAcrossThanDownAndAPageThere) {
    // Set before Show, as Start copies it into the settings the root is made with.
    _enabledSwipes = true;
    Show({100, 200, 300}, 1);
    ASSERT_TRUE(_view->UseSwipes());
    _analytics->Clear();
    // The cases build on each other, each starting from the tab the one before left. Across must
    // beat down by 5: 4.9 is short of it, 30 against 40 is negative, 30 against 5 leaves 25 and
    // turns, and 6 against 0 turns back.
    struct Case {
        const char* What;
        Engine::Vector2 Delta;
        int Tab;
    };
    for (const Case& c :
         {Case{"4.9 px", {-4.9f, 0}, 0}, Case{"more down than across", {-30, 40}, 0},
          Case{"no page to the left", {30, 0}, 0}, Case{"to the left: next", {-30, 5}, 1},
          Case{"no page to the right", {-30, 0}, 1}, Case{"to the right: previous", {6, 0}, 0}}) {
        SCOPED_TRACE(c.What);
        Swipe(c.Delta);
        EXPECT_EQ(_view->CurrentIndex(), c.Tab);
        // Longer than the 0.33 s of a turn, so the pages are at rest when their place is measured
        // and the next swipe begins.
        Run(0.4f);
        EXPECT_NEAR(PagesX(), -PageWidth() * static_cast<float>(c.Tab), 0.01f);
    }
    const auto screens = _analytics->EventsNamed("avatar_screen");
    // Six swipes, two turns: the refused ones must not report a screen.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].Params[0].second, "avatars_special");
    EXPECT_EQ(screens[0].Params[1].second, "avatars_basic");
    EXPECT_EQ(screens[1].Params[0].second, "avatars_basic");
    EXPECT_TRUE(_analytics->EventsNamed("avatar_screen_action").empty()) << "a swipe is no segment tap";
}

TEST_F(AvatarsPager, APageTurnsInAThirdOfASecondEasedOut) {
    _enabledSwipes = true;
    Show({100, 200, 300}, 1);
    Swipe({-40, 0});
    // Out-quad: three quarters of the way at half the time (the tween may
    // take its first step in the frame it starts).
    for (int i = 0; i < 11; ++i)
        _harness.Step(1, 0.015f);
    // 11 frames of 0.015 s are 0.165 s, half of 0.33: 1 - 0.5 * 0.5 = 0.75. With one frame more it
    // is 0.18 / 0.33 = 0.545, giving 0.79, so 0.80 is the upper bound.
    EXPECT_GE(-PagesX() / PageWidth(), 0.75f - 0.001f);
    EXPECT_LE(-PagesX() / PageWidth(), 0.80f);
    // Nine more make 20 frames, 0.30 s, and even with one extra frame (0.315 s) the turn is not
    // over.
    for (int i = 0; i < 9; ++i)
        _harness.Step(1, 0.015f);
    EXPECT_TRUE(_view->_pagesViewer->IsMoving()) << "0.3 s of 0.33";
    // This brings the time to 0.35 s, past the end, where the page must sit exactly in its place.
    _harness.Step(1, 0.05f);
    EXPECT_FLOAT_EQ(PagesX(), -PageWidth());
    EXPECT_FALSE(_view->_pagesViewer->IsMoving());
    // The special page was filled when the drag began, so it arrives full.
    EXPECT_TRUE(_view->Tab(AvatarsTabType::Special)->IsShown());
}

TEST_F(AvatarsPager, InArabicASwipeToTheLeftGoesBack) {
    _enabledSwipes = true;
    // Set before Show, so that the collection is built for a language read from right to left.
    _texts->SetLanguage("ar");
    Show({100, 200, 300}, 1);
    // Starts from the second tab, since on the first one there is no page to go back to.
    _view->OnTabClick(1);
    Run(0.4f);
    ASSERT_EQ(_view->CurrentIndex(), 1);
    Swipe({-30, 0});
    // No frame has run since the swipe: the index changes with the end of the drag, and the pages
    // follow.
    EXPECT_EQ(_view->CurrentIndex(), 0);
    Swipe({30, 0});
    EXPECT_EQ(_view->CurrentIndex(), 1);
}

TEST_F(AvatarsPager, WithSwipesOffADragAcrossTurnsNothingAndSegmentsJump) {
    // `_enabledSwipes` keeps its default of false here.
    Show({100, 200, 300}, 1);
    ASSERT_FALSE(_view->UseSwipes());
    Swipe({-60, 0});
    Run(0.4f);
    EXPECT_EQ(_view->CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(PagesX(), 0);
    _view->OnTabClick(1);
    // Checked without stepping a frame: with swipes off a tap on a segment places the page
    // directly, with no tween.
    EXPECT_FLOAT_EQ(PagesX(), -PageWidth()) << "at once";
}

} // namespace
} // namespace Corvane::Avatars::Testing

namespace Corvane::Avatars::Testing {
namespace {

TEST_F(AvatarsCollection, ADownloadedCatalogWithNothingToShowIsOneFullHeightEmptyRow) {
    // An empty list of amounts still gives the root a catalog, one without models. That is the
    // empty state, not the retry row shown when no catalog is there.
    Show({}, 0);
    AvatarsTab& basic = Basic();
    ASSERT_EQ(basic.RowsData().size(), 1u);
    EXPECT_EQ(basic.RowsData()[0].Kind, AvatarsRowKind::Empty);
    AScrollerRowItem* row = basic.Scroller()->LiveRow(0);
    ASSERT_NE(row, nullptr);
    // The row fills the list down to the bottom offset, so its message has the whole visible
    // height to itself.
    EXPECT_FLOAT_EQ(row->Height, basic.Scroller()->rectTransform()->rect().height - _view->_bottomOffset);
    EXPECT_FALSE(basic.Scroller()->enabled()) << "nothing scrolls";
}

TEST_F(AvatarsCollection, ReopeningShowsTheTabShownLast) {
    Show({100, 200}, 1);
    _view->OnTabClick(1);
    _view->HideLogic();
    // Cleared while the collection is hidden, so the one event left comes from the reopening.
    _analytics->Clear();
    _view->ShowLogic();
    _harness.Step();
    EXPECT_EQ(_view->CurrentIndex(), 1);
    EXPECT_TRUE(_view->Tab(AvatarsTabType::Special)->IsShown());
    EXPECT_FALSE(Basic().IsShown());
    const auto screens = _analytics->EventsNamed("avatar_screen");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].Params[0].second, "avatars_special");
    // The source is the screen outside again and not the basic tab, because this is an opening and
    // no change of tab.
    EXPECT_EQ(screens[0].Params[1].second, "me_screen");
}

TEST_F(AvatarsCollection, AnOrientationChangeRebuildsTheRowsOneFrameLater) {
    Show({100, 200, 300}, 1);
    int rebuilt = 0;
    // Counts the list's updates, which stand for rebuilt rows here.
    auto token = Basic().Scroller()->ScrollUpdated.Subscribe([&](int) { ++rebuilt; });
    _view->OnOrientationChanged();
    EXPECT_EQ(rebuilt, 0) << "the new layout is not there yet";
    _harness.Step();
    EXPECT_EQ(rebuilt, 1);
    // A second frame shows that the rebuild was a single one and does not repeat.
    _harness.Step();
    EXPECT_EQ(rebuilt, 1);
}

} // namespace
} // namespace Corvane::Avatars::Testing

namespace Corvane::Avatars::Testing {
namespace {

// Over the first and the last cell of a row a long hint keeps 8 units from
// the list's sides and is at most 240 wide; it fades in over 0.3 s, stays
// 1.5 s and fades out over 0.3 s.
TEST_F(AvatarsCollection, TheTooltipStaysInsideTheListAndTimesItsFades) {
    // Longer texts replace the constructor's short ones before Show, as a short hint would fit
    // anywhere and prove nothing about the edges.
    _texts->SetText("um_avatars_tooltip_collect_0",
                    "collect {0} more points in your games to unlock this one");
    _texts->SetText("um_avatars_tooltip_get_previous",
                    "unlock the avatar before this one first, then come back");
    Show({100, 200, 300, 400, 500, 600, 700}, 3);
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 8u);
    AvatarsTooltip* tooltip = _view->_tooltip.Get();
    const auto parent = _view->_viewerRectTransform->GetWorldCorners();
    // Cell 4 opens the second row of four and cell 7 closes it. Cell 4 is in progress and shows
    // the first text, cell 7 is locked and shows the second, so both hints are measured.
    for (const std::size_t index : {std::size_t{4}, std::size_t{7}}) {
        SCOPED_TRACE(index);
        cells[index]->OnAvatarClick();
        Run(0.3f);
        EXPECT_NEAR(tooltip->_canvasGroup->alpha(), 1, 0.01f);
        const auto box = tooltip->_content->GetWorldCorners();
        // Corner 0 is at the lower left and corner 2 at the upper right, so their x values give
        // the width and both sides.
        EXPECT_LE(box[2].x - box[0].x, AvatarsTooltip::MaxWidth + 0.01f);
        EXPECT_GT(box[2].x - box[0].x, 200) << "the long hint takes the width";
        EXPECT_GE(box[0].x, parent[0].x + AvatarsTooltip::OffsetFromParentSide - 0.5f);
        EXPECT_LE(box[2].x, parent[2].x - AvatarsTooltip::OffsetFromParentSide + 0.5f);
        // 0.3 + 1.4 = 1.7 s, just before the fade out begins at 0.3 + 1.5 = 1.8 s.
        Run(1.4f);
        EXPECT_TRUE(tooltip->IsShown()) << "1.7 s in";
        Run(0.2f);
        // IsShown turns false when the fade out begins, at 1.8 s, and not when the tooltip has
        // become invisible.
        EXPECT_FALSE(tooltip->IsShown()) << "1.9 s in";
        // Brings the time to 2.25 s, past the end at 2.1 s, so the next cell starts with the
        // tooltip gone.
        Run(0.35f);
        EXPECT_NEAR(tooltip->_canvasGroup->alpha(), 0, 0.01f);
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing

namespace Corvane::Avatars::Testing {
namespace {

using Reply = Tests::FakeWebServices::Reply;

// The Special tab's retry row against the catalog service on loopback: a
// failing service leaves it offline, a good one brings the held avatar.
class AvatarsRetryOnLoopback : public AvatarsCollection {
protected:
    AvatarsRetryOnLoopback() {
        Net::CNetworkOptions options;
        options.HasInternet = [] { return true; };
        // The retries follow each other without a wait, so a failing service is given up on
        // quickly.
        options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
        options.DeadlineSeconds = 0;
        _network = std::make_unique<Net::CNetwork>(7, options);
        // The real backend controller over a real network object takes the place of the scripted
        // one, so `_backend` stays null in these tests.
        _makeBackend = [this](AvatarsDataController& data, float) -> std::unique_ptr<IAvatarsBackend> {
            return std::make_unique<AvatarsBackendController>(
                *_network, data, _app, _ab, [] { return "en"; }, AvatarsServiceLinks{_server.Url("/"), ""},
                0.f);
        };
        // Held special avatars whose catalog entries are not on the device.
        _beforeView = [this] {
            // `_held` is read when Show runs and not here, so a test can still change it first.
            for (const std::uint32_t id : _held) {
                AvatarSpecialModel model;
                model.Id = id;
                model.Type = AvatarType::Special;
                // The time grows with the id, so a higher id counts as received later and comes
                // first in the list.
                model.ReceivedTimestamp = 1766970000 + id;
                Data().SpecialModels.push_back(model);
                Data().CachedSpecialIds.push_back(id);
            }
        };
    }
    ~AvatarsRetryOnLoopback() override {
        // The order matters: the view uses the root, and the root's backend holds a reference to
        // the network. This class's members would go before the base's `_root`, so the three are
        // taken down by hand, and `_canvas` is cleared to keep the base destructor from destroying
        // it again.
        if (_canvas != nullptr)
            Engine::Object::DestroyImmediate(_canvas);
        _canvas = nullptr;
        _root.reset();
        _network.reset();
    }

    // Not a 5xx: one of those stops the catalog requests for the session.
    static Reply Failing() {
        Reply reply;
        reply.status = 404;
        return reply;
    }
    static Reply Owl() { return Entries({12}); }
    static Reply Entries(const std::vector<std::uint32_t>& ids) {
        AvatarsCatalogResponseSpecialModel catalog;
        catalog.cdn.push_back("http://127.0.0.1:9/");
        for (const std::uint32_t id : ids) {
            AvatarsCatalogResponseSpecialAvatarModel entry;
            entry.avatar_id = id;
            entry.res = "special/" + std::to_string(id);
            entry.crc = 1;
            entry.localization.Add("title", "Avatar " + std::to_string(id));
            catalog.models.push_back(entry);
        }
        // The same encoding as a real catalog reply, so the whole way from the bytes to the rows
        // is exercised.
        const auto bytes =
            Serialization::GeneratedContainer<AvatarsCatalogResponseSpecialModel>::SerializeContainer(
                catalog);
        Reply reply;
        reply.body.assign(bytes.begin(), bytes.end());
        return reply;
    }
    // Steps frames while real sockets work, until nothing is in flight.
    bool Settle() {
        // All three must hold: a request may be done while another waits its turn, and the catalog
        // may still be taking in a reply after the network has gone quiet.
        return Tests::StepUntil(_harness.host(), [this] {
            return _network->RequestsInProcessNow() == 0 && _network->WaitingCount() == 0 &&
                   !_root->Special()->CatalogController().IsUpdating();
        });
    }
    AvatarsRetryRowView* RetryRow() {
        // Looked up afresh each time, since a rebuilt list may have another view there; null when
        // the first row is no retry row.
        return dynamic_cast<AvatarsRetryRowView*>(
            _view->Tab(AvatarsTabType::Special)->Scroller()->LiveRow(0));
    }

    // The ids of the shown special cells, in order.
    std::vector<std::uint32_t> SpecialCells() {
        // Taken from the rows' data and not from live views, so rows out of sight count too; rows
        // without cells add nothing.
        std::vector<std::uint32_t> ids;
        for (const AvatarsRowData& row : _view->Tab(AvatarsTabType::Special)->RowsData()) {
            for (const AvatarsCellData& cell : row.Cells)
                ids.push_back(cell.Id);
        }
        return ids;
    }

    std::vector<std::uint32_t> _held{12};
    Tests::FakeWebServices _server;
    Fakes::FakeVaneAppController _app;
    Platform::NoAbTests _ab;
    std::unique_ptr<Net::CNetwork> _network;
};

TEST_F(AvatarsRetryOnLoopback, AFailingServiceStaysOfflineAGoodOneRebuildsTheList) {
    // The route is set before Show, because the root asks for the catalog as soon as it starts.
    _server.Route("POST", "/api/v1/avatars/special", {Failing()});
    Show({100, 200}, 1);
    _view->OnTabClick(1);
    ASSERT_TRUE(Settle());
    ASSERT_NE(RetryRow(), nullptr);
    EXPECT_EQ(RetryRow()->CurrentState(), AvatarsRetryRowView::State::Offline);

    // The count before the tap is the baseline. The check below asks for more and not for exactly
    // one, as a failed request may be repeated.
    const std::size_t asked = _server.RequestCount("/api/v1/avatars/special");
    RetryRow()->_retryButton->onClick().Invoke();
    ASSERT_TRUE(Settle());
    EXPECT_GT(_server.RequestCount("/api/v1/avatars/special"), asked);
    ASSERT_NE(RetryRow(), nullptr);
    EXPECT_EQ(RetryRow()->CurrentState(), AvatarsRetryRowView::State::Offline);

    // From here the same address answers well, so the next tap on retry is the only thing that can
    // bring the list.
    _server.Route("POST", "/api/v1/avatars/special", {Owl()});
    RetryRow()->_retryButton->onClick().Invoke();
    ASSERT_TRUE(Settle());
    // One more frame for the list to rebuild its rows from the new catalog.
    _harness.Step();
    const auto& rows = _view->Tab(AvatarsTabType::Special)->RowsData();
    ASSERT_EQ(rows.size(), 3u) << "space, the owl's row, space";
    EXPECT_EQ(rows[1].Kind, AvatarsRowKind::Avatars);
    ASSERT_EQ(rows[1].Cells.size(), 1u);
    EXPECT_EQ(rows[1].Cells[0].Id, 12u);
}

} // namespace
} // namespace Corvane::Avatars::Testing

namespace Corvane::Avatars::Testing {
namespace {

using UiElements::TabBarButtonType;

// The phone screen in a windows manager, with the game's tab bar.
class AvatarsPhoneScreen : public AvatarsRoot {
protected:
    AvatarsPhoneScreen() {
        // As in the other fixtures, before Start, which hands the pointer on.
        _pictures = &_content;
        Start(std::vector<std::uint32_t>{100, 200});
        // The bar is registered under a name first, because the setup below refers to its template
        // by that name.
        Engine::TemplateRegistry::Register("test.tab_bar", [](Engine::Transform* parent) {
            return UiElements::BuildTabBar(
                       parent, {{TabBarButtonType::Main, "Main", {}}, {TabBarButtonType::Me, "Me", {}}})
                ->gameObject();
        });
        AvatarsTabBarSetup bar;
        bar.Template = Engine::TemplateReference::ByName("test.tab_bar");
        bar.Buttons = {TabBarButtonType::Main, TabBarButtonType::Me};
        bar.Click = [this](TabBarButtonType type) {
            _clicks.push_back(type);
            // Noted at the moment of the click, since afterwards it could no longer be told
            // whether the screen was hidden before the button went on or after.
            _shownAtClick = _screen->gameObject()->activeInHierarchy();
        };
        AvatarsTemplates::RegisterAvatarsScreen(_root.get(), nullptr, bar);
        AvatarsTemplates::AddAvatarsScreenTo(*_scene);
        _manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _manager->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{_scene}), nullptr,
            nullptr, _manager->MakeStack());
        AvatarsScreenData data;
        data.NeedBackButton = true;
        // The transition the screen leaves with. The second opening in the back button test goes
        // without one.
        data.CloseTransition = std::make_shared<UiElements::VaneTransition>(
            UiElements::VaneTransitionType::Back, UiElements::VaneTransitionDirection::FromLeftToRight);
        _screen = _manager->Open<AvatarsScreenVc>(data, false).get();
        // A second of frames lets the opening finish, so the tests begin with a screen at rest.
        Run(1);
    }
    // The windows go first, while the root and the harness still exist.
    ~AvatarsPhoneScreen() override { Engine::Object::DestroyImmediate(_manager->gameObject()); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            _harness.Step(1, 0.02f);
    }
    std::size_t BackEvents() const {
        std::size_t count = 0;
        for (const auto& event : _analytics->EventsNamed("avatar_screen_action")) {
            // Compared as optionals, so an event without the parameter is simply not counted.
            if (event.Param("action") == std::optional<std::string>("back"))
                ++count;
        }
        return count;
    }

    Engine::HeadlessHarness _harness{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    ScriptedContent _content;
    std::shared_ptr<VaneUI::UiSceneSettings> _scene = std::make_shared<VaneUI::UiSceneSettings>();
    VaneUI::WindowsManager* _manager = nullptr;
    AvatarsScreenVc* _screen = nullptr;
    std::vector<TabBarButtonType> _clicks;
    // Starts as true, so the check for false can pass only if the click handler really ran and
    // found the screen hidden.
    bool _shownAtClick = true;
};

TEST_F(AvatarsPhoneScreen, TheTabBarsMeDoesNothingAnotherButtonHidesTheScreenFirst) {
    ASSERT_NE(_screen, nullptr);
    UiElements::TabBarController* bar = _screen->TabBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    ASSERT_NE(bar->ActualButton(), nullptr);
    EXPECT_EQ(bar->ActualButton()->Type, TabBarButtonType::Me);
    // The body's lower edge must be at least the bar's height above the bottom, or the last rows
    // would lie under the bar.
    EXPECT_GE(_screen->_bodyRectTransform->offsetMin().y, bar->GetPreferredHeight() - 0.01f)
        << "the list ends above it";

    // Me is the button already chosen, as checked above, so it must neither reach the click
    // handler nor close the screen.
    bar->OnButtonClick(TabBarButtonType::Me);
    Run(1);
    EXPECT_TRUE(_clicks.empty());
    EXPECT_TRUE(_screen->gameObject()->activeInHierarchy());

    bar->OnButtonClick(TabBarButtonType::Main);
    Run(1);
    ASSERT_EQ(_clicks, (std::vector<TabBarButtonType>{TabBarButtonType::Main}));
    EXPECT_FALSE(_shownAtClick) << "the screen was hidden before the button went on";
}

TEST_F(AvatarsPhoneScreen, TheBackKeyLeavesWithoutSoundOrEventTheBackButtonWithBoth) {
    // A baseline, so the sounds are compared by difference and what opening may have played does
    // not count.
    const int sounds = _adapter.Sounds;
    // The road of the back key: the screen closes, with no sound and no event.
    _screen->OnDone();
    Run(1);
    EXPECT_EQ(_adapter.Sounds, sounds);
    EXPECT_EQ(BackEvents(), 0u);
    EXPECT_FALSE(_screen->gameObject()->activeInHierarchy());

    // The first part closed the screen, so it is opened again for the button, and `_screen` must
    // be taken from the new call.
    AvatarsScreenData data;
    data.NeedBackButton = true;
    _screen = _manager->Open<AvatarsScreenVc>(data, false).get();
    Run(1);
    ASSERT_TRUE(_screen->_backButton->gameObject()->activeInHierarchy());
    // The visible button closes the screen too, but adds one sound and one "back" event.
    _screen->_backButton->onClick().Invoke();
    Run(1);
    EXPECT_EQ(_adapter.Sounds, sounds + 1);
    EXPECT_EQ(BackEvents(), 1u);
    EXPECT_FALSE(_screen->gameObject()->activeInHierarchy());
}

} // namespace
} // namespace Corvane::Avatars::Testing

namespace Corvane::Avatars::Testing {
namespace {

// 14 is held but its entry comes with a later reply, which arrives while
// the collection is hidden: the next opening shows it.
TEST_F(AvatarsRetryOnLoopback, AHeldAvatarWithoutItsEntryWaitsAndAReplyWhileHiddenShowsAtTheNextOpening) {
    // Replaces the default before Show, whose hook turns these ids into held avatars.
    _held = {12, 14};
    _server.Route("POST", "/api/v1/avatars/special", {Entries({12})});
    Show({100, 200}, 1);
    _view->OnTabClick(1);
    ASSERT_TRUE(Settle());
    _harness.Step();
    EXPECT_EQ(SpecialCells(), (std::vector<std::uint32_t>{12}));

    // The fuller reply is in place before the collection is shown again, so the request made by
    // that showing gets it.
    _server.Route("POST", "/api/v1/avatars/special", {Entries({12, 14})});
    _view->HideLogic();
    // Shown and hidden at once, with no frame between: the request is sent, but its reply can
    // arrive only while the collection is hidden.
    _view->ShowLogic();
    _view->HideLogic();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SpecialCells(), (std::vector<std::uint32_t>{12})) << "nothing redrawn while hidden";
    _view->ShowLogic();
    // The rows are redrawn in the frame after the opening. Avatar 14 has the later time and so
    // stands before 12.
    _harness.Step();
    EXPECT_EQ(SpecialCells(), (std::vector<std::uint32_t>{14, 12})) << "newest first";
}

TEST_F(AvatarsCollection, ASavedSpecialCatalogListingAnIdTwiceIsRefusedAndTheTabIsTheRetryRow) {
    AvatarsCatalogResponseSpecialModel catalog;
    catalog.cdn.push_back("https://content.invalid/");
    // Two entries alike in id, path and checksum: the repeated id alone must be enough to refuse
    // the whole catalog.
    for (int copy = 0; copy < 2; ++copy) {
        AvatarsCatalogResponseSpecialAvatarModel entry;
        entry.avatar_id = 12;
        entry.res = "special/12";
        entry.crc = 1;
        catalog.models.push_back(entry);
    }
    // Written before Show, so the root finds it as a saved catalog when it starts.
    Tests::WriteFileBytes(std::filesystem::path(Utils::ApplicationUtils::OpsResources()) /
                              "com.corvane.avatars" / "SpecialCatalog",
                          EncodeCatalog(catalog));
    // Avatar 12 is held, so an accepted catalog would have given a row with its cell; the retry
    // row therefore shows the refusal and not just an empty collection.
    _beforeView = [this] {
        AvatarSpecialModel model;
        model.Id = 12;
        model.Type = AvatarType::Special;
        Data().SpecialModels.push_back(model);
    };
    Show({100, 200}, 1);
    _view->OnTabClick(1);
    const auto& rows = _view->Tab(AvatarsTabType::Special)->RowsData();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Kind, AvatarsRowKind::Retry);
    EXPECT_FALSE(_root->Special()->CatalogController().IsDownloaded());
}

} // namespace
} // namespace Corvane::Avatars::Testing
