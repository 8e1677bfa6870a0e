// The avatars collection on a phone-sized headless screen: the tabs and
// their rows, picking an avatar, the locked cell's shake and tooltip, the
// Special tab's retry row, and how many rows a long list keeps alive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/AvatarsPictureSupport.h"
#include "avatars/AvatarsRootSupport.h"
#include "avatars/ui/AvatarsScreen.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"

namespace Corvane::Avatars::Testing {
namespace {

using Engine::GameObject;

class AvatarsCollection : public AvatarsRoot {
protected:
    AvatarsCollection() {
        _pictures = &_content;
        _texts->SetText("um_avatars_tooltip_collect_0", "collect {0}");
        _texts->SetText("um_avatars_tooltip_get_previous", "previous first");
        _texts->SetText("um_avatars_tab_basic", "Basic");
        _texts->SetText("um_avatars_tab_special", "Special");
    }
    ~AvatarsCollection() override {
        if (_canvas != nullptr) Engine::Object::DestroyImmediate(_canvas);
    }

    // `amounts` basic avatars, the first `unlocked` of them collected and the
    // next one half way; then the collection is shown.
    void Show(std::vector<std::uint32_t> amounts, std::uint32_t unlocked) {
        Start(amounts);
        for (std::uint32_t id = 1; id <= unlocked + 1 && id <= amounts.size(); ++id) {
            AvatarBasicModelProgress* progress = _root->DataController()->GetBasicModel(id)->Progress.Find(0);
            progress->Current = id <= unlocked ? progress->Required : progress->Required / 2;
        }
        _canvas = GameObject::Create("Canvas");
        _canvas->AddComponent<Engine::Canvas>();
        _canvas->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({375, 667});
        _view = AvatarsTemplates::BuildAvatarsContent(_canvas->transform(), _root.get(), nullptr);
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
        for (int i = list->CurrentTopIndex(); i <= list->CurrentBottomIndex(); ++i) {
            if (auto* row = dynamic_cast<AvatarsRowView*>(list->LiveRow(i))) {
                for (AvatarsCellView* cell : row->Cells()) {
                    if (cell->gameObject()->activeSelf()) cells.push_back(cell);
                }
            }
        }
        return cells;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) _harness.Step(1, 0.02f);
    }

    Engine::HeadlessHarness _harness{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    ScriptedContent _content;
    GameObject* _canvas = nullptr;
    AvatarsWindowContent* _view = nullptr;
};

TEST_F(AvatarsCollection, ShowsBothTabsWithTheDefaultCellFirst) {
    Show({100, 200, 300, 400, 500, 600, 700}, 3);
    EXPECT_EQ(_view->Tabs(), (std::vector<AvatarsTabType>{AvatarsTabType::Basic, AvatarsTabType::Special}));
    EXPECT_TRUE(_view->WithSegments());
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_TRUE(cells[0]->Data().IsDefault);
    EXPECT_TRUE(cells[0]->IsSelected());
    EXPECT_FALSE(cells[3]->IsLocked());
    EXPECT_TRUE(cells[4]->IsLocked());
    const auto screens = _analytics->EventsNamed("avatar_screen");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].Params[0].second, "avatars_basic");
    EXPECT_EQ(screens[0].Params[1].second, "me_screen");
}

TEST_F(AvatarsCollection, AnUnlockedCellIsPickedAndALockedOneShowsItsTooltipOnce) {
    Show({100, 200, 300, 400, 500, 600, 700}, 3);
    auto cells = Cells();
    cells[2]->OnAvatarClick();
    Run(0.5f);
    EXPECT_EQ(Data().UserAvatarId, 2u);
    EXPECT_EQ(_analytics->EventsNamed("avatar_change").size(), 1u);
    const auto actions = _analytics->EventsNamed("avatar_screen_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Params,
              (std::vector<std::pair<std::string, std::string>>{{"type", "avatars_basic"}, {"action", "avatar_unlocked"},
                                                                 {"avatar_id", "2"}}));
    EXPECT_TRUE(cells[2]->IsSelected());

    AvatarsTooltip* tooltip = _view->_tooltip.Get();
    cells[4]->OnAvatarClick(); // in progress: 200 of 400
    EXPECT_TRUE(tooltip->IsShown());
    EXPECT_EQ(tooltip->Text(), "collect 200");
    EXPECT_EQ(Data().UserAvatarId, 2u);
    cells[5]->OnAvatarClick();
    EXPECT_EQ(tooltip->Text(), "previous first");
    Run(0.1f);
    const auto placed = tooltip->rectTransform()->anchoredPosition();
    cells[5]->OnAvatarClick();
    EXPECT_EQ(tooltip->rectTransform()->anchoredPosition(), placed);
    Run(2.5f);
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_EQ(_analytics->EventsNamed("avatar_screen_action").back().Params[1].second, "avatar_locked");
}

TEST_F(AvatarsCollection, ADragOfTheListHidesTheTooltipAndTheWheelDoesNot) {
    Show(std::vector<std::uint32_t>(40, 100), 3);
    AvatarsTooltip* tooltip = _view->_tooltip.Get();
    VaneScrollV2* list = Basic().Scroller();
    Cells()[6]->OnAvatarClick();
    ASSERT_TRUE(tooltip->IsShown());
    Engine::PointerEventData wheel;
    wheel.scrollDelta = {0, -1};
    list->OnScroll(wheel);
    EXPECT_TRUE(tooltip->IsShown());
    Engine::PointerEventData drag;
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
    _analytics->Clear();
    _view->OnTabClick(1);
    _view->OnTabClick(1);
    const auto screens = _analytics->EventsNamed("avatar_screen");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].Params[0].second, "avatars_special");
    EXPECT_EQ(screens[0].Params[1].second, "avatars_basic");
    AvatarsTab* special = _view->Tab(AvatarsTabType::Special);
    ASSERT_EQ(special->RowsData().size(), 1u);
    EXPECT_EQ(special->RowsData()[0].Kind, AvatarsRowKind::Retry);
    EXPECT_FALSE(special->Scroller()->enabled());
    auto* retry = dynamic_cast<AvatarsRetryRowView*>(special->Scroller()->LiveRow(0));
    ASSERT_NE(retry, nullptr);
    // Every request the backend holds fails: the row is offline.
    for (auto& request : _backend->Catalogs) {
        if (request.OnFailed) request.OnFailed();
    }
    _backend->Catalogs.clear();
    _harness.Step();
    EXPECT_EQ(retry->CurrentState(), AvatarsRetryRowView::State::Offline);
}

TEST_F(AvatarsCollection, ALongListKeepsOnlyTheRowsNearTheView) {
    Show(std::vector<std::uint32_t>(5000, 100), 10);
    VaneScrollV2* list = Basic().Scroller();
    const int rowsInReach = [&] {
        // Rows are about 112 high with 24 between: the view and 100 above and below.
        return static_cast<int>((list->ViewHeight() + 200) / (112 + 24)) * 2 + 4;
    }();
    std::size_t most = 0;
    for (int step = 0; step < 200; ++step) {
        list->SetContentAnchoredPosition({0, list->Content()->anchoredPosition().y + 97});
        _harness.Step();
        const auto* pool = Basic().Factory().Pool("basic");
        ASSERT_NE(pool, nullptr);
        most = std::max(most, pool->size());
    }
    EXPECT_LE(static_cast<int>(most), rowsInReach);
    EXPECT_GT(list->CurrentTopIndex(), 100);
}

} // namespace
} // namespace Corvane::Avatars::Testing
