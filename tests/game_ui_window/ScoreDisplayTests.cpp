/*
 * Checks how points are shown: the total's text, the "+N" markers that start on the board, and the
 * record text that plays for 2.6 s. ScoreFixture builds the view, both marker templates and a fake
 * board under one canvas, and the tests then call the view or a ScoreController over it directly.
 * Time moves only through harness.Step, where 60 steps make one second, so an animation stands
 * still between calls. The start position tests need no steps, as they compare the computed point
 * with cell positions.
 */
#include "WindowFixture.h"
#include "board/model/BoardCellData.h"
#include "board/model/MatchInfo.h"
#include "engine/Time.h"
#include "game_ui/window/score/PointsViewBase.h"
#include "game_ui/window/score/ScoreController.h"
#include "game_ui/window/score/ScoreView.h"
#include "game_ui/window/score/TextSizeAnimation.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Gameplay::BoardCellData;
using Gameplay::CellPos;
using Gameplay::MatchInfo;
using Testing::FakeBoardView;
using Testing::FakeBoardViewController;

// A score view with both marker templates under a mask, on a plain canvas.
struct ScoreFixture {
    ScoreFixture() : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* root = GameObject::Create("Score", canvas->transform());
        view = root->AddComponent<ScoreView>();
        // The mask hangs under the canvas and not under the score root, so the markers made from
        // its templates are looked up from the canvas and not from the view.
        Engine::RectTransform* mask = GameObject::Create("Mask", canvas->transform())->rectTransform();
        mask->Stretch();
        score = GameObject::Create("Text", root->transform())->AddComponent<Engine::TextComponent>();
        GameObject* marker = GameObject::Create("PointsView", mask);
        auto* markerText =
            GameObject::Create("Text", marker->transform())->AddComponent<Engine::TextComponent>();
        markerText->SetFontSize(TemplateFontSize);
        newMarker = marker->AddComponent<PointsView>();
        newMarker->SetParts(markerText, nullptr);
        GameObject* old = GameObject::Create("PointsViewOld", mask);
        oldMarker = old->AddComponent<PointsViewOld>();
        oldMarker->SetText(
            GameObject::Create("Text", old->transform())->AddComponent<Engine::TextComponent>());
        view->SetParts(newMarker, oldMarker, score, mask);
        // Content has to be set before a test calls board.Fill, which creates its cells under it.
        board.Content = GameObject::Create("Cells", canvas->transform())->rectTransform();
        // The controller keeps a plain pointer to the fixture's board, so it is of use only while
        // the fixture lives.
        boardController->Board = &board;
        harness.Step(1);
    }
    // Runs before the members are destroyed, so the harness is still there while the canvas and
    // all objects under it go.
    ~ScoreFixture() { Engine::Object::DestroyImmediate(canvas); }

    static constexpr float TemplateFontSize = 14;
    Engine::HeadlessHarness harness;
    GameObject* canvas = nullptr;
    ScoreView* view = nullptr;
    Engine::TextComponent* score = nullptr;
    PointsView* newMarker = nullptr;
    PointsViewOld* oldMarker = nullptr;
    FakeBoardView board;
    std::shared_ptr<FakeBoardViewController> boardController = std::make_shared<FakeBoardViewController>();
};

TEST(ScoreText, TheFirstScoreIsSetAtOnceEvenInTheNewStyle) {
    ScoreFixture f;
    f.view->OnInit(ScoreView::Data{true});
    f.view->UpdateScoreText(1200);
    EXPECT_EQ(f.score->text(), "1,200");
    EXPECT_FALSE(f.view->IsAnimating());
}

TEST(ScoreText, TheSameScoreTwiceDoesNothing) {
    ScoreFixture f;
    f.view->OnInit(ScoreView::Data{true});
    f.view->UpdateScoreText(10);
    // The text is changed behind the view's back: had the second call written the score again,
    // "changed" would be gone.
    f.score->SetText("changed");
    f.view->UpdateScoreText(10);
    EXPECT_EQ(f.score->text(), "changed");
    EXPECT_FALSE(f.view->IsAnimating());
}

TEST(ScoreText, ALaterScoreChangesHalfwayThroughItsAnimation) {
    ScoreFixture f;
    f.view->OnInit(ScoreView::Data{true});
    f.view->UpdateScoreText(10);
    f.view->UpdateScoreText(20);
    EXPECT_TRUE(f.view->IsAnimating());
    // The view already holds 20 here, but the label keeps the old "10" until the animation reaches
    // its swap.
    f.harness.Step(30); // 0.5 s: still fading out the old value
    EXPECT_EQ(f.score->text(), "10");
    // A second change 0.3 s later finishes the first at once.
    f.view->UpdateScoreText(35);
    // Score() gives the newest value at once, while the label follows later; the 120 steps below
    // are 2 s, enough for "35" to appear and the animation to end.
    EXPECT_EQ(f.view->Score(), 35);
    f.harness.Step(120);
    EXPECT_EQ(f.score->text(), "35");
    EXPECT_FALSE(f.view->IsAnimating());
}

TEST(ScoreText, TheOldStyleSetsEveryScoreAtOnce) {
    ScoreFixture f;
    f.view->OnInit(ScoreView::Data{false});
    f.view->UpdateScoreText(10);
    f.view->UpdateScoreText(25);
    EXPECT_EQ(f.score->text(), "25");
    EXPECT_FALSE(f.view->IsAnimating());
}

// 100 is the lowest amount here that gets the large font, 99 keeps the template's 14. The 99 comes
// after the 120 on purpose of the check: a large size written into the shared template would show
// up in it.
TEST(ScoreMarkers, NewStyleFontSizeDependsOnThePoints) {
    struct Case {
        std::int32_t Points;
        float FontSize;
    };
    ScoreFixture f;
    auto controller = std::make_shared<ScoreController>(f.view, nullptr, f.boardController, true);
    controller->OnInit({});
    for (const Case c : {Case{120, PointsView::FontSizeOver100}, Case{99, ScoreFixture::TemplateFontSize},
                         Case{100, PointsView::FontSizeOver100}}) {
        SCOPED_TRACE(c.Points);
        Gameplay::AddScoreData data;
        data.Amount = c.Points;
        data.UserScoreAfter = c.Points;
        data.WorldPosFrom = Gameplay::AddScoreData::Point{0, 0};
        controller->PlayAddScoreEffect(data);
        // The template is a PointsView under the same canvas, so the marker just started is taken
        // from the end of the list and not from its front.
        auto* marker = f.canvas->GetComponentsInChildren<PointsView>().back();
        auto* text = marker->gameObject()->GetComponentInChildren<Engine::TextComponent>();
        EXPECT_EQ(text->text(), "+" + std::to_string(c.Points));
        EXPECT_FLOAT_EQ(text->fontSize(), c.FontSize);
    }
    // No step was made between the three effects, so none could finish and all three markers are
    // in use together.
    EXPECT_EQ(controller->ActiveMarkers(), 3);
    // One second outlasts the 0.85 s of a marker, and as all three started at the same moment they
    // are all done by then.
    f.harness.Step(60); // 0.85 s each
    EXPECT_EQ(controller->ActiveMarkers(), 0) << "every marker is back in the pool";
}

// One row of the start position table. Lines holds the indices of the removed rows, and nullopt
// means that none was removed; only x and y of Expected are compared.
struct StartCase {
    const char* Name;
    bool FieldCleared;
    std::optional<std::vector<int>> Lines;
    bool UseNewStyle;
    Vector3 Expected;
};

TEST(ScoreMarkers, StartPositions) {
    ScoreFixture f;
    // Nine cells go to a row, so cells 0 to 8 are row 0 and 9 to 17 are row 1. With a side of 30
    // the pitch is 31, which puts row 1 31 units below row 0.
    f.board.Fill(18, 30);                            // rows 0 and 1
    const Vector3 a = f.board.Cells[2]->position();  // row 0
    const Vector3 b = f.board.Cells[13]->position(); // row 1
    // The rows are ordered by what wins. A cleared field beats the removed rows listed with it; a
    // removed row gives x 0 and its own height; two rows give the height midway between them; no
    // row gives the middle of the two cells. The new style takes the second cell's place, x
    // included, though a row is removed there too.
    const StartCase cases[] = {
        {"old style, field cleared", true, std::vector<int>{0, 1}, false,
         ScoreController::FieldClearScorePos},
        {"old style, only B's row removed", false, std::vector<int>{1}, false, {0, b.y, 0}},
        {"old style, only A's row removed", false, std::vector<int>{0}, false, {0, a.y, 0}},
        {"old style, two rows removed", false, std::vector<int>{0, 1}, false, {0, (a.y + b.y) / 2, 0}},
        {"old style, no row removed", false, std::nullopt, false, (a + b) * 0.5f},
        {"new style", false, std::vector<int>{1}, true, b},
    };
    // The 2 and 13 are the indices used for a and b above, and the match below gives the same
    // cells as row and column: 13 = 1 * 9 + 4 is {1, 4}.
    auto cellA = std::make_shared<BoardCellData>(2, 3, true, 0);
    auto cellB = std::make_shared<BoardCellData>(13, 7, true, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The style is fixed when the controller is made, so each case needs its own.
        ScoreController controller(f.view, nullptr, f.boardController, c.UseNewStyle);
        const MatchInfo match(cellA, cellB, CellPos{0, 2}, CellPos{1, 4}, Gameplay::MatchType::Vertical,
                              Gameplay::MatchKind::Sum, 0, c.Lines, c.FieldCleared);
        const Vector3 at = controller.GetScoreFromWorldPos(match, std::nullopt);
        EXPECT_FLOAT_EQ(at.x, c.Expected.x);
        EXPECT_FLOAT_EQ(at.y, c.Expected.y);
    }
}

TEST(ScoreMarkers, WithoutCellsTheMarkerStartsAtTheLastCellOrTheFieldClearPlace) {
    ScoreFixture f;
    // Twelve cells leave the last one, index 11, in row 1, so its height differs from that of the
    // first row.
    f.board.Fill(12, 30);
    ScoreController controller(f.view, nullptr, f.boardController, false);
    const MatchInfo rows(nullptr, nullptr, CellPos::Zero(), CellPos::Zero(), Gameplay::MatchType::None,
                         Gameplay::MatchKind::None, 0, std::vector<int>{0}, false);
    EXPECT_FLOAT_EQ(controller.GetScoreFromWorldPos(rows, std::nullopt).y,
                    f.board.Cells.back()->position().y);
    EXPECT_FLOAT_EQ(controller.GetScoreFromWorldPos(MatchInfo::None(), std::nullopt).y,
                    ScoreController::FieldClearScorePos.y);
    // A point given by the caller is used as it is, even for a match that would otherwise fall
    // back to the field clear place.
    EXPECT_FLOAT_EQ(controller.GetScoreFromWorldPos(MatchInfo::None(), Gameplay::AddScoreData::Point{4, 5}).x,
                    4);
}

TEST(RecordText, AStartDuringTheLastOneEndsItAndPlaysTheWholeCourse) {
    ScoreFixture f;
    GameObject* block = GameObject::Create("Record", f.canvas->transform());
    auto* group = block->AddComponent<Engine::CanvasGroup>();
    auto* animation = block->AddComponent<TextSizeAnimation>();
    animation->SetParts(nullptr, group);
    EXPECT_FALSE(block->activeSelf()) << "hidden until it plays";
    animation->StartAnimation();
    f.harness.Step(90); // 1.5 s of 2.6
    EXPECT_TRUE(block->activeSelf());
    animation->StartAnimation();
    EXPECT_NEAR(animation->AnimationPosition(), 0, 1e-4);
    // This is 4 s after the first start but only 2.5 s after the second. The block is still shown,
    // so the first run no longer hides it at its own 2.6 s.
    f.harness.Step(150); // 2.5 s
    EXPECT_TRUE(block->activeSelf());
    // Twelve more steps make 2.7 s since the restart, just past the end of the course.
    f.harness.Step(12);
    EXPECT_FALSE(block->activeSelf());
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
