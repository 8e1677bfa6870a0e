// The bonus cards: one frame of three cards spinning their wheels in (their
// tweens, layout and drawing, the gradients rewriting their meshes), and the
// gradient's mesh rewrite alone from a sliced image's 18 triangles up.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"
#include "game_ui/window/bonus/BonusModificatorView.h"
#include "game_ui/window/bonus/ChooseBonusGradient.h"
#include "session/api/BonusModificator.h"
#include "session/api/l10n/NoLocalization.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using namespace Corvane::Tallyrun::Gameplay::ChooseBonus;

// Plays the cards in simulated time: each iteration advances the scene by exactly 1/60 s however
// long the frame really took, so a slow machine measures the same sequence of frames as a fast
// one. Restarting the spin happens inside the timed loop, so its cost is averaged into the result.
static void BonusCardsSpinFrame(benchmark::State& state) {
    Engine::HeadlessHarness harness;
    const Localization::NoLocalization l10n;
    BonusModificatorVisuals visuals = LoadBonusModificatorVisuals(TALLYRUN_ASSETS);
    BonusModificatorCatalog catalog;
    Engine::GameObject* canvas = Engine::GameObject::Create("Cards");
    canvas->AddComponent<Engine::Canvas>();
    std::vector<BonusModificatorView*> cards;
    const auto bonus = MakeBonus(BonusModificatorType::Score, 0, false, true, true);
    for (int i = 0; i < 3; ++i) {
        BonusModificatorView* card = BuildBonusModificatorView(canvas->transform(), visuals, l10n);
        // Centres the row on the canvas: the three cards land at x = -118, 0 and 118.
        card->rectTransform()->SetAnchoredPosition({(static_cast<float>(i) - 1) * 118, 0});
        card->Setup(BonusModificatorViewState::None, bonus, catalog, true, 0.15f * static_cast<float>(i));
        cards.push_back(card);
    }
    // Starting at zero makes the very first iteration start the tweens.
    float left = 0;
    for (auto _ : state) {
        if (left <= 0) {
            // Start again once the slowest card's wheel has dropped its icon.
            for (BonusModificatorView* card : cards) {
                // Keeps the longest of the three durations. Since left is zero or below on entry,
                // the small overshoot of the last round is dropped; a longest duration of 1.5 s
                // gives about 90 frames before the next restart.
                left = std::max(
                    left, card->SetStateTween(BonusModificatorViewState::Start, false, false)->Duration());
            }
        }
        harness.Step(1, 1.0f / 60);
        left -= 1.0f / 60;
    }
    // The cards were built from visuals, l10n and catalog, so they go while those locals and the
    // harness still exist.
    Engine::Object::DestroyImmediate(canvas);
}
BENCHMARK(BonusCardsSpinFrame)->Unit(benchmark::kMicrosecond);

// A grid of side x side quads over a 100 x 140 rect; side 3 is a sliced
// image's nine quads (18 triangles).
static void GradientModifyMesh(benchmark::State& state) {
    Engine::HeadlessHarness harness;
    const int side = static_cast<int>(state.range(0));
    auto* gradient = Engine::GameObject::Create("Gradient")->AddComponent<ChooseBonusGradient>();
    gradient->m_color1 = {1, 0.9f, 0.5f, 1};
    gradient->m_color3 = {1, 0.6f, 0.2f, 1};
    gradient->m_angle = 30;
    gradient->m_ignoreRatio = false;
    const Engine::Rect rect{0, 0, 100, 140};
    Engine::VertexHelper mesh;
    // Neighbouring quads share their corners, so there are (side + 1) squared vertices, stored row
    // by row: 16 for side 3.
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x) {
            mesh.AddVert({rect.width * static_cast<float>(x) / static_cast<float>(side),
                          rect.height * static_cast<float>(y) / static_cast<float>(side), 0},
                         Engine::Color::white());
        }
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Index of the quad's first corner; the next row starts side + 1 later. With side 3, x
            // 1 and y 2, a is 9 and the triangles are 9, 10, 14 and 14, 13, 9.
            const int a = y * (side + 1) + x;
            mesh.AddTriangle(a, a + 1, a + side + 2);
            mesh.AddTriangle(a + side + 2, a + side + 1, a);
        }
    }
    Engine::VertexHelper vh;
    for (auto _ : state) {
        // ModifyMesh rewrites the mesh it is given, so each iteration starts from a fresh copy;
        // without it the gradient would work on its own output. The copy is part of the measured
        // time.
        vh = mesh;
        gradient->ModifyMesh(vh, rect);
        benchmark::DoNotOptimize(vh.vertices().data());
    }
    // Counted on the source grid, so these are the sizes before the gradient's rewrite.
    state.counters["triangles"] = static_cast<double>(mesh.indices().size() / 3);
    state.counters["vertices"] = static_cast<double>(mesh.vertices().size());
}
BENCHMARK(GradientModifyMesh)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);
