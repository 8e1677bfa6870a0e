// A cell's placeholders through every change of state, their shine on the
// driven clock, and the cup's progress bar.
#include "awards/ui/rows/AwardSkeletonAbstract.h"
#include "awards/ui/rows/ProgressBar.h"
#include "awards/ui/rows/SkeletonsCellController.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Awards::UI::Testing {
namespace {

// Logs A (activate), d (deactivate, shine only) and D (fully).
class LoggingSkeleton : public AwardSkeletonAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<LoggingSkeleton>& d) { d.Base<AwardSkeletonAbstract>(); }
    void Activate() override {
        // The base runs first in both overrides, so the real shine still starts and stops and the
        // log only records the call.
        AwardSkeletonAbstract::Activate();
        Log += "A";
    }
    void Deactivate(bool fully) override {
        AwardSkeletonAbstract::Deactivate(fully);
        Log += fully ? "D" : "d";
    }
    std::string Log;
};

// A plain struct and not a test fixture, so that a test can build a new one for each case of a
// table. Harness comes first because the constructor body needs a running engine to create its
// objects.
struct Cell {
    Cell() : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Root = Engine::GameObject::Create("Cell", canvas->transform());
        Root->rectTransform()->SetSizeDelta({104, 148});
        Icon = Engine::GameObject::Create("NoWifi", Root->transform())->AddComponent<Engine::Image>();
        // Hidden from the start, to match the None state in which the tests take a new controller
        // to be.
        Icon->gameObject()->SetActive(false);
        Engine::GameObject* shape = Engine::GameObject::Create("Skeleton", Root->transform());
        Skeleton = shape->AddComponent<LoggingSkeleton>();
        Skeleton->Background = shape->AddComponent<Engine::Image>();
        Skeleton->ImgMove =
            Engine::GameObject::Create("Shine", shape->transform())->AddComponent<Engine::Image>();
        Controller = Root->AddComponent<SkeletonsCellController>();
        Controller->Setup(Icon, {Skeleton});
        Harness.Step();
    }
    // Returns the log and empties it, so each check sees only the calls made since the last one.
    std::string Take() { return std::exchange(Skeleton->Log, ""); }
    float ShineX() const { return Skeleton->ImgMove->rectTransform()->anchoredPosition().x; }

    Engine::HeadlessHarness Harness;
    Engine::GameObject* Root = nullptr;
    Engine::Image* Icon = nullptr;
    LoggingSkeleton* Skeleton = nullptr;
    SkeletonsCellController* Controller = nullptr;
};

// The twelve cases are all the ordered pairs of two different states among four. The icon shows
// only when the new state is NoWifi, and the shine runs only when it is Loading. The skeletons
// depend on both ends: from Loading to NoWifi they lose just their shine, while from None or Off
// to NoWifi they are told nothing.
TEST(CellSkeletons, EveryChangeOfStateDoesWhatItsRowOfTheTableSays) {
    using S = StubCellState;
    struct Case {
        S From;
        S To;
        const char* Skeletons; // what the skeletons were told
        bool Icon;
        bool Animating;
    };
    const Case cases[] = {
        {S::Loading, S::Off, "D", false, false},   {S::NoWifi, S::Off, "D", false, false},
        {S::None, S::Off, "", false, false},       {S::NoWifi, S::Loading, "A", false, true},
        {S::Off, S::Loading, "A", false, true},    {S::None, S::Loading, "A", false, true},
        {S::Loading, S::NoWifi, "d", true, false}, {S::Off, S::NoWifi, "", true, false},
        {S::None, S::NoWifi, "", true, false},     {S::Loading, S::None, "D", false, false},
        {S::NoWifi, S::None, "D", false, false},   {S::Off, S::None, "D", false, false},
    };
    for (const Case& c : cases) {
        Cell cell;
        // Off is reached by way of Loading, as a cell does whose picture has come. For Off to
        // Loading the log first gathers "AD", Take() below throws that away, and the change under
        // test then adds "A".
        if (c.From == S::Off) {
            cell.Controller->SetState(S::Loading);
        }
        if (c.From != S::None) {
            cell.Controller->SetState(c.From);
        }
        cell.Take();
        cell.Controller->SetState(c.To);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.From)) + " to " +
                     std::to_string(static_cast<int>(c.To)));
        EXPECT_EQ(cell.Take(), c.Skeletons);
        EXPECT_EQ(cell.Icon->gameObject()->activeSelf(), c.Icon);
        EXPECT_EQ(cell.Controller->IsAnimating(), c.Animating);
        cell.Controller->SetState(c.To);
        EXPECT_EQ(cell.Take(), "") << "an unchanged state does nothing";
    }
}

TEST(CellSkeletons, TheShineRunsFromItsStartToItsEndAfterItsDelayAndLoopsWhileNoPictureComes) {
    Cell cell;
    cell.Controller->SetState(StubCellState::Loading);
    // The shine stands at its start as soon as loading begins, before any frame has passed.
    EXPECT_FLOAT_EQ(cell.ShineX(), -120);
    cell.Harness.Step(15, 0.02f); // 0.3 s of delay
    EXPECT_NEAR(cell.ShineX(), -120, 1);
    cell.Harness.Step(30, 0.02f); // half its 1.2 s
    EXPECT_GT(cell.ShineX(), -120);
    EXPECT_LT(cell.ShineX(), 120);
    // A picture that never comes: the shine goes on and on.
    cell.Harness.Step(600, 0.02f);
    // 600 steps of 0.02 s are 12 s, many times the 0.3 s delay and the 1.2 s run together, so an
    // animation that ran only once would have ended by now.
    EXPECT_TRUE(cell.Controller->IsAnimating());
    cell.Controller->SetState(StubCellState::NoWifi);
    EXPECT_FALSE(cell.Controller->IsAnimating());
    // Read after the change of state, so the test asks only that the shine stays still from here
    // on, wherever stopping left it.
    const float stopped = cell.ShineX();
    cell.Harness.Step(30, 0.02f);
    EXPECT_FLOAT_EQ(cell.ShineX(), stopped);
}

TEST(CupProgressBar, TheLineCoversItsShareNeverUnderItsMinimumAndAtZeroOnlyWhenAsked) {
    Cell cell;
    Engine::RectTransform* bar = Engine::GameObject::Create("Bar", cell.Root->transform())->rectTransform();
    bar->SetSizeDelta({80, 6});
    auto* background = bar->gameObject()->AddComponent<Engine::Image>();
    Engine::GameObject* lineObject = Engine::GameObject::Create("Line", bar->transform());
    // Both x anchors lie on the bar's left edge, so the line's width is its own and does not
    // stretch with the bar; the y anchors make it as tall as the bar.
    lineObject->rectTransform()->SetAnchorMin({0, 0});
    lineObject->rectTransform()->SetAnchorMax({0, 1});
    auto* line = lineObject->AddComponent<Engine::Image>();
    auto* progress = bar->gameObject()->AddComponent<ProgressBar>();
    progress->Setup(bar, background, line, 6);
    struct Case {
        float Progress;
        bool ShowZero;
        bool Shown;
        float Width;
    };
    // On a bar of 80 units, 0.5 gives 40 and 12 / 30 gives 32. A share of 2 is held at the full
    // 80, and 0.01 would be 0.8, so the minimum of 6 applies.
    const Case cases[] = {{0.5f, false, true, 40}, {2, false, true, 80}, {0.01f, false, true, 6},
                          {0, true, true, 6},      {0, false, false, 6}, {12.0f / 30, true, true, 32}};
    // One bar goes through all the cases in order, so the last one also proves that a line hidden
    // at zero comes back.
    for (const Case& c : cases) {
        progress->SetProgress(c.Progress, c.ShowZero);
        EXPECT_EQ(lineObject->activeSelf(), c.Shown) << c.Progress;
        EXPECT_FLOAT_EQ(lineObject->rectTransform()->rect().width, c.Width) << c.Progress;
    }
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
