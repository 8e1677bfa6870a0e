/*
 * Builds a steps panel from engine objects in code, with no scene file, and drives it in a
 * headless harness to check which items exist, how they animate and how long that takes.
 * PanelScene wires the panel, its scroll view and an item template. Most tests then call
 * Configure, step the harness, and read the live items through GetItem. Time passes only when the
 * harness is stepped, so durations are counted in fixed frames and compared within a few frames.
 * Offsets and scroll positions follow from 100-unit items in a 300-unit viewport, so changing
 * either size changes the expected numbers.
 */
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "events/holiday/ui/steps/EventPreparationCheckmarkAnimation.h"
#include "events/holiday/ui/steps/EventPreparationRadialProgressBar.h"
#include "events/holiday/ui/steps/EventPreparationStepItemTransition.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"

#include <functional>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Preparation::Testing {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using State = EventPreparationStepState;

// The step length for timed waits. The tolerance 3 * Frame used below is therefore 0.05 s.
constexpr float Frame = 1.0f / 60.0f;

// Checks the condition before each step, so something already finished returns 0. An animation
// that never ends returns about `limit`, which then fails the caller's duration check instead of
// hanging the test.
float SecondsUntil(Engine::HeadlessHarness& h, const std::function<bool()>& done, float limit = 5) {
    float t = 0;
    while (!done() && t < limit) {
        h.Step(1, Frame);
        t += Frame;
    }
    return t;
}

// The size is a sizeDelta, so on an axis whose anchors are stretched afterwards it is added to the
// parent's size rather than being the size itself.
RectTransform* Node(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
    rt->SetSizeDelta(size);
    return rt;
}

Engine::Image* Picture(const char* name, Engine::Transform* parent) {
    return Node(name, parent, {40, 40})->gameObject()->AddComponent<Engine::Image>();
}

// The data is const behind a shared pointer, so a test changes a step by putting a new pointer in
// its vector, not by editing the old step.
StepDataPtr Step(State state, std::string text = {}, float progress = 0) {
    return std::make_shared<const EventPreparationStepData>(
        EventPreparationStepData{state, std::move(text), progress});
}

// A panel 300 units wide whose items are 100 wide: three items fill the
// viewport. Each item has a picture per state (the current one shared with
// the completed last), a ring with its dots, a gift box and a check mark.
struct PanelScene {
    // Declared first, so the engine host is up before the constructor body creates any object. The
    // two pointers below are plain references; the scene does not delete what they point to.
    Engine::HeadlessHarness h{Engine::DeviceProfile::ForWindow(90, 160, 160)};
    EventPreparationStepsPanel* panel = nullptr;
    EventPreparationStepItem* itemTemplate = nullptr;

    explicit PanelScene(bool withTransition = false) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Engine::Canvas>();
        RectTransform* panelRect = Node("Steps", root->transform(), {300, 120});
        panelRect->gameObject()->AddComponent<Engine::CanvasGroup>();
        RectTransform* viewport = Node("Viewport", panelRect, {300, 120});
        RectTransform* content = Node("Content", viewport, {0, 0});
        // Pinned to the viewport's left edge with a left pivot, so x = 0 shows the start of the
        // row and scrolling right makes x negative. The height follows the viewport.
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
        RectTransform* strip = Node("Strip", content, {0, 5});
        // Stretches over the content's whole width, so the line grows with the number of steps and
        // stays 5 units high.
        strip->SetAnchorMin({0, 0.5f});
        strip->SetAnchorMax({1, 0.5f});
        auto* scroll = panelRect->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        // The template hangs under the canvas root, not under the content, so it is not counted
        // among the content's children.
        itemTemplate = MakeTemplate(root->transform(), withTransition);
        panel = panelRect->gameObject()->AddComponent<EventPreparationStepsPanel>();
        panel->CanvasGroup = panelRect->gameObject()->GetComponent<Engine::CanvasGroup>();
        panel->ScrollRect = scroll;
        panel->_template = itemTemplate;
        panel->_viewportTransform = viewport;
        panel->_contentTransform = content;
        panel->_strip = strip;
        // Awake ran when the component was added, before its fields were set.
        panel->OnOrientationChanged();
    }

    // The child names given here are the ones Graphic looks up in the live items, so renaming one
    // means changing the tests that ask for it.
    static EventPreparationStepItem* MakeTemplate(Engine::Transform* parent, bool withTransition) {
        RectTransform* rt = Node("StepTemplate", parent, {100, 100});
        rt->SetAnchorMin({0, 0.5f});
        rt->SetAnchorMax({0, 0.5f});
        rt->SetPivot({0, 0.5f});
        GameObject* go = rt->gameObject();
        auto* item = go->AddComponent<EventPreparationStepItem>();
        item->_number = Node("Number", rt, {80, 30})->gameObject()->AddComponent<Engine::Text>();
        auto* ring = GameObject::Create("Ring", rt)->AddComponent<EventPreparationRadialProgressBar>();
        ring->_loadingBar = Picture("Fill", ring->transform());
        ring->_loadingBar->SetType(Engine::Image::Type::Filled);
        ring->_loadingBar->SetFillMethod(Engine::Image::FillMethod::Radial360);
        ring->_dotStatic = Node("DotStatic", ring->transform(), {4, 4});
        ring->_dotDynamic = Node("DotDynamic", ring->transform(), {4, 4});
        item->_radialProgressBar = ring;
        item->_giftBoxAnimation = Node("Gift", rt, {30, 30});
        Engine::Image* completed = Picture("Completed", rt);
        Engine::Image* current = Picture("Current", rt);
        Engine::Image* locked = Picture("Locked", rt);
        // Each state lists the pictures it shows and the alpha each rests at. Current and
        // CurrentEmpty share one picture at 0.8 and 0.6, while CompletedLast shows two at once.
        item->_statesData = {
            {State::Completed, {{completed, 1}}},     {State::Current, {{current, 0.8f}}},
            {State::Locked, {{locked, 0.5f}}},        {State::CompletedLast, {{current, 1}, {completed, 1}}},
            {State::CurrentEmpty, {{current, 0.6f}}},
        };
        if (withTransition) {
            auto* t = go->AddComponent<EventPreparationStepItemTransition>();
            t->_bigBackgroundRectTransform = current->rectTransform();
            t->_smallBackgroundRectTransform = locked->rectTransform();
            t->_lockedGiftBox = Picture("LockedGift", rt);
            t->_giftBoxRectTransform = item->_giftBoxAnimation->gameObject()->rectTransform();
            t->_textRectTransform = item->_number->rectTransform();
            t->_progressCanvasGroup = ring->gameObject()->AddComponent<Engine::CanvasGroup>();
            item->_additionalTransition = t;
        }
        // Switched off last, once its parts are wired, so the template itself is never drawn as a
        // step.
        go->SetActive(false);
        return item;
    }

    // Steps before `current` are completed and those after it locked; the current one is 3 of 8
    // done, hence 0.375. Steps(10, 4) gives four completed, one current and five locked.
    std::vector<StepDataPtr> Steps(int count, int current) const {
        std::vector<StepDataPtr> steps;
        for (int i = 0; i < count; ++i) {
            steps.push_back(i < current    ? Step(State::Completed)
                            : i == current ? Step(State::Current, "3/8", 0.375f)
                                           : Step(State::Locked));
        }
        return steps;
    }
    // Indices come out in ascending order, so the result can be compared with a literal list. The
    // scan stops at 50, well above the ten steps used at most here.
    std::vector<int> Live() const {
        std::vector<int> live;
        for (int i = 0; i < 50; ++i) {
            if (panel->GetItem(i)) {
                live.push_back(i);
            }
        }
        return live;
    }
    static Engine::Graphic* Graphic(EventPreparationStepItem* item, const char* name) {
        return item->transform()->Find(name)->gameObject()->GetComponent<Engine::Graphic>();
    }
};

// Step i sits at x = 100 + 100 * i. Unscrolled, the viewport covers 0 to 300, so step 2 at 300
// just touches it. Scrolled by 900 it covers 900 to 1200, which holds steps 8 and 9, while step 7
// ends exactly at 900 and is left out.
TEST(HolidayStepsPanel, OnlyTheStepsInTheViewportHaveItemsAndLeftOnesGoToThePool) {
    PanelScene s;
    s.panel->Configure(7, s.Steps(10, 4), true, {}, true);
    s.h.Step();
    EXPECT_EQ(s.Live(), (std::vector<int>{0, 1, 2})) << "item 2 only touches the right edge";
    // Ten steps have nine gaps between them, so step 3 lies at 3/9 of the scroll range.
    EXPECT_NEAR(s.panel->GetNormalizedPosForIndex(3).x, 3.0f / 9, 1e-5f);
    EventPreparationStepItem* first = s.panel->GetItem(0);
    s.panel->ForceScrollToIndex(9);
    EXPECT_NEAR(s.panel->_contentTransform->anchoredPosition().x, -900, 0.01f);
    EXPECT_EQ(s.Live(), (std::vector<int>{8, 9}));
    EXPECT_EQ(s.panel->PooledCount(), 1u) << "8 and 9 came from the pool";
    EXPECT_EQ(s.panel->_contentTransform->childCount(), 4) << "the strip and three items, never more";
    EXPECT_EQ(s.panel->GetItem(9)->Position, 9);
    // The leading 100 is the space that lets the first step stand in the middle: (300 - 100) / 2.
    EXPECT_NEAR(s.panel->GetItem(9)->Rect()->anchoredPosition().x, 100 + 900, 0.01f);
    s.panel->ForceScrollToIndex(0);
    EXPECT_EQ(s.Live(), (std::vector<int>{0, 1, 2}));
    // All three items are in use again, so this one must be active whichever step it now shows.
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(s.panel->CanAnimateScrollToIndex(0));
    EXPECT_TRUE(s.panel->CanAnimateScrollToIndex(1));
}

TEST(HolidayStepsPanel, NoDataOneStepAndShorterDataAreSafe) {
    PanelScene s;
    s.panel->Configure(7, {}, true, {}, true);
    s.h.Step();
    EXPECT_TRUE(s.Live().empty());
    EXPECT_EQ(s.panel->CurrentLeftIndex(), -1);
    EXPECT_EQ(s.panel->CurrentRightIndex(), -1);
    bool done = false;
    // The flag is read without stepping the harness, so the callback has to run inside this call.
    s.panel->RunStartAnimation(0, [&] { done = true; });
    EXPECT_TRUE(done) << "a step that is not live completes at once";

    s.panel->Configure(7, s.Steps(1, 0), true, {}, true);
    s.h.Step();
    EXPECT_EQ(s.Live(), (std::vector<int>{0}));
    EXPECT_EQ(s.panel->GetNormalizedPosForIndex(0).x, 0) << "one step: position 0, not a division by zero";

    s.panel->Configure(7, s.Steps(10, 1), true, {}, true);
    s.h.Step();
    // Steps 0 to 2 are live before this; cutting the data to two must release item 2 and pull the
    // right index back to 1.
    s.panel->UpdateStepsDataWithAnimation(s.Steps(2, 1));
    EXPECT_EQ(s.Live(), (std::vector<int>{0, 1})) << "items past the end are released";
    EXPECT_EQ(s.panel->CurrentRightIndex(), 1);
}

TEST(HolidayStepsPanel, StateChangesCrossFadeAndATextChangeIsDrawnAtOnce) {
    PanelScene s;
    auto steps = s.Steps(3, 1);
    s.panel->Configure(7, steps, true, {}, true);
    s.h.Step();
    EventPreparationStepItem* item = s.panel->GetItem(2);
    Engine::Graphic* locked = PanelScene::Graphic(item, "Locked");
    Engine::Graphic* current = PanelScene::Graphic(item, "Current");
    EXPECT_TRUE(locked->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(locked->color().a, 0.5f);
    EXPECT_FALSE(current->gameObject()->activeSelf());

    steps[1] = Step(State::Current, "4/8", 0.5f);
    s.panel->UpdateStepsDataWithAnimation(steps);
    EXPECT_EQ(s.panel->GetItem(1)->_number->text(), "4/8");
    EXPECT_FALSE(s.panel->GetItem(1)->IsAnimating()) << "the same state: nothing animates";

    steps[2] = Step(State::Current, "0/8");
    s.panel->UpdateStepsDataWithAnimation(steps);
    EXPECT_TRUE(item->IsAnimating());
    EXPECT_TRUE(current->gameObject()->activeSelf());
    // The cast truncates and may drop a frame, leaving slightly under 0.25 s. That is still past
    // the 0.2 s fade-out, and the three-frame tolerance below absorbs it.
    s.h.Step(static_cast<int>(0.25f / Frame), Frame);
    EXPECT_FALSE(locked->gameObject()->activeSelf() && locked->color().a > 0.01f) << "faded out in 0.2 s";
    EXPECT_LT(current->color().a, 0.8f) << "still fading in";
    const float rest = SecondsUntil(s.h, [&] { return !item->IsAnimating(); });
    EXPECT_NEAR(0.25f + rest, 0.4f, 3 * Frame);
    EXPECT_FLOAT_EQ(current->color().a, 0.8f);
    EXPECT_FALSE(locked->gameObject()->activeSelf());
}

// The second time adds up to about 0.467 s, further from the first case's 0.4 s than the 0.05 s
// tolerance, so one cannot pass for the other.
TEST(HolidayStepsPanel, TheItemsOwnTransitionsTakeTheirTimes) {
    struct Case {
        const char* name;
        State from, to;
        float seconds;
    };
    const Case cases[] = {
        {"locked to current-empty: the background grows", State::Locked, State::CurrentEmpty, 0.4f},
        {"current-empty to current: the text and gift pop", State::CurrentEmpty, State::Current,
         0.2f + 0.1f + 2.0f / 12},
    };
    for (const Case& c : cases) {
        PanelScene s(true);
        std::vector<StepDataPtr> steps{Step(c.from)};
        s.panel->Configure(7, steps, true, {}, true);
        s.h.Step();
        EventPreparationStepItem* item = s.panel->GetItem(0);
        steps[0] = Step(c.to, "1/8");
        s.panel->UpdateStepsDataWithAnimation(steps);
        // Without this check an animation that never started would be measured as taking 0 s.
        ASSERT_TRUE(item->IsAnimating()) << c.name;
        EXPECT_NEAR(SecondsUntil(s.h, [&] { return !item->IsAnimating(); }), c.seconds, 3 * Frame) << c.name;
        EXPECT_EQ(item->GiftBoxAnimation()->localScale().x, 1) << c.name;
    }
}

// Just below full, 0.9995 is held at 0.999 so the ring does not look closed; exactly 1 closes it.
// The dots need more than 0.001: that value itself hides them and 0.0011 shows them.
TEST(HolidayStepsPanel, TheRingKeepsAGapBelowFullAndShowsDotsAboveTheMinimum) {
    PanelScene s;
    s.panel->Configure(7, s.Steps(1, 0), true, {}, true);
    s.h.Step();
    auto* ring = s.panel->GetItem(0)->_radialProgressBar.Get();
    struct Case {
        float value, drawn;
        bool dots;
    };
    for (const Case c : {Case{0.9995f, 0.999f, true}, Case{1, 1, true}, Case{0.001f, 0.001f, false},
                         Case{0.0011f, 0.0011f, true}, Case{0, 0, false}}) {
        ring->SetProgress(c.value);
        EXPECT_FLOAT_EQ(ring->FillAmount(), c.drawn) << c.value;
        EXPECT_EQ(ring->_dotDynamic->gameObject()->activeSelf(), c.dots) << c.value;
        EXPECT_EQ(ring->_dotStatic->gameObject()->activeSelf(), c.dots) << c.value;
    }
}

TEST(HolidayStepsPanel, TheCheckMarksSecondStrokeStartsATenthOfASecondLater) {
    Engine::HeadlessHarness h{Engine::DeviceProfile::ForWindow(90, 160, 160)};
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    GameObject* mark = GameObject::Create("Check", root->transform());
    // Inactive while the component is added, so waking waits until both strokes and their heights
    // are set.
    mark->SetActive(false);
    auto* check = mark->AddComponent<EventPreparationCheckmarkAnimation>();
    check->_part1 = Picture("Stroke1", mark->transform());
    check->_part2 = Picture("Stroke2", mark->transform());
    check->_part1->rectTransform()->SetSizeDelta({6, 20});
    check->_part2->rectTransform()->SetSizeDelta({6, 36});
    mark->SetActive(true); // wakes: the heights are read
    check->ShowAnimation();
    h.Step(1, Frame);
    const auto height = [](Engine::Image* part) { return part->rectTransform()->sizeDelta().y; };
    EXPECT_GT(height(check->_part1.Get()), 0);
    EXPECT_EQ(height(check->_part2.Get()), 0);
    // 0.08 s is 4.8 frames, cut to 4. With the frame before, about 0.083 s has passed; the next
    // steps bring it to about 0.133 s, past the second stroke's start.
    h.Step(static_cast<int>(0.08f / Frame), Frame);
    EXPECT_EQ(height(check->_part2.Get()), 0) << "not before 0.1 s";
    h.Step(static_cast<int>(0.05f / Frame), Frame);
    EXPECT_GT(height(check->_part2.Get()), 0);
    h.Step(20, Frame);
    EXPECT_FLOAT_EQ(height(check->_part1.Get()), 20);
    EXPECT_FLOAT_EQ(height(check->_part2.Get()), 36);
    EXPECT_FLOAT_EQ(check->_part1->rectTransform()->sizeDelta().x, 6) << "widths kept";
}

// Configure leaves the row at its start even when a later step is current, so step 0 is already
// centred and step 2 has to be scrolled to.
TEST(HolidayStepsPanel, AStartAnimationScrollsOnlyWhenTheStepIsNotCentred) {
    for (const int index : {0, 2}) {
        PanelScene s;
        s.panel->Configure(7, s.Steps(10, index), true, {}, true);
        // Starts the gifts at nothing, so the scale of 1 checked at the end shows that the
        // animation brought it back.
        s.panel->SetGiftScale(0);
        s.h.Step();
        bool done = false;
        s.panel->RunStartAnimation(index, [&] { done = true; });
        const float took = SecondsUntil(s.h, [&] { return done; });
        // A centred step: the ring's 0.4 s and the gift's 0.3 s; else the 0.6 s scroll first.
        EXPECT_NEAR(took, index == 0 ? 0.7f : 1.3f, 3 * Frame) << index;
        EXPECT_NEAR(s.panel->ScrollRect->normalizedPosition().x, s.panel->GetNormalizedPosForIndex(index).x,
                    1e-4f);
        EXPECT_EQ(s.panel->GetItem(index)->GiftBoxAnimation()->localScale().x, 1);
        EXPECT_FLOAT_EQ(s.panel->GetItem(index)->_radialProgressBar->FillAmount(), 0.375f);
        // The scroll view must be enabled once the animation is over, or the player could no
        // longer drag the row.
        EXPECT_TRUE(s.panel->ScrollRect->enabled());
    }
}

TEST(HolidayStepsPanel, ATapOnAStepCallsTheClickWithItsItem) {
    PanelScene s;
    // No step has the position -1, so the check cannot pass unless the click handler ran.
    int tapped = -1;
    s.panel->Configure(
        7, s.Steps(10, 1), true, [&](EventPreparationStepItem& item) { tapped = item.Position; }, true);
    s.h.Step();
    s.panel->GetItem(1)->Button()->onClick().Invoke();
    EXPECT_EQ(tapped, 1);
    s.panel->RunHideAnimation();
    EXPECT_NEAR(SecondsUntil(s.h, [&] { return s.panel->CanvasGroup->alpha() == 0; }), 0.2f, 3 * Frame);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation::Testing
