// What the kit's small windows and effects cost: opening the message popup
// over a full window and closing it again, animations included (by the
// number of nodes in the window under it), and a frame of a loader, a
// clock hand and a particle effect (by the number of live particles).

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/elements/effects/SpinEffects.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/WindowsManager.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::UiElements;

namespace {

// One iteration is a whole cycle of 40 frames, show and hide together, so the result is not the
// cost of a single frame. The number of cells changes only the window below, and the popup stays
// the same.
void MessagePopupOpenAndClose(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    const Gallery::GalleryLocalization localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
    auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
    if (!themes) {
        state.SkipWithError(themes.Error().message.c_str());
        return;
    }
    const Gallery::PopupsPage page = Gallery::BuildPopupsPage(*localization.Services.Controller);
    // The full window under the popup, grown by a grid of small panels.
    Transform* window = page.Manager->GetTop()->GetView()->transform();
    for (int i = 0; i < nodes; ++i) {
        GameObject* cell = GameObject::Create("Cell", window);
        cell->rectTransform()->SetSizeDelta({8, 8});
        // Forty cells to a row at a step of 9, which leaves a gap of 1 between panels 8 wide. Cell
        // 41 is column 1 of row 1, at (-171, -291); the integer division gives the row.
        cell->rectTransform()->SetAnchoredPosition(
            {static_cast<float>(i % 40) * 9 - 180, static_cast<float>(i / 40) * 9 - 300});
        cell->AddComponent<Graphic>()->SetColor({0.2f, 0.4f, 0.9f, 0.3f});
    }
    // The new cells go through two frames before timing starts, so their first layout isn't
    // charged to the popup.
    harness.Step(2);
    const VanePopupData data("gallery_popup_title", "gallery_popup_text", "popup",
                             VanePopupButtonData{"gallery_popup_ok", {}}, std::nullopt);
    for (auto _ : state) {
        page.Manager->Open<VanePopupController>(data, true);
        // At 60 frames per second the show takes 24 frames, so two are spare and Back comes after
        // it has ended.
        harness.Step(26); // the 0.4 s show
        page.Manager->Back();
        // The hide takes 12 frames and again gets two more. If it were still running, the next
        // Open would meet a popup that is half closed.
        harness.Step(14); // the 0.2 s hide
    }
    state.SetLabel(std::to_string(nodes) + " nodes under it");
    Object::DestroyImmediate(page.Root);
}
BENCHMARK(MessagePopupOpenAndClose)->Arg(0)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

// Puts the three effects under one canvas and times a harness step with all of them running. Only
// the particle count varies, so the loader and the clock are a fixed part of each result.
void EffectsFrame(benchmark::State& state) {
    const int particles = static_cast<int>(state.range(0));
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    GameObject* root = GameObject::Create("Effects");
    root->AddComponent<Canvas>();
    GameObject* loader = GameObject::Create("Loader", root->transform());
    loader->rectTransform()->SetSizeDelta({64, 64});
    loader->AddComponent<Graphic>();
    loader->AddComponent<LoaderRotationAnimation>();
    GameObject* clock = GameObject::Create("Clock", root->transform());
    // Inactive until its hand is assigned, so the timer component does not become active without
    // one.
    clock->SetActive(false);
    GameObject* hand = GameObject::Create("Hand", clock->transform());
    hand->rectTransform()->SetSizeDelta({6, 30});
    hand->AddComponent<Graphic>();
    clock->AddComponent<DynamicTimer>()->_arrowDynamic = hand->rectTransform();
    clock->SetActive(true);
    GameObject* effect = GameObject::Create("Effect", root->transform());
    effect->rectTransform()->SetSizeDelta({375, 667});
    auto* setter = effect->AddComponent<ParticleSystemScaleSetter>();
    auto* system = effect->AddComponent<ParticleSystem>();
    // Particles must not start by themselves: PlayParticles starts them further down, once the
    // emission, the shape and the setter's list are filled in.
    system->main().playOnAwake = false;
    system->main().startLifetime = MinMax::Constant(1000); // live for the whole run
    system->main().startSpeed = {-20, 20};
    system->main().startSize = MinMax::Constant(6);
    system->main().maxParticles = particles;
    system->emission().rateOverTime = 0;
    // The whole count comes out in one burst at time 0, with no steady rate beside it. The limit
    // above equals the burst, so none are held back and none are added later.
    system->emission().bursts = {{0, particles}};
    system->shape().shapeType = ParticleSystemShapeType::Box;
    system->shape().boxSize = {300, 500, 1};
    ParticleSystemScaleSetter::ParticleSystemLifetimeLerpParams entry;
    entry.ParticleSystem = system;
    setter->_particleSystems.push_back(entry);
    setter->Setup(333.5f);
    setter->PlayParticles(true);
    // Gives the burst time to come out, so the first timed frame already has its particles.
    harness.Step(2);
    for (auto _ : state)
        harness.Step();
    // Shows the number of live particles read from the system, not the number asked for. It must
    // be read before the root is destroyed, as the system sits under it.
    state.SetLabel(std::to_string(system->particleCount()) + " particles");
    Object::DestroyImmediate(root);
}
BENCHMARK(EffectsFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace
