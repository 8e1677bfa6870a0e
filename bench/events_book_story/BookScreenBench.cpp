// The book screen: a page turn's frame (the curl's clips, sheets and shadow
// placed for a corner on the arc, then the frame drawn through the clips'
// shapes) on a phone (375 x 667 pixels), a tablet (768 x 1024) and a tablet
// of twice its pixels (1536 x 2048), and the plan of a return's
// replay over a chapter of 6 and of 30 levels.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/ui/screen/BookPagesData.h"
#include "events/book_story/ui/screen/BookScreenTemplates.h"
#include "events/book_story/ui/screen/EventsBookStoryBookAnimation.h"
#include "events/book_story/ui/screen/EventsBookStoryPageContent.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace Corvane::Tallyrun::Events::BookStory;
using Corvane::Engine::DeviceProfile;

// A chapter of `levels` levels, a piece every fifth of it.
SegmentBalance Chapter(int levels) {
    SegmentBalance segment;
    for (int i = 0; i < levels; ++i) {
        const bool piece = (i + 1) % (levels / 5) == 0;
        segment.Levels.push_back(
            std::make_shared<LevelBalance>(LevelBalance{"l" + std::to_string(i), 1, piece, i == levels - 1}));
    }
    BookStoryBalance::Prepare(segment);
    return segment;
}

void BM_PageTurnFrame(benchmark::State& state) {
    const DeviceProfile devices[] = {DeviceProfile::ForWindow(375, 667, 160),
                                     DeviceProfile::ForWindow(768, 1024, 160),
                                     DeviceProfile::ForWindow(1536, 2048, 320)};
    // Drawn offscreen, as the game draws its frames.
    Corvane::Engine::HeadlessHarness harness(devices[state.range(0)]);
    BookScreenTemplates::Register();
    Corvane::Engine::GameObject* made =
        Corvane::Engine::Instantiate(EventsBookStoryScreenController::TemplateName, nullptr, {});
    auto* screen = made->GetComponent<EventsBookStoryScreenController>();
    const SegmentBalance segment = Chapter(6);
    const auto pages = BookScreenModel::GetPagesData(segment, {"chapter_1"}, 2, 0.5f, false);
    for (auto* content : {screen->_staticPageContent.Get(), screen->_animatedPageContent.Get()}) {
        content->SetData(pages.Pages[0], 1, 2, 0.5f);
    }
    EventsBookStoryBookAnimation& curl = *screen->_bookAnimation.Get();
    // The first frame sizes the screen's canvas to the device.
    harness.Step();
    curl.Setup();
    const auto arc = BookScreenModel::FlipArc::ForPanel(curl.Width(), curl.Height());
    if (!arc) {
        state.SkipWithError("the book has no width");
        return;
    }
    curl.DragRightPageToPoint({arc->Xl, arc->Y(arc->Xl)});
    int frame = 0;
    for (auto _ : state) {
        // One of a turn's 54 frames, as the turn's tween moves the corner.
        const float x = arc->Xl - 2 * arc->Xl * static_cast<float>(frame++ % 54) / 53.f;
        curl.UpdateBookRtlToPoint({x, arc->Y(x)});
        harness.Step();
    }
    Corvane::Engine::Object::DestroyImmediate(made);
}
BENCHMARK(BM_PageTurnFrame)->ArgName("device")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ReplayPlan(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const SegmentBalance segment = Chapter(levels);
    const auto pages = BookScreenModel::GetPagesData(segment, {"chapter_1"}, levels - 1, 0, true);
    for (auto _ : state) {
        const auto plan = BookScreenModel::PlanReplay(pages, 0, 0, true);
        benchmark::DoNotOptimize(plan);
        benchmark::DoNotOptimize(BookScreenModel::NeedFastAnimation(pages, 0, 0, true));
        for (int level = 0; level < levels; ++level) {
            benchmark::DoNotOptimize(BookScreenModel::ChainFor(level, levels, 5));
        }
    }
    state.SetComplexityN(levels);
}
BENCHMARK(BM_ReplayPlan)->Arg(6)->Arg(30)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
