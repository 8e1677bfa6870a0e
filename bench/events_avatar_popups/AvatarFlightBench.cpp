// A drawn frame while the avatar promotion popup flies its avatar into the
// badge, with 1, 10 and 50 badges on the event's screen all playing their
// entrance at the same time (a screen of prizes, the worst case). The
// flight restarts whenever it ends, outside the timing.

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonLockedAvatarPopupTemplates.h"
#include "fakes/FakeWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Core;
namespace Engine = Corvane::Engine;
namespace Templates = CommonLockedAvatarPopupTemplates;

// Times headless frames while a popup's avatar flight runs beside a chosen number of animated
// badges. Badges and popup live under one screen object, and the popup is given the first badge as
// its target, so at least one badge is needed. The `fly` helper opens the popup and presses its
// button to start a flight; the loop steps the harness and calls `fly` again, with the timer
// paused, once the popup stops reporting that it is flying.
void AvatarFlightFrame(benchmark::State& state) {
    const int badgeCount = static_cast<int>(state.range(0));
    const Corvane::Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Engine::Canvas>();
    std::vector<CommonAvatarBadge*> badges;
    for (int i = 0; i < badgeCount; ++i) {
        CommonAvatarBadge* badge = Templates::BuildBadge(screen->transform());
        // Three columns by six rows: badge 7 goes to x -160, y -310. After 18 badges the positions
        // repeat, so badge 18 lies on badge 0.
        badge->rectTransform()->SetAnchoredPosition(
            {-60.0f - static_cast<float>(i % 3) * 100, -130.0f - static_cast<float>(i / 3 % 6) * 90});
        badge->Init(nullptr);
        badge->Show(17, 0.6f);
        badges.push_back(badge);
    }
    Corvane::VaneUI::UiSceneSettings settings;
    Templates::AddTo(settings, nullptr);
    auto* manager = Engine::GameObject::Create("Windows")->AddComponent<Corvane::Fakes::FakeWindowsManager>();
    Engine::GameObject* view = Engine::Instantiate(Templates::AvatarPromotion, screen->transform(), {});
    auto* popup = view->GetComponent<CommonAvatarPromotionPopupVc>();
    popup->Init(manager, nullptr, nullptr);
    CommonAvatarPromotionPopupSettings s;
    s.AvatarId = 17;
    s.LocalizedTitle = "Win a special avatar";
    s.LocalizedText = "Finish the event before it ends and this avatar is yours.";
    s.LocalizedButton = "Continue";
    s.WithBadgeAnimation = true;
    s.AvatarBadge = badges.front();
    const auto fly = [&] {
        popup->Open(s);
        popup->Show(false);
        popup->Subscribe();
        harness.Step(2);
        // Invokes the click handler directly, after `Subscribe` and two steps, so no input event
        // is needed to start the flight.
        popup->_button->onClick().Invoke();
        // Starts at 1 because badge 0 is the one handed to the popup in its settings.
        for (std::size_t i = 1; i < badges.size(); ++i)
            badges[i]->DoPromoAnimation(20);
    };
    fly();
    int frames = 0;
    for (auto _ : state) {
        harness.Step();
        if (!popup->IsFlying()) {
            state.PauseTiming();
            // Closes the finished popup before `fly` opens the same instance again.
            popup->Hide(false, false);
            fly();
            state.ResumeTiming();
        }
        ++frames;
    }
    state.SetLabel(std::to_string(badgeCount) + (badgeCount == 1 ? " badge" : " badges"));
    state.counters["frames"] = frames;
    // Takes the badges and the popup with it, as they are its children, while the harness still
    // exists.
    Engine::Object::DestroyImmediate(screen);
}
BENCHMARK(AvatarFlightFrame)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
