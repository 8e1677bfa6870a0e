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

class SnlScroller : public ::testing::Test {
protected:
    SnlScroller() {
        GameObject* view = GameObject::Create("Scroll");
        view->rectTransform()->SetSizeDelta({400, 1000});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        content = GameObject::Create("Content", view->transform())->rectTransform();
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
    void Advance(float seconds) { harness.Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }

    Engine::HeadlessHarness harness;
    Engine::ScrollRect* scroll;
    Engine::RectTransform* content;
    std::unique_ptr<SnakesAndLaddersScreenScroller> scroller;
    std::vector<std::string> log;
};

TEST_F(SnlScroller, ATallBoardScrollsToTheFloorsNormalisedPlaceAfterItsDelay) {
    scroll->SetNormalizedPosition({0, 0});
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
    scroller->FocusOn(false, 2000, 0.2f, 0, Engine::Ease::Linear, Logs("done"));
    Advance(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(SnlScroller, ANewerRequestRunsOnlyItsOwnEndAction) {
    scroll->SetNormalizedPosition({0, 0});
    scroller->FocusOn(true, 2500, 0.3f, 0, Engine::Ease::Linear, Logs("first"));
    Advance(0.1f);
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
    scroller.reset();
    Advance(0.5f);
    EXPECT_TRUE(log.empty());
}

// A rotation during the opening's focus (1.1 s wait, 1.2 s course): half a
// second into the wait the focus restarts with 0.6 s of it left; 0.4 s into
// the course it goes on from there and ends 0.8 s later, against the new
// layout's target, with its end action once.
TEST_F(SnlScroller, AResumedFocusKeepsTheRestOfItsWaitOrOfItsCourse) {
    struct Case {
        const char* Name;
        float Before;      // seconds from the request to the rotation
        float StillBefore; // after the rotation: not there yet
        float Ends;        // after the rotation: there, done
    };
    for (const Case c :
         {Case{"in the wait", 0.5f, 1.75f, 1.85f}, Case{"in the course", 1.5f, 0.75f, 0.85f}}) {
        SCOPED_TRACE(c.Name);
        log.clear();
        content->SetAnchoredPosition({0, -2000});
        scroller->FocusOn(true, 2000, 1.2f, 1.1f, Engine::Ease::InOutQuad, Logs("done"));
        Advance(c.Before);
        // The board grew taller: the same floor sits lower in it.
        content->SetSizeDelta({0, 4000});
        scroller->Resume(true, 2000);
        const float target = (2000.0f - 500) / (4000 - 1000);
        Advance(c.StillBefore);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(scroller->IsFocusing());
        Advance(c.Ends - c.StillBefore);
        EXPECT_EQ(log, (std::vector<std::string>{"done"}));
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), target, 1e-4f);
        content->SetSizeDelta({0, 3000});
    }
    scroller->Resume(true, 2000);
    Advance(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"})) << "no focus running: nothing";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
