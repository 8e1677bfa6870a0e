// The board's focus on a driven frame clock: where a focus ends on a tall
// and on a short board, and that a newer request replaces an older one,
// end action included.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScreenScroller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Engine::GameObject;

// A board of 3000 units in a view of 1000, which leaves 2000 units to scroll. A floor is brought
// to the middle of the view, so its normalised place is (floor - 500) / 2000, with 0 at the
// bottom.
class SnlScroller : public ::testing::Test {
protected:
    SnlScroller() {
        GameObject* view = GameObject::Create("Scroll");
        view->rectTransform()->SetSizeDelta({400, 1000});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        content = GameObject::Create("Content", view->transform())->rectTransform();
        // Anchors and pivot sit on the bottom edge, so an anchored y of 0 shows the foot of the
        // board. The width stretches with the view, hence the size delta of 0 across.
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({1, 0});
        content->SetPivot({0.5f, 0});
        content->SetSizeDelta({0, 3000});
        scroll->SetContent(content);
        scroller = std::make_unique<SnakesAndLaddersScreenScroller>(scroll);
    }
    std::function<void()> Logs(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
    // Turns the time into whole frames of 0.01 s. The added half rounds to the nearest, since a
    // quotient just under a whole number would otherwise lose a frame.
    void Advance(float seconds) { harness.Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }

    // Members are built before the constructor's body runs, so the harness exists before the first
    // object is created; declared first, it also outlives the scroller.
    Engine::HeadlessHarness harness;
    Engine::ScrollRect* scroll;
    Engine::RectTransform* content;
    std::unique_ptr<SnakesAndLaddersScreenScroller> scroller;
    std::vector<std::string> log;
};

TEST_F(SnlScroller, ATallBoardScrollsToTheFloorsNormalisedPlaceAfterItsDelay) {
    scroll->SetNormalizedPosition({0, 0});
    // Waits 0.2 s, then moves for 0.3 s. The 0.55 s advanced in all passes the end at 0.5 s, and
    // (2000 - 500) / 2000 gives the 0.75.
    scroller->FocusOn(true, 2000, 0.3f, 0.2f, Engine::Ease::Linear, Logs("done"));
    Advance(0.15f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "still waiting";
    Advance(0.4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(scroller->IsFocusing());
}

TEST_F(SnlScroller, AShortBoardMovesItsContentBackToZero) {
    content->SetAnchoredPosition({0, -120});
    // Without scrolling the floor has no say: the content goes to 0 although 2000 is passed.
    scroller->FocusOn(false, 2000, 0.2f, 0, Engine::Ease::Linear, Logs("done"));
    Advance(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(SnlScroller, ANewerRequestRunsOnlyItsOwnEndAction) {
    scroll->SetNormalizedPosition({0, 0});
    scroller->FocusOn(true, 2500, 0.3f, 0, Engine::Ease::Linear, Logs("first"));
    Advance(0.1f);
    // Starts at 0.1 s and ends at 0.7 s. The check at 0.5 s lies after the first request's end at
    // 0.3 s, and the last one at 0.8 s lies after its own.
    scroller->FocusOn(true, 1500, 0.6f, 0, Engine::Ease::Linear, Logs("second"));
    Advance(0.4f); // the first would have ended here
    EXPECT_TRUE(log.empty());
    Advance(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(SnlScroller, ADestroyedScrollerCallsNothing) {
    scroller->FocusOn(true, 2500, 0.3f, 0, Engine::Ease::Linear, Logs("done"));
    Advance(0.1f);
    // Destroyed a third of the way through, and the time that follows is more than the focus had
    // left, so a surviving tween would have logged.
    scroller.reset();
    Advance(0.5f);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
