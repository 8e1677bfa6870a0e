/*
 * Follows the cell animations in steps of 0.01 s and checks what is on screen on the way, not just
 * the final state. A test starts an animation through the board or a cell's controller, advances
 * the clock to chosen moments, and reads colours, scales, parents and sibling order from the view.
 * Animations borrow things, such as an overlay from a pool, a digit from its cell or a place on
 * top of the siblings, so the tests also check that these are given back.
 */
#include "BoardViewFixture.h"
#include "base/Exceptions.h"
#include "engine/Canvas.h"
#include "engine/image/Image.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewSelectAnimationOverlay.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using namespace BoardViewFixture;
using K = BoardStyleColorKey;
using S = CellViewState;

// Tweened colours may end a rounding error away from their target, so these are compared per
// channel with a tolerance.
void ExpectNear(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class CellAnimationTest : public BoardViewTest {
protected:
    // The id must be on the board, because the lookup's result is dereferenced without a check.
    CellView& View(CellId id) { return *board->GetCellView(id)->View(); }
    // Searches the view's direct children by name. Null means that the flash has no background
    // copy at the moment.
    Engine::GameObject* HammerCopy(CellId id) {
        Engine::Transform* view = View(id).transform();
        for (int i = 0; i < view->childCount(); ++i) {
            if (view->GetChild(i)->gameObject()->name() == "ClosedByHammerStateBackground") {
                return view->GetChild(i)->gameObject();
            }
        }
        return nullptr;
    }
};

TEST_F(CellAnimationTest, HammerFlashesAboveTheNeighboursThenSettlesClosed) {
    Make();
    Build(9);
    // The delay is 0.1 s. The checks below fall at 0.05, 0.15, 0.44 and 0.78 s after this call.
    board->GetCellView(4)->Close(false, 0.1f, true);
    Engine::GameObject* copy = HammerCopy(4);
    ASSERT_NE(copy, nullptr);
    // First among the children, so the copy is drawn behind the rest of its cell.
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 0);
    Advance(0.05f);
    // During the delay the copy has no canvas. It gets one when the flash starts, and the sorting
    // override then lifts it over neighbouring cells.
    EXPECT_EQ(copy->GetComponent<Engine::Canvas>(), nullptr);
    Advance(0.1f);
    auto* layer = copy->GetComponent<Engine::Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->overrideSorting());
    EXPECT_EQ(layer->sortingOrder(), 2);
    EXPECT_EQ(View(4).Background->color(), KeyColor(K::ClosedBackgroundColor));
    // Under the flash the background is already closed, while the digit keeps its open colour
    // until the end.
    EXPECT_EQ(View(4).NumberImage->color(), KeyColor(K::DefaultTextColor));
    // Grown and half faded at 0.1 + 0.33 s.
    Advance(0.29f);
    EXPECT_NEAR(copy->transform()->localScale().x, CellController::HammerBackgroundScale, 0.01f);
    EXPECT_NEAR(copy->GetComponent<Engine::Image>()->color().a, CellController::HammerBackgroundFade, 0.02f);
    Advance(0.34f);
    EXPECT_EQ(HammerCopy(4), nullptr);
    ExpectNear(View(4).NumberImage->color(), KeyColor(K::ClosedTextColor));
    EXPECT_EQ(board->GetCellView(4)->CurrentState(), S::ClosedByHammer);
}

TEST_F(CellAnimationTest, NewAddDigitsFlyInAfterTheirBatchDelays) {
    Make({.NewAdd = true});
    Build(9);
    // The start times are 0.175 s apart, so the fifth digit starts at 4 * 0.175 = 0.7 s.
    const float expected[] = {0, 0.175f, 0.35f, 0.525f, 0.7f};
    for (int i = 0; i < 5; ++i) {
        const auto id = static_cast<std::uint32_t>(20 + i);
        const NewCellAppearInfo info{.Id = id,
                                     .From = CellId(static_cast<std::uint32_t>(1 + i)),
                                     .CellPos = {.Row = 1, .Col = i},
                                     .Idx = i,
                                     .TotalCells = 5};
        // The reported time is the same 1.0 s for all five cells, whatever their place in the
        // batch.
        EXPECT_FLOAT_EQ(board->Appear(info, Cell(id)), 1.0f);
        // The digit leaves its cell for the cells rectangle, unseen.
        EXPECT_EQ(View(id).NumberImage->transform()->parent(), cells);
        EXPECT_EQ(View(id).NumberImage->color().a, 0);
    }
    // A value of -1 marks a digit that has not been seen yet.
    std::vector<float> shown(5, -1);
    // 120 frames make 1.2 s, which goes past the reported 1.0 s.
    for (int frame = 1; frame <= 120; ++frame) {
        Advance(0.01f);
        for (int i = 0; i < 5; ++i) {
            if (shown[i] < 0 && View(20 + i).NumberImage->color().a > 0) {
                shown[i] = static_cast<float>(frame) * 0.01f;
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The tolerance is a frame and a half. A delay of 0.175 s falls between two frames, and a
        // digit first seen at 0.19 s is 0.015 s late.
        EXPECT_NEAR(shown[i], expected[i], 0.0151f);
        CellView& view = View(20 + i);
        // Back in its own cell, on its own anchors, at rest.
        EXPECT_EQ(view.NumberImage->transform()->parent(), view.transform());
        EXPECT_EQ(view.NumberImage->rectTransform()->anchoredPosition(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(view.NumberImage->rectTransform()->anchorMin(), (Engine::Vector2{0.15f, 0.15f}));
        EXPECT_EQ(board->GetCellView(20 + i)->CurrentState(), S::Default);
        ExpectNear(view.NumberImage->color(), KeyColor(K::DefaultTextColor));
    }
}

TEST_F(CellAnimationTest, NewAddWithoutASourceViewStaysAppearing) {
    Make({.NewAdd = true});
    Build(9);
    // Cell 77 is not on the board, so there is no view for the digit to fly from. The call doesn't
    // throw, and the state stays as it is even after the animation's 1.0 s.
    board->Appear({.Id = 30, .From = CellId(77), .CellPos = {.Row = 1, .Col = 0}, .Idx = 0, .TotalCells = 1},
                  Cell(30));
    Advance(1.2f);
    EXPECT_EQ(board->GetCellView(30)->CurrentState(), S::AppearingNew);
}

TEST_F(CellAnimationTest, FastAppearGrowsTheDigitAndRests) {
    params->Values["fast_add_animation_enabled"] = 1;
    Make({.Fast = true});
    Build(9);
    EXPECT_FLOAT_EQ(
        board->Appear(
            {.Id = 30, .From = CellId(1), .CellPos = {.Row = 1, .Col = 0}, .Idx = 0, .TotalCells = 1},
            Cell(30)),
        0.4f);
    Engine::RectTransform* number = View(30).NumberImage->rectTransform();
    EXPECT_EQ(board->GetCellView(30)->CurrentState(), S::AppearFast);
    // The digit starts at half size and fully transparent.
    EXPECT_FLOAT_EQ(number->localScale().x, 0.5f);
    EXPECT_EQ(View(30).NumberImage->color().a, 0);
    float largest = 0;
    // 34 frames are 0.34 s, so the digit is at rest before the reported 0.4 s are over.
    for (int frame = 0; frame < 34; ++frame) {
        Advance(0.01f);
        // The largest scale is tracked because the final value of 1 would not show the overshoot.
        largest = std::max(largest, number->localScale().x);
    }
    EXPECT_GT(largest, 1.0f); // the curve overshoots
    EXPECT_FLOAT_EQ(number->localScale().x, 1);
    ExpectNear(View(30).NumberImage->color(), KeyColor(K::DefaultTextColor));
    EXPECT_EQ(board->GetCellView(30)->CurrentState(), S::Default);
}

TEST_F(CellAnimationTest, PlainBurstIsGoneAt066CompleteAt113AndNoParticlePassesItsEnd) {
    Make();
    Build(9);
    const auto& pool = factory->CellViewMatchAnimationOverlayPool();
    board->CloseCellViewAnimated(5);
    // The cell counts as closed at once. The burst is decoration that runs on afterwards.
    EXPECT_EQ(board->GetCellView(5)->CurrentState(), S::Closed);
    ASSERT_EQ(pool->ActiveCount(), 1);
    CellViewMatchAnimationOverlay* overlay = nullptr;
    // The plain burst is attached to the cell's own view, unlike the coloured one, which sits in
    // the cells rectangle.
    for (int i = 0; i < View(5).transform()->childCount(); ++i) {
        if (auto* found = View(5).transform()->GetChild(i)->GetComponent<CellViewMatchAnimationOverlay>()) {
            overlay = found;
        }
    }
    ASSERT_NE(overlay, nullptr);
    const auto particles = overlay->ParticleImages();
    for (int frame = 1; frame <= 112; ++frame) {
        Advance(0.01f);
        for (std::size_t i = 0; i < particles.size(); ++i) {
            // Image i is drawn from entry i of the particle table.
            const auto& p = CellViewMatchAnimationOverlay::Particles[i];
            Engine::RectTransform* rect = particles[i]->rectTransform();
            const Engine::Vector2 travelled = rect->anchoredPosition() - p.From;
            const Engine::Vector2 whole = p.To - p.From;
            // Compares the distance from the start with the whole path, so a particle that
            // overshoots its end fails here. Asserting stops the test at the first bad frame.
            ASSERT_LE(std::hypot(travelled.x, travelled.y), std::hypot(whole.x, whole.y) + 1e-3f) << frame;
            ASSERT_LE(rect->localScale().x, 1 + 1e-5f) << frame;
            if (frame >= 66) {
                ASSERT_NEAR(particles[i]->color().a, 0, 1e-3f) << frame;
            }
        }
    }
    // The burst has been invisible since frame 66, yet its overlay stays taken until the timeline
    // ends. Two more frames bring the clock to 1.14 s.
    EXPECT_EQ(pool->ActiveCount(), 1);
    Advance(0.02f);
    EXPECT_EQ(pool->ActiveCount(), 0);
    // Every particle ended on its end, at full size.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        EXPECT_NEAR(particles[i]->rectTransform()->anchoredPosition().x,
                    CellViewMatchAnimationOverlay::Particles[i].To.x, 1e-3f);
        EXPECT_FLOAT_EQ(particles[i]->rectTransform()->localScale().x, 1);
    }
}

TEST_F(CellAnimationTest, UnselectBurstReturnsToTheStateBeforeAndGivesTheOverlayBack) {
    Make();
    Build(9);
    CellController& cell = *board->GetCellView(2);
    const int index = cell.View()->transform()->GetSiblingIndex();
    // Puts the cell in a state other than the default, so that going back to the previous state
    // differs from going to rest.
    cell.HighlightViaHint(true, true, 0);
    board->UnselectAnimated(2);
    EXPECT_EQ(cell.CurrentState(), S::UnselectAnimated);
    // The view moves to the top for the burst and returns to its old index afterwards.
    EXPECT_EQ(cell.View()->transform()->GetSiblingIndex(), cells->childCount() - 1);
    EXPECT_EQ(cell.View()->Background->color(), KeyColor(K::HighlightedViaHintBackgroundColor));
    const auto& pool = factory->CellViewSelectAnimationOverlayPool();
    EXPECT_EQ(pool->ActiveCount(), 1);
    // Between the background and the digit.
    EXPECT_NE(cell.View()->transform()->GetChild(1)->GetComponent<CellViewSelectAnimationOverlay>(), nullptr);
    Advance(0.27f);
    EXPECT_EQ(cell.CurrentState(), S::HighlightedViaHint);
    EXPECT_EQ(cell.View()->transform()->GetSiblingIndex(), index);
    EXPECT_EQ(pool->ActiveCount(), 0);

    // A request during the burst completes it first.
    board->UnselectAnimated(2);
    board->Select(2);
    // No time has passed since the call, so the overlay was returned by the new request itself.
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(cell.CurrentState(), S::Selected);
}

TEST_F(CellAnimationTest, CollapseFliesTheDigitThenTheViewComesHome) {
    Make();
    Build(9);
    CellView& view = View(1);
    const Engine::Vector2 home = view.RectTransform->anchoredPosition();
    // The target is the cell directly below, and y falls towards the lower rows.
    board->AnimatePositionForCollapse(1, {.Row = 1, .Col = 0}, 0.2f, Engine::Ease::Linear);
    EXPECT_EQ(view.transform()->GetSiblingIndex(), cells->childCount() - 1);
    Advance(0.1f);
    // The background is switched off in flight, so the digit is what seems to move.
    EXPECT_FALSE(view.Background->enabled());
    EXPECT_LT(view.RectTransform->anchoredPosition().y, home.y);
    Advance(0.11f);
    EXPECT_TRUE(view.Background->enabled());
    // The flight doesn't move the cell for good: the view ends where it began.
    EXPECT_EQ(view.RectTransform->anchoredPosition(), home);
    EXPECT_EQ(board->GetCellView(1)->CurrentState(), S::Default);

    EXPECT_THROW(board->AnimatePositionForShuffle(2, {.Row = 1, .Col = 1}, 0.2f, Engine::Ease::Linear, false),
                 Base::NotImplementedException);
}

TEST_F(CellAnimationTest, ReleasedMidAnimationTheViewCallsNoControllerBack) {
    Make({.NewAdd = true});
    Build(9);
    // Three animations are now under way: a flying digit, a closing cell and a burst with a
    // borrowed overlay.
    board->Appear({.Id = 30, .From = CellId(1), .CellPos = {.Row = 1, .Col = 0}, .Idx = 0, .TotalCells = 1},
                  Cell(30));
    board->CloseCellView(2, true);
    board->CloseCellViewAnimated(3);
    // Taken now, because cell 30 is no longer on the board after the rebuild.
    CellView* flying = board->GetCellView(30)->View();
    Build(3);
    // Longer than the 1.0 s flight and the 1.13 s burst, so a callback that survived the release
    // would have fired by now.
    Advance(1.5f);
    // The flight's digit came home; the pooled views are clean.
    EXPECT_EQ(flying->NumberImage->transform()->parent(), flying->transform());
    EXPECT_EQ(factory->CellViewMatchAnimationOverlayPool()->ActiveCount(), 0);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
