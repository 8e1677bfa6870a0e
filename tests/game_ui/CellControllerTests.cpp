/*
 * Tests one cell controller on its own, without a board, factory or pools. Cell() builds a view
 * from the template and a controller over it, with a style that gives each colour key its own
 * colour. The tests then request states, advance the clock and compare the view's colours with the
 * expected keys. Most states remember the one before them, so several tests check where a cell
 * lands when a state is undone or interrupted.
 */
#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/cells/CellViewTemplate.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::Color;
using K = BoardStyleColorKey;
using S = CellViewState;

// Every key its own colour: red is the key's value / 40.
Color KeyColor(K key) {
    // Equal keys give exactly equal floats, so a cell at rest can be compared without a tolerance.
    return Color(static_cast<float>(key) / 40.0f, 0.5f, 0.25f, 1);
}

// The name matters more than the picture, because GetSpriteNumber reads the digit from it.
std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = Engine::Sprite::Create(
        Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), Engine::Rect{0, 0, 4, 4});
    sprite->SetName(name);
    return sprite;
}

std::shared_ptr<ScriptableBoardStyle> TestStyle() {
    std::vector<ScriptableBoardStyle::ColorContainer> colors;
    for (const auto& entry : EnumNames(K{})) {
        colors.push_back({entry.Value, KeyColor(entry.Value)});
    }
    std::vector<std::shared_ptr<Engine::Sprite>> numbers;
    for (int d = 1; d <= 9; ++d) {
        // Digit d goes to index d - 1, under the name the number is read back from.
        numbers.push_back(NamedSprite("num_" + std::to_string(d)));
    }
    return std::make_shared<ScriptableBoardStyle>(std::move(colors), nullptr, std::move(numbers));
}

class CellControllerTest : public ::testing::Test {
protected:
    CellControllerTest() : host(Engine::DeviceProfile::ForWindow(400, 800, 160)) {}

    void TearDown() override {
        for (Engine::GameObject* go : host.GetRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        // The dispatcher's queue is static, so work left in it would carry over into the next
        // test.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }

    // A cell with the digit 7, open or closed, at rest.
    CellController& Cell(bool closed = false, int number = 7) {
        // A further call in the same test builds a new root, view and controller. The old
        // controller is destroyed, so a reference from an earlier call must not be used again,
        // while the old root stays until TearDown.
        root = Engine::GameObject::Create("Cells");
        view = CellViewTemplate::Create(root->transform(), nullptr);
        controller = std::make_unique<CellController>(view, 1.0f);
        // The position (row 2, column 3) and the side of 60 are fixed, and the placement test
        // relies on them.
        controller->Initialize({std::make_shared<Gameplay::BoardCellData>(1, number, closed, 0)},
                               Gameplay::CellPos{.Row = 2, .Col = 3}, 60, TestStyle());
        return *controller;
    }
    // Rounds to whole frames of 0.01 s, so 0.16 s is 16 frames.
    void Advance(float seconds) { host.StepFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
    Color Background() const { return view->Background->color(); }
    Color Text() const { return view->NumberImage->color(); }

    Engine::Gamehost host;
    Engine::GameObject* root = nullptr;
    CellView* view = nullptr;
    std::unique_ptr<CellController> controller;
};

TEST_F(CellControllerTest, InitialisePlacesTheCellAndRestsByItsData) {
    auto& cell = Cell();
    EXPECT_EQ(cell.CurrentState(), S::Default);
    // Row 2, column 3 (across, a float error's width to the right).
    const Engine::Vector2 at = view->RectTransform->anchoredPosition();
    // An offset of 2, three steps of 61 (the side of 60 and a gap of 1) and half a side give 2 +
    // 183 + 30 = 215.
    EXPECT_NEAR(at.x, 2 + 3 * 61 + 30, 0.01f);
    // Rows go down while y points up, hence the minus: -(2 + 122 + 30) = -154.
    EXPECT_FLOAT_EQ(at.y, -(2 + 2 * 61 + 30));
    EXPECT_EQ(Background(), KeyColor(K::DefaultBackgroundColor));
    EXPECT_EQ(CellController::GetSpriteNumber(*view), 7);

    EXPECT_EQ(Cell(true).CurrentState(), S::Closed);
    EXPECT_EQ(Text(), KeyColor(K::ClosedTextColor));
    // The number 0 means an empty place: it wins over the closed flag, and the digit's image is
    // switched off.
    EXPECT_EQ(Cell(true, 0).CurrentState(), S::Hidden);
    EXPECT_FALSE(view->NumberImage->enabled());
}

TEST_F(CellControllerTest, SelectTwiceDoesNothingWhileDragStartRepaints) {
    auto& cell = Cell();
    cell.Select(false, 0);
    Advance(0.2f);
    EXPECT_EQ(Background(), KeyColor(K::SelectedBackgroundColor));
    // Black is not one of the style's colours, so it stays visible as long as nothing repaints the
    // cell.
    view->Background->SetColor(Color::black());
    cell.Select(false, 0);
    Advance(0.2f);
    // The second Select left the marker alone, since the cell was already selected.
    EXPECT_EQ(Background(), Color::black());
    cell.DragStart();
    Advance(0.2f);
    EXPECT_EQ(Background(), KeyColor(K::SelectedBackgroundColor));
    // Starting a drag repaints the cell but reports the same state as a selection.
    EXPECT_EQ(cell.CurrentState(), S::Selected);
}

TEST_F(CellControllerTest, UnselectAndUndragAfterSelectAndDragStartReturnsToTheFirstState) {
    auto& cell = Cell();
    cell.Select(false, 0);
    cell.DragStart();
    // One call undoes both steps. Going back just one step would leave the cell selected.
    cell.UnselectAndUndrag(true, false, 0);
    EXPECT_EQ(cell.CurrentState(), S::Default);
    Advance(0.16f);
    EXPECT_EQ(Background(), KeyColor(K::DefaultBackgroundColor));
}

TEST_F(CellControllerTest, IdleHintEndsAfterItsLengthOnItsStartColours) {
    auto& cell = Cell();
    cell.IdleHint();
    EXPECT_EQ(cell.CurrentState(), S::IdleHint);
    Advance(0.3f);
    EXPECT_EQ(Background(), KeyColor(K::SelectedBackgroundColor));
    // The hint is still running at 1.7 s and over at 1.9 s, so its length lies between the two.
    Advance(1.4f);
    EXPECT_EQ(cell.CurrentState(), S::IdleHint);
    Advance(0.2f);
    EXPECT_EQ(cell.CurrentState(), S::Default);
    EXPECT_EQ(Background(), KeyColor(K::DefaultBackgroundColor));
}

TEST_F(CellControllerTest, RequestDuringIdleHintRestoresFirst) {
    auto& cell = Cell();
    cell.IdleHint();
    // Stops in the middle of the fade, when the background has neither its first nor its final
    // colour.
    Advance(0.15f);
    cell.Select(true, 0);
    EXPECT_EQ(cell.CurrentState(), S::Selected);
    // The first argument of Select skips the fade, so the colour is right with no time passing.
    EXPECT_EQ(Background(), KeyColor(K::SelectedBackgroundColor));
    // Runs past the length of the idle hint, to show that its ending no longer fires and resets
    // the selected cell.
    Advance(2);
    EXPECT_EQ(cell.CurrentState(), S::Selected);
    cell.UnselectAndUndrag(false, true, 0);
    // The state behind the selection is the default one, not the hint: the hint was undone before
    // the selection remembered where it came from.
    EXPECT_EQ(cell.CurrentState(), S::Default);
}

TEST_F(CellControllerTest, ClosedWaitsExceptAfterDraggingAndCloseNewIsAtOnce) {
    {
        // Each block makes its own cell, because Cell() replaces the controller.
        auto& cell = Cell();
        cell.Close(false, 0, false);
        // From rest the close waits: nothing has changed at 0.15 s, and the colour is final by
        // 0.35 s.
        Advance(0.15f);
        EXPECT_EQ(Background(), KeyColor(K::DefaultBackgroundColor));
        Advance(0.2f);
        EXPECT_EQ(Background(), KeyColor(K::ClosedBackgroundColor));
    }
    {
        auto& cell = Cell();
        cell.Drag(false, true, 0);
        cell.Close(false, 0, false);
        // After a drag the same request is finished within 0.12 s, so the wait is left out.
        Advance(0.12f);
        EXPECT_EQ(Background(), KeyColor(K::ClosedBackgroundColor));
    }
    {
        auto& cell = Cell();
        cell.CloseNew(false, 0);
        EXPECT_EQ(cell.CurrentState(), S::Closed);
        // Checked with no time passing: CloseNew paints both colours at once although no skip was
        // asked for.
        EXPECT_EQ(Background(), KeyColor(K::ClosedBackgroundColor));
        EXPECT_EQ(Text(), KeyColor(K::ClosedTextColor));
    }
}

TEST_F(CellControllerTest, DraggingOverAClosedCellAndBack) {
    auto& cell = Cell(true);
    cell.Drag(false, true, 0);
    // A closed cell has a dragging background of its own and keeps the closed digit colour.
    EXPECT_EQ(Background(), KeyColor(K::ClosedDraggingBackgroundColor));
    EXPECT_EQ(Text(), KeyColor(K::ClosedTextColor));
    cell.Undrag();
    // Undrag returns to the remembered state, which here is closed and not the default.
    EXPECT_EQ(cell.CurrentState(), S::Closed);
}

TEST_F(CellControllerTest, HintIsRefusedInBusyStatesAndFadesByThePreviousState) {
    // The ways into a busy state: selected, dragged, closing and destroying. Each runs on a fresh
    // cell.
    for (const auto& enter : std::vector<std::function<void(CellController&)>>{
             [](CellController& c) { c.Select(true, 0); }, [](CellController& c) { c.Drag(false, true, 0); },
             [](CellController& c) { c.Close(true, 0, false); },
             [](CellController& c) { c.Destroying(true, 0); }}) {
        auto& cell = Cell();
        enter(cell);
        const S before = cell.CurrentState();
        cell.HighlightViaHint(true, false, 0);
        EXPECT_EQ(cell.CurrentState(), before);
    }
    {
        auto& cell = Cell(true, 0);
        // A hidden cell refuses the hint as well.
        cell.HighlightViaHint(true, false, 0);
        EXPECT_EQ(cell.CurrentState(), S::Hidden);
    }
    // From rest it fades over 0.6 s after 0.1 s plus the extra delay.
    auto& cell = Cell();
    // The fade runs from 0.1 + 0.2 = 0.3 s to 0.9 s. The checks at 0.29, 0.69 and 0.99 s fall
    // before, inside and after it.
    cell.HighlightViaHint(true, false, 0.2f);
    Advance(0.29f);
    EXPECT_EQ(Background(), KeyColor(K::DefaultBackgroundColor));
    Advance(0.4f);
    EXPECT_NE(Background(), KeyColor(K::HighlightedViaHintBackgroundColor));
    Advance(0.3f);
    EXPECT_EQ(Background(), KeyColor(K::HighlightedViaHintBackgroundColor));
    // After a selection it takes 0.1 s.
    auto& selected = Cell();
    selected.Select(true, 0);
    selected.UnselectAndUndrag(false, true, 0);
    selected.Select(true, 0);
    // Set directly, because HighlightViaHint refuses a selected cell, as the loop above shows.
    selected.SetStateTransition(S::HighlightedViaHint);
    // Enough for the short fade, but far from enough for the 0.6 s one.
    Advance(0.21f);
    EXPECT_EQ(Background(), KeyColor(K::HighlightedViaHintBackgroundColor));
}

TEST_F(CellControllerTest, ScanAndAppearEndAtRest) {
    auto& cell = Cell();
    cell.Scanning(false, 0);
    // The scan colour is reached at 0.2 s, and by 0.4 s the cell has gone back to rest without a
    // further call.
    Advance(0.2f);
    EXPECT_EQ(Background(), KeyColor(K::ScanningBackgroundColor));
    Advance(0.2f);
    EXPECT_EQ(cell.CurrentState(), S::Default);
    EXPECT_EQ(Background(), KeyColor(K::DefaultBackgroundColor));

    cell.Appearing(false, 0);
    // The digit turns transparent as soon as the request is made, before the first frame.
    EXPECT_EQ(Text().a, 0);
    Advance(0.4f);
    EXPECT_EQ(cell.CurrentState(), S::Default);
    EXPECT_EQ(Text(), KeyColor(K::DefaultTextColor));
}

TEST_F(CellControllerTest, SpriteNumbersAndAnUnknownState) {
    Cell();
    view->NumberImage->SetSprite(NamedSprite("digit"));
    // A name without a number in it reads as 1.
    EXPECT_EQ(CellController::GetSpriteNumber(*view), 1);
    view->NumberImage->SetSprite(NamedSprite("num_7"));
    EXPECT_EQ(CellController::GetSpriteNumber(*view), 7);
    try {
        // 99 is not a named state. The error has to name the parameter, so the type alone is not
        // enough.
        controller->SetStateTransition(static_cast<S>(99));
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "state");
    }
    // This state does have a name in the enum, yet the transition refuses it in the same way.
    EXPECT_THROW(controller->SetStateTransition(S::HighlightedViaHintWave),
                 Base::ArgumentOutOfRangeException);
}

TEST_F(CellControllerTest, RemoveNumberBonusEndsClosedAndCallsBackOnce) {
    auto& cell = Cell();
    // Noted before the animation, so that the end can be compared with the original size.
    const auto size = view->BackgroundRectTransform->sizeDelta();
    int completed = 0;
    cell.CloseWithRemoveNumberBonus(false, 0, [&] { ++completed; });
    EXPECT_EQ(cell.CurrentState(), S::ClosedByRemoveNumberBonus);
    // The start colour is applied at once, with no frame in between.
    EXPECT_EQ(Background(), KeyColor(K::RemoveNumberBonusStartColor));
    Advance(0.45f);
    // At 0.45 s the animation is under way: no callback yet, and the background has not reached
    // its closed colour.
    EXPECT_EQ(completed, 0);
    EXPECT_NE(Background(), KeyColor(K::ClosedBackgroundColor));
    Advance(0.55f);
    // By 1.0 s the callback has run.
    EXPECT_EQ(completed, 1);
    // The timeline runs through an ease curve, whose end is 1 to within rounding.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    };
    EXPECT_TRUE(near(Background(), KeyColor(K::ClosedBackgroundColor)));
    EXPECT_TRUE(near(Text(), KeyColor(K::ClosedTextColor)));
    EXPECT_EQ(view->BackgroundRectTransform->sizeDelta(), size);
    // The background's size and its pixel multiplier are both back at their resting values.
    EXPECT_FLOAT_EQ(view->Background->pixelsPerUnitMultiplier(), 1);
    // A further second shows that the callback is not repeated.
    Advance(1);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
