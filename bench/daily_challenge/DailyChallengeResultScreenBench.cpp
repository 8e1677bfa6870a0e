// The daily win and lose screens on a 375 x 667 phone, drawn by the software
// renderer: opening one with 0, 5 and 20 cards (the template's builder, the
// cards' copies, the first layout and the first frame; target under 30 ms
// with 5 cards), and a frame of the win screen's list while it scrolls (the
// edge gradients, rays and level preview follow it; target under 1 ms, the
// same for any number of cards).

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::DailyChallenge;

// A card as the game's are made: a panel, an icon and a caption.
class BenchCard final : public VaneUI::Widgets::AbstractWidgetController {
public:
    // Describes only the Behaviour base; the two events are not listed as something to copy.
    static void DescribeCopy(Engine::CopyDescription<BenchCard>& d) { d.Base<Engine::Behaviour>(); }
    // Looked up on the card's own object at each call, so it relies on MakeCard having added the
    // group there.
    Engine::CanvasGroup* Group() override { return GetComponent<Engine::CanvasGroup>(); }
    Engine::RectTransform* ContentParent() override { return gameObject()->rectTransform(); }
    Base::Event<>& OnShow() override { return _show; }
    Base::Event<>& OnHide() override { return _hide; }
    void Subscribe() override {}
    void Unsubscribe() override {}
    // Show and Hide only switch the object on and off; neither raises the OnShow or OnHide event.
    void Show() override { gameObject()->SetActive(true); }
    void Hide() override { gameObject()->SetActive(false); }
    void Initialize(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData>) override {}
    void OnOrientationChanged() override {}
    void OnWidgetTerminationRequest(const VaneUI::Widgets::VaneWidgetId&) override {}
    // Finishes inside the call, so a caller that waits for one card before starting the next is
    // not held up by any animation time. An empty callback is accepted.
    void LaunchAnimation(std::function<void()> onComplete) override {
        if (onComplete)
            onComplete();
    }
    bool GetWidgetStateOnShow() override { return true; }

private:
    Base::Event<> _show, _hide;
};

// Builds an inactive template under the given parent and returns its controller. The controller is
// added last, when the canvas group it looks up is already in place.
BenchCard* MakeCard(Engine::Transform* parent) {
    Engine::GameObject* card = Engine::GameObject::Create("BenchCard", parent);
    card->AddComponent<Engine::CanvasGroup>();
    // At this height 5 cards ask for 700 units and 20 for 2,800. Both exceed the 667 of the
    // screen, even before spacing and the rest of the content are counted.
    card->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(140);
    card->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 1));
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", card->transform());
    icon->rectTransform()->SetSizeDelta({64, 64});
    icon->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 0.8f, 0.2f, 1));
    Engine::GameObject* caption = Engine::GameObject::Create("Caption", card->transform());
    caption->rectTransform()->SetSizeDelta({200, 40});
    caption->AddComponent<Engine::TextComponent>()->SetText("Coins 1,250");
    card->SetActive(false);
    return card->AddComponent<BenchCard>();
}

// Holds one headless engine and one windows canvas for a whole benchmark run. Screens are opened
// and closed on it repeatedly, so the cost of building the engine and canvas stays out of the
// timed loops.
class ResultScene {
public:
    // The harness is built in the initializer list because the canvas and templates made in the
    // body are engine objects that need it. The result templates are added to the scene settings
    // before those settings go to Initialize.
    ResultScene() : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        DailyChallengeResultScreenTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        DailyChallengeResultScreenTemplate::AddTo(*scene);
        _windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _windows->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}), nullptr,
            nullptr, _windows->MakeStack());
    }
    // The objects are destroyed at once, and the work this queues is drained, while the harness
    // still exists; members are destroyed only after this body ends. The template parent is null
    // if no cards were ever asked for.
    ~ResultScene() {
        Engine::Object::DestroyImmediate(_windows->gameObject());
        if (_templates)
            Engine::Object::DestroyImmediate(_templates);
        Drain();
    }
    // A copy would hold the same raw pointers and destroy the same objects a second time.
    ResultScene(const ResultScene&) = delete;
    ResultScene& operator=(const ResultScene&) = delete;

    // Makes fresh card templates at each call, so making them is part of the time when the caller
    // is timing. They stay under the shared parent until the scene is destroyed; CloseAll does not
    // remove them. Callers test the result for null.
    std::shared_ptr<DailyChallengeResultScreen> Open(bool win, int cards = 0) {
        DailyChallengeResultScreenSettings settings;
        settings.Progress = 0.456f;
        // Made at the first call that needs cards and reused afterwards.
        if (cards > 0 && !_templates)
            _templates = Engine::GameObject::Create("Templates");
        for (int i = 0; i < cards; ++i) {
            // The index is also the last part of the widget id, so the ids within one screen are
            // distinct: 5 cards get (1, 2, 0) to (1, 2, 4). The next opening uses the same ids
            // again.
            settings.Widgets.push_back(
                {i, MakeCard(_templates->transform()),
                 std::make_shared<VaneUI::Widgets::VaneAbstractWidgetControllerData>(
                     std::make_shared<VaneUI::Widgets::VaneWidgetId>(1, 2, i), nullptr)});
        }
        auto& windows = static_cast<VaneUI::IWindowsManager&>(*_windows);
        // The window type is a template argument and must be known when compiling, so the choice
        // needs two calls. Both results convert to the common base.
        if (win)
            return windows.Open<DailyChallengeWinScreenTallyrun>(settings, false);
        return windows.Open<DailyChallengeLoseScreenTallyrun>(settings, false);
    }
    void CloseAll() { _windows->CloseAll(); }
    // Advances one sixtieth of a second and then runs the queued main-thread work, so the work a
    // frame causes is charged to that same frame.
    void Frame() {
        _harness.Step(1, 1.0f / 60.0f);
        Drain();
    }

private:
    // Repeats until the queue is empty, because an action run by one pass may queue another. An
    // action that queued itself again every time would keep this from returning.
    static void Drain() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }

    // Declared first so that it is destroyed last, after the objects that live in it.
    Engine::HeadlessHarness _harness;
    VaneUI::WindowsManager* _windows = nullptr;
    Engine::GameObject* _templates = nullptr;
};

// Arguments: 1 the win screen or 0 the lose screen, and the cards shown.
void BM_OpenResultScreen(benchmark::State& state) {
    ResultScene scene;
    const bool win = state.range(0) != 0;
    const int cards = static_cast<int>(state.range(1));
    for (auto _ : state) {
        // A null screen ends the run with an error, so a failed opening is not reported as a fast
        // one.
        if (!scene.Open(win, cards)) {
            state.SkipWithError("the screen did not open");
            break;
        }
        // Inside the timing on purpose: the first layout and drawing happen in a frame, not in
        // Open.
        scene.Frame();
        // Closing is not part of the figure. Ten frames, about 0.17 s of game time, let the close
        // finish before the next opening is timed.
        state.PauseTiming();
        scene.CloseAll();
        for (int frame = 0; frame < 10; ++frame)
            scene.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenResultScreen)
    ->ArgNames({"win", "cards"})
    ->Args({1, 0})
    ->Args({1, 5})
    ->Args({1, 20})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// A frame of the win screen's list scrolling, once every card is in.
void BM_ScrollingFrame(benchmark::State& state) {
    ResultScene scene;
    const auto screen = scene.Open(true, static_cast<int>(state.range(0)));
    // 120 frames are two seconds of game time, spent before the timing starts.
    for (int frame = 0; frame < 120; ++frame)
        scene.Frame();
    // Null either when the screen did not open or when it has no scroll rect; both end in the same
    // error below.
    Engine::ScrollRect* scroll = screen ? screen->_scrollRect.Get() : nullptr;
    if (!scroll) {
        state.SkipWithError("no list");
        return;
    }
    // Scrolls back and forth from one end, at 1, to the other, at 0. A step of 0.02 takes about 50
    // frames each way, so every timed frame has the list at a new position.
    float position = 1;
    float step = -0.02f;
    for (auto _ : state) {
        position += step;
        // Tested after the move, so the turn takes effect on the next frame. The position may pass
        // an end by up to one step before it comes back.
        if (position <= 0 || position >= 1)
            step = -step;
        scroll->SetNormalizedPosition({0, position});
        scene.Frame();
    }
}
BENCHMARK(BM_ScrollingFrame)->ArgName("cards")->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
