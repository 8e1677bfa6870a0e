// What the event screen's show costs: building the carousel of every
// postcard and the playable postcard's cells, drawn for one frame, by the
// number of postcards and of cells. And one drawn frame of the screen at
// 800 x 600 while a finished postcard's confetti flies (the burst started
// again whenever it has ended), and of the particle maker alone by the size
// of its texture.

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/RawImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "events/postcard/ui/anim/PostcardParticleMakerNew.h"
#include "events/postcard/ui/anim/PostcardParticleTemplates.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>

using namespace Corvane;
using namespace Corvane::Engine;
using Corvane::Tallyrun::Events::Postcard::PostcardEventScreenData;
using Corvane::Tallyrun::Events::Postcard::PostcardEventScreenVc;
using Corvane::Tallyrun::Events::Postcard::PostcardParticleMakerNew;
namespace PostcardParticleTemplates = Corvane::Tallyrun::Events::Postcard::PostcardParticleTemplates;

namespace {

// `postcards` postcards of `cells` cells, the first one playable.
PostcardEventScreenData Carousel(int postcards, int cells) {
    // Only what is set here differs from the defaults: CurrentStage and Present are left alone,
    // and WinParticlesFrame changes them on its own copy before it opens the screen.
    PostcardEventScreenData data;
    data.EventId = 8001;
    data.Title = "Postcards";
    for (int stage = 0; stage < postcards; ++stage) {
        auto& stageCells = data.Stages.emplace_back();
        for (int cell = 0; cell < cells; ++cell) {
            // The first field numbers the cells on through the whole carousel, so no two postcards
            // share one: with 9 cells, cell 2 of stage 1 gets 1 * 9 + 2 = 11. The last field is
            // 0.5 for cells 0, 3, 6 and so on and 0 for the others, which puts both kinds on every
            // postcard.
            stageCells.push_back({static_cast<std::uint32_t>(stage * cells + cell),
                                  static_cast<std::uint32_t>(stage), static_cast<std::uint32_t>(cell),
                                  Tallyrun::Events::Postcard::PostcardLevelState::Unlocked,
                                  cell % 3 == 0 ? 0.5F : 0.0F});
        }
    }
    return data;
}

// A windows manager over a canvas of the window's size that opens the
// event screen; `canvas` is the caller's to destroy.
VaneUI::WindowsManager* StartScreens(float width, float height, GameObject*& canvas) {
    // Registration comes first because the scene below refers to the screen by its template name
    // only.
    Tallyrun::Events::Postcard::RegisterEventScreen();
    auto scene = std::make_shared<VaneUI::UiSceneSettings>();
    scene->Phone().AddViewController(TemplateReference::ByName(PostcardEventScreenVc::TemplateName));
    canvas = GameObject::Create("WindowsCanvas");
    canvas->rectTransform()->SetSizeDelta({width, height});
    canvas->AddComponent<Canvas>();
    // The manager is a component of the canvas, so the returned pointer is not an owning one: it
    // is good until the caller destroys the canvas.
    auto* manager = canvas->AddComponent<VaneUI::WindowsManager>();
    manager->Initialize(scene, nullptr);
    return manager;
}

void ScreenShow(benchmark::State& state) {
    const int postcards = static_cast<int>(state.range(0));
    const int cells = static_cast<int>(state.range(1));
    // The runtime is declared before the harness and so is destroyed after it. The canvas goes
    // earlier still, by hand at the end of the function, while both are alive.
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = StartScreens(375, 667, canvas);
    // Made once outside the loop, so filling the records is not part of the measured time.
    const PostcardEventScreenData data = Carousel(postcards, cells);
    for (auto _ : state) {
        // One iteration is a full round: open, a frame with the screen up, back, and a frame after
        // the close. The reported time covers all four, and each round begins with the previous
        // screen already sent back.
        manager->Open<PostcardEventScreenVc>(data, false);
        harness.Step(1);
        manager->Back();
        harness.Step(1);
    }
    state.SetLabel(std::to_string(postcards) + " postcards, " + std::to_string(cells) + " cells");
    Object::DestroyImmediate(canvas);
}
// The pairs are postcards and cells: 27, 1,215 and 3,375 cell records in all. The last two keep 15
// postcards, so the difference between them comes from the cells alone.
BENCHMARK(ScreenShow)->Args({3, 9})->Args({15, 81})->Args({15, 225})->Unit(benchmark::kMillisecond);

void WinParticlesFrame(benchmark::State& state) {
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(800, 600, 160));
    GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = StartScreens(800, 600, canvas);
    PostcardEventScreenData data = Carousel(2, 9);
    // The first postcard is made complete and the current stage set to index 1, the second one, so
    // the Award presentation has a finished postcard to celebrate.
    for (auto& cell : data.Stages[0]) {
        cell.State = Tallyrun::Events::Postcard::PostcardLevelState::Complete;
    }
    data.CurrentStage = 1;
    data.Present = PostcardEventScreenData::Presentation::Award;
    const auto screen = manager->Open<PostcardEventScreenVc>(data, false);
    // The frames run before the maker is looked up, to let the presentation get as far as its
    // burst; the check below stops the benchmark if no particle is in the air by then.
    harness.Step(30);
    // Each link may be missing, and a gap anywhere ends in a null `particles`. So once the check
    // below has passed, `maker` is known to be non-null too, and the loop uses it without asking
    // again.
    PostcardParticleMakerNew* maker = screen ? screen->ParticleMaker() : nullptr;
    ParticleSystem* particles = maker && maker->Instance() && !maker->Instance()->ParticleSystems().empty()
                                    ? maker->Instance()->ParticleSystems().front()
                                    : nullptr;
    if (!particles || particles->particleCount() == 0) {
        state.SkipWithError("no confetti flies");
        Object::DestroyImmediate(canvas);
        return;
    }
    std::int64_t flying = 0;
    for (auto _ : state) {
        // The restart is inside the timed loop, so its cost is spread over the frames of a burst.
        // `particles` is not looked up again, which relies on the maker restarting the same
        // particle system.
        if (particles->particleCount() == 0) {
            maker->RenderForSecondsFromParticles(true);
        }
        harness.Step(1);
        flying += particles->particleCount();
    }
    // kAvgIterations divides the sum by the iterations: 12,000 particles summed over 300 frames
    // are reported as 40.
    state.counters["particles"] =
        benchmark::Counter(static_cast<double>(flying), benchmark::Counter::kAvgIterations);
    Object::DestroyImmediate(canvas);
}
BENCHMARK(WinParticlesFrame)->Unit(benchmark::kMicrosecond);

// The maker alone: one frame of the burst drawn by its camera into its
// texture, by the texture's size (the area at a factor of 0.5): 400 × 300,
// 800 × 600 and 1600 × 1200 pixels.
void ParticleMakerFrame(benchmark::State& state) {
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(800, 600, 160));
    // Must precede the Instantiate below, which finds the maker by its template name.
    PostcardParticleTemplates::Register();
    GameObject* area = GameObject::Create("Area");
    area->rectTransform()->SetSizeDelta(
        {static_cast<float>(state.range(0)), static_cast<float>(state.range(1))});
    auto* image = GameObject::Create("Particles", area->transform())->AddComponent<RawImage>();
    GameObject* made = Instantiate(PostcardParticleTemplates::MakerTemplateName, nullptr, {});
    auto* maker = made->GetComponent<PostcardParticleMakerNew>();
    // The image and the area are handed over before the burst starts, since the area's size
    // decides the texture's.
    maker->SetupRawImageAndReferenceRect(image, area->rectTransform());
    maker->RenderForSecondsFromParticles(true);
    harness.Step(5);
    ParticleSystem* particles = maker->Instance() ? maker->Instance()->ParticleSystems().front() : nullptr;
    // The texture is checked here as well because the label after the loop reads its width and
    // height without a check.
    if (!particles || particles->particleCount() == 0 || !maker->_camera->targetTexture()) {
        state.SkipWithError("no confetti flies");
        Object::DestroyImmediate(made);
        Object::DestroyImmediate(area);
        return;
    }
    for (auto _ : state) {
        if (particles->particleCount() == 0) {
            maker->RenderForSecondsFromParticles(true);
        }
        harness.Step(1);
    }
    // The size is read from the texture itself, not worked out from the arguments, so the label
    // shows what was really drawn.
    state.SetLabel(std::to_string(maker->_camera->targetTexture()->width()) + " x " +
                   std::to_string(maker->_camera->targetTexture()->height()) + " texture");
    // The maker has no parent and is not destroyed with the area, so both need their own call; the
    // image is the area's child and goes with it.
    Object::DestroyImmediate(made);
    Object::DestroyImmediate(area);
}
BENCHMARK(ParticleMakerFrame)
    ->Args({200, 150})
    ->Args({400, 300})
    ->Args({800, 600})
    ->Unit(benchmark::kMicrosecond);

} // namespace
