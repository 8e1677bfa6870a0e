/*
 * Checks the moving parts of single cells without a game: a preview that slides left and changes
 * views at a row's edge, a digit that flies in from another cell, and a copy that mirrors a view.
 * The fixture supplies a bare cells rectangle and a style, each test creates its views under that
 * rectangle, and time advances in frames of 1/100 s. Expected positions come from the preview's
 * own GetPosition, so the tests check which slot a view is in and not the layout arithmetic.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/cells/CellViewTemplate.h"
#include "game_ui/board/copies/CellAnimations.h"
#include "game_ui/board/copies/CellPreviewController.h"
#include "game_ui/board/copies/CellViewCopy.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::Color;
using Engine::Vector2;
using K = BoardStyleColorKey;

constexpr float Side = 30;

// The texture is never filled, so the sprite's name is what identifies the digit in the tests.
std::shared_ptr<Engine::Sprite> Digit(int d) {
    auto sprite = Engine::Sprite::Create(
        Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), Engine::Rect{0, 0, 4, 4});
    sprite->SetName("num_" + std::to_string(d));
    return sprite;
}

std::shared_ptr<ScriptableBoardStyle> PreviewStyle() {
    std::vector<ScriptableBoardStyle::ColorContainer> colors;
    for (const auto& entry : EnumNames(K{})) {
        // The red part is the key's value divided by 40, for example 0.25 for a key of value 10,
        // so a colour fetched under the wrong key does not compare equal.
        colors.push_back({entry.Value, Color(static_cast<float>(entry.Value) / 40.0f, 0.5f, 0.25f, 1)});
    }
    std::vector<std::shared_ptr<Engine::Sprite>> numbers;
    // The list starts with digit 1, so digit d sits at index d - 1 and there is no sprite for 0.
    for (int d = 1; d <= 9; ++d) {
        numbers.push_back(Digit(d));
    }
    return std::make_shared<ScriptableBoardStyle>(std::move(colors), nullptr, std::move(numbers));
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// A cells rectangle 9 slots wide with its pivot at the top centre, as the
// board lays it out.
class CellCopiesTest : public ::testing::Test {
protected:
    CellCopiesTest() {
        Engine::GameObject* root = Engine::GameObject::Create("Cells");
        _cells = root->rectTransform();
        _cells->SetPivot({0.5f, 1});
        // Nine slots of 30 plus 4 and 8 make a width of 282.
        _cells->SetSizeDelta({4 + 9 * Side + 8, 600});
    }

    CellView* NewView() { return CellViewTemplate::Create(_cells, nullptr); }
    // Adding a half rounds to the nearest frame. Without it a product such as 34.999 would be cut
    // to 34 and the step would end a frame early.
    void Advance(float seconds) { _harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // Declared first, so the engine runs before the style creates its sprites and before the
    // constructor body creates objects, and it is destroyed after the other members.
    Engine::HeadlessHarness _harness;
    Engine::RectTransform* _cells = nullptr;
    std::shared_ptr<ScriptableBoardStyle> _style = PreviewStyle();
};

TEST_F(CellCopiesTest, APreviewSlidesLeftAndWrapsToTheEndOfTheRowAbove) {
    const struct {
        const char* name;
        Gameplay::CellPos from;
        int distance;
        Gameplay::CellPos to;
        bool wraps;
    } cases[] = {
        {"column 0 by 1", {3, 0}, 1, {2, 8}, true},
        {"column 1 by 2", {3, 1}, 2, {2, 8}, true},
        {"column 1 by 1", {3, 1}, 1, {3, 0}, false},
        {"column 5 by 3", {3, 5}, 3, {3, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CellView* first = NewView();
        CellView* second = NewView();
        CellPreviewController preview(first, 6, Gameplay::CellId(40), 1);
        preview.Initialize(c.from, Side, _style);
        std::vector<CellView*> released;
        int supplied = 0;
        // Column minus distance decides the case. Column 1 by 2 gives -1, which wraps to -1 + 9 =
        // 8 in the row above and needs a second view; column 5 by 3 gives 2 and keeps its view.
        // The supplier hands out the new view and the first callback takes the old one back.
        preview.MoveCellLeft(
            c.distance, [&](CellView* view) { released.push_back(view); },
            [&] {
                ++supplied;
                return second;
            },
            9);
        // The logical position is the target as soon as the call returns, before any frame of the
        // slide has run.
        EXPECT_EQ(preview.Pos(), c.to);
        CellView* moving = c.wraps ? second : first;
        EXPECT_EQ(preview.View(), moving);
        EXPECT_FALSE(moving->Background->enabled()) << "the background is off while sliding";
        // Both views travel the full distance. From column 1 by 2, the new view runs from slot 10
        // to slot 8 of the upper row while the old one runs from 1 to -1 of its own. The new view
        // never went through Initialize, so its digit and text colour are checked as well.
        if (c.wraps) {
            // The new view comes in from just past the right end of the row above.
            ExpectNear(
                moving->RectTransform->anchoredPosition(),
                preview.GetPosition({static_cast<float>(9 + c.from.Col), static_cast<float>(c.to.Row)}));
            EXPECT_TRUE(second->NumberImage->enabled());
            EXPECT_EQ(second->NumberImage->sprite()->name(), "num_6");
            EXPECT_EQ(second->NumberImage->color(), _style->GetColor(K::PreviewTextColor));
        }
        Advance(CellPreviewController::MoveCellLeftTime + 0.05f);
        ExpectNear(moving->RectTransform->anchoredPosition(),
                   preview.GetPosition({static_cast<float>(c.to.Col), static_cast<float>(c.to.Row)}));
        EXPECT_TRUE(moving->Background->enabled());
        EXPECT_EQ(supplied, c.wraps ? 1 : 0);
        EXPECT_EQ(released, c.wraps ? std::vector<CellView*>{first} : std::vector<CellView*>{});
        if (c.wraps) {
            // The old view left off the left edge of its own row.
            ExpectNear(first->RectTransform->anchoredPosition(),
                       preview.GetPosition(
                           {static_cast<float>(c.from.Col - c.distance), static_cast<float>(c.from.Row)}));
        }
    }
}

TEST_F(CellCopiesTest, ANewMoveFinishesTheRunningOne) {
    CellView* view = NewView();
    CellPreviewController preview(view, 3, Gameplay::CellId(7), 1);
    preview.Initialize({1, 6}, Side, _style);
    // Empty callbacks are enough here: 6 - 2 = 4 stays in the row, so no view is supplied or
    // released.
    preview.MoveCellLeft(2, {}, {}, 9);
    Advance(0.05f);
    // Called in mid-slide and checked without another frame. The background, off during a slide,
    // must be on again, so the slide is completed and not just dropped; the 0.3 s that follow show
    // that no leftover tween moves the view away.
    preview.MoveUpInstantly({0, 4});
    ExpectNear(view->RectTransform->anchoredPosition(), preview.GetPosition({4, 0}));
    EXPECT_TRUE(view->Background->enabled());
    Advance(0.3f);
    ExpectNear(view->RectTransform->anchoredPosition(), preview.GetPosition({4, 0}));
}

TEST_F(CellCopiesTest, AFlyingDigitRestoresItsAnchors) {
    CellView* source = NewView();
    CellView* view = NewView();
    source->RectTransform->SetAnchoredPosition({20, -20});
    CellPreviewController preview(view, 5, Gameplay::CellId(9), 1);
    preview.Initialize({4, 7}, Side, _style);
    Engine::RectTransform* digit = view->NumberImage->rectTransform();
    // The resting layout has to be recorded before the flight, because the digit is moved to
    // another parent and its anchors and size change meaning with the parent.
    const Vector2 anchorMin = digit->anchorMin();
    const Vector2 anchorMax = digit->anchorMax();
    const Vector2 sizeDelta = digit->sizeDelta();
    const Engine::Vector3 restingWorld = digit->position();

    preview.Appearing(source, 0.1f);
    EXPECT_EQ(digit->parent(), _cells) << "the digit flies above the cells";
    EXPECT_NEAR(digit->position().x, source->NumberImage->rectTransform()->position().x, 1e-3);
    EXPECT_EQ(view->NumberImage->color(), Color(0, 0, 0, 0));
    // The 0.1 s given to Appearing, 0.25 s more and 0.05 s of margin come to 40 frames. Until the
    // flight begins the digit waits at the source, fully transparent.
    Advance(0.1f + 0.25f + 0.05f);
    EXPECT_EQ(digit->parent(), view->RectTransform);
    EXPECT_EQ(digit->anchorMin(), anchorMin);
    EXPECT_EQ(digit->anchorMax(), anchorMax);
    EXPECT_EQ(digit->sizeDelta(), sizeDelta);
    EXPECT_NEAR(digit->position().x, restingWorld.x, 1e-3);
    EXPECT_NEAR(digit->position().y, restingWorld.y, 1e-3);
    EXPECT_EQ(view->NumberImage->color(), _style->GetColor(K::PreviewTextColor));
}

TEST_F(CellCopiesTest, ACopyMirrorsItsViewUntilReleased) {
    CellView* view = NewView();
    view->RectTransform->SetAnchoredPosition({50, -40});
    view->SetRectSize(Side);
    view->Background->SetColor(Color(0.2f, 0.3f, 0.4f, 1));
    view->NumberImage->SetSprite(Digit(4));
    // The copy lives under a different parent than the view, so their anchored positions are not
    // comparable and the test compares world positions.
    Engine::GameObject* top = Engine::GameObject::Create("Top", _cells);
    CellViewCopy* copy = CellViewCopy::Create(top->transform(), nullptr);
    copy->Setup(view);
    EXPECT_EQ(copy->Background()->color(), Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(copy->Number()->sprite(), view->NumberImage->sprite());
    EXPECT_NEAR(copy->Rect()->position().x, view->RectTransform->position().x, 1e-3);
    EXPECT_EQ(copy->Rect()->sizeDelta(), Vector2(Side, Side));
    EXPECT_EQ(copy->Number()->rectTransform()->anchorMin(), view->NumberImage->rectTransform()->anchorMin());
    EXPECT_EQ(copy->Number()->rectTransform()->anchorMax(), view->NumberImage->rectTransform()->anchorMax());

    // Every frame it follows the view's colour tween and moves.
    view->AnimateBackgroundColor(Color(1, 0, 0, 1), 0.2f, 0, false);
    view->RectTransform->SetAnchoredPosition({80, -40});
    Advance(0.1f);
    const Color halfway = copy->Background()->color();
    // Exact equality in the middle of a 0.2 s tween means the copy takes the colour after the
    // tween has written it in the same frame; a copy one frame behind would differ.
    EXPECT_EQ(halfway, view->Background->color());
    EXPECT_NEAR(copy->Rect()->position().x, view->RectTransform->position().x, 1e-3);

    // Released mid-animation, it keeps the look of that moment.
    copy->Release();
    // Another 0.2 s carries the view's tween past its end, so the view turns fully red while the
    // copy must still hold the halfway colour.
    Advance(0.2f);
    EXPECT_EQ(view->Background->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(copy->Background()->color(), halfway);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
