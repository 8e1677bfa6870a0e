// The holiday screen's hot paths: scrolling a long steps panel (the cost
// must follow the items in view, not the steps), configuring the field
// with a lighting change over many items (id lookups), and drawing a frame
// of a field whose items are all lit (per-pixel shading).
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItem.h"
#include "events/holiday/ui/field/EventPreparationItemAnimation.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Tallyrun::Events::Preparation;

// Fills a w x h texture with one colour and wraps it in a sprite whose rect covers the whole
// texture. Every SetPixel comes before the single Apply, so the pixels are handed over once.
std::shared_ptr<Sprite> Solid(int w, int h, Color c) {
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            t->SetPixel(x, y, c);
        }
    }
    t->Apply();
    return Sprite::Create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

RectTransform* Node(const char* name, Transform* parent, Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
    rt->SetSizeDelta(size);
    return rt;
}

// A canvas over a 360 x 640 window.
struct Scene {
    // Members are built in the order they are declared and destroyed in reverse: the runtime is in
    // place before the harness, and both before the root object is created. Keep that order when
    // adding members.
    Corvane::Core::InstalledRuntime runtime;
    HeadlessHarness h{DeviceProfile::ForWindow(360, 640, 160)};
    GameObject* root = GameObject::Create("Canvas");
    Scene() { root->AddComponent<Canvas>(); }
};

// Builds the smallest hierarchy the panel needs: a horizontal scroll rect, its viewport and
// content, and a hidden step template. At 60 wide, five steps span the 300 wide viewport if the
// panel adds no spacing.
EventPreparationStepsPanel* MakePanel(Scene& s) {
    RectTransform* panelRect = Node("Steps", s.root->transform(), {300, 100});
    RectTransform* viewport = Node("Viewport", panelRect, {300, 100});
    RectTransform* content = Node("Content", viewport, {0, 0});
    // The content is pinned to the viewport's left edge and stretched over its height. With a zero
    // size delta it starts 0 wide and 100 high, and the left pivot makes added width extend to the
    // right.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    auto* scroll = panelRect->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetVertical(false);
    RectTransform* rt = Node("StepTemplate", s.root->transform(), {60, 60});
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0, 0.5f});
    auto* item = rt->gameObject()->AddComponent<EventPreparationStepItem>();
    Image* locked = Node("Locked", rt, {40, 40})->gameObject()->AddComponent<Image>();
    Image* done = Node("Completed", rt, {40, 40})->gameObject()->AddComponent<Image>();
    // Only Locked and Completed have an image here, which is enough because the benchmark's data
    // uses no other state.
    item->_statesData = {{EventPreparationStepState::Locked, {{locked, 1}}},
                         {EventPreparationStepState::Completed, {{done, 1}}}};
    // The template hangs directly under the canvas, so left active it would be drawn as an extra
    // step.
    rt->gameObject()->SetActive(false);
    auto* panel = panelRect->gameObject()->AddComponent<EventPreparationStepsPanel>();
    panel->ScrollRect = scroll;
    panel->_template = item;
    panel->_viewportTransform = viewport;
    panel->_contentTransform = content;
    // The references above are assigned after AddComponent, so this call is made by hand once they
    // are all in place.
    panel->OnOrientationChanged();
    return panel;
}

// Every position of the panel, first step to last, a scroll each.
void BM_StepsPanelScrollEndToEnd(benchmark::State& state) {
    Scene s;
    EventPreparationStepsPanel* panel = MakePanel(s);
    const int steps = static_cast<int>(state.range(0));
    std::vector<StepDataPtr> data;
    for (int i = 0; i < steps; ++i) {
        // The first half is completed and the rest locked: with 20 steps, 0 to 9 and 10 to 19. The
        // scroll therefore passes through both states.
        data.push_back(std::make_shared<const EventPreparationStepData>(EventPreparationStepData{
            i < steps / 2 ? EventPreparationStepState::Completed : EventPreparationStepState::Locked,
            {},
            0}));
    }
    // Configured outside the timed loop, so only scrolling is measured.
    panel->Configure(1, data, true, {}, true);
    for (auto _ : state) {
        for (int i = 0; i < steps; ++i) {
            panel->ForceScrollToIndex(i);
        }
        // Brings the panel back to the first step, so each iteration begins at the same position.
        // This scroll is timed too: 20 steps make 21 calls, counted as 20 items.
        panel->ForceScrollToIndex(0);
    }
    state.SetItemsProcessed(state.iterations() * steps);
    state.counters["pooled"] = static_cast<double>(panel->PooledCount());
    state.SetComplexityN(steps);
}
// An iteration scrolls once per step, so a constant cost per scroll fits as linear; a scroll that
// visited every step would fit as quadratic.
BENCHMARK(BM_StepsPanelScrollEndToEnd)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Non-owning pointers to components under the scene's canvas; use them only while that Scene
// lives.
struct Field {
    EventPreparationField* field;
    EventPreparationItemsContainer* container;
};

// Builds the field with its container inside the centre image, so the items share that image's
// area. The 90 x 160 background has the proportions of the 360 x 640 field, a quarter of its size
// each way.
Field MakeField(Scene& s) {
    RectTransform* area = Node("Field", s.root->transform(), {360, 640});
    auto* field = area->gameObject()->AddComponent<EventPreparationField>();
    field->_rectTransform = area;
    field->_centerImage = Node("Center", area, {10, 10})->gameObject()->AddComponent<Image>();
    field->Init(Solid(90, 160, {0.6f, 0.7f, 0.9f, 1}), nullptr, nullptr, {90, 160});
    RectTransform* items = Node("Items", field->_centerImage->transform(), {0, 0});
    items->SetAnchorMin({0, 0});
    items->SetAnchorMax({1, 1});
    auto* container = items->gameObject()->AddComponent<EventPreparationItemsContainer>();
    container->_field = field;
    RectTransform* itemTemplate = Node("ItemTemplate", s.root->transform(), {10, 10});
    auto* item = itemTemplate->gameObject()->AddComponent<EventPreparationItem>();
    item->_rectTransform = itemTemplate;
    item->_image = Node("Picture", itemTemplate, {10, 10})->gameObject()->AddComponent<Image>();
    itemTemplate->gameObject()->SetActive(false);
    container->_itemTemplate = itemTemplate->gameObject();
    return {field, container};
}

// Ids run from 1 to count, so they stay clear of the lighting id 100000 at the sizes used here.
std::vector<EventPreparationItemSettings> Items(int count) {
    std::vector<EventPreparationItemSettings> items;
    for (int i = 0; i < count; ++i) {
        EventPreparationItemSettings s;
        s.id = static_cast<std::uint32_t>(i + 1);
        s.sortingIndex = i % 50;
        // Spreads the items over the 90 x 160 background, x up to 79 and y up to 149. Item i = 50
        // gets sorting index 0 and position (30, 50). Positions repeat every 1200 items, so the
        // largest run stacks some exactly.
        s.position = {static_cast<float>((i * 7) % 80), static_cast<float>((i * 13) % 150)};
        s.originalSize = {8, 8};
        items.push_back(s);
    }
    return items;
}

// Configure (the items made once, then shown again) plus one lighting change.
void BM_FieldConfigureAndLight(benchmark::State& state) {
    Scene s;
    const Field f = MakeField(s);
    const int count = static_cast<int>(state.range(0));
    const auto items = Items(count);
    std::vector<std::uint32_t> ids;
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    // Sorting index 25 puts the lighting in the middle of the items' range of 0 to 49.
    const std::vector<EventPreparationLightingSettings> lightings{
        {100000, LightingOverlayType::Multiply, {0.5f, 0.5f, 1, 1}, 25}};
    const std::uint32_t lit[] = {100000};
    f.container->Configure(items, lightings, {}, ids);
    // No frame is stepped in this loop, so drawing is not part of the result. The ids leave the
    // lighting out, which leaves turning it on to ShowLighting.
    for (auto _ : state) {
        f.container->Configure(items, lightings, {}, ids);
        f.container->ShowLighting(lit);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_FieldConfigureAndLight)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// One drawn frame of a 360 x 640 field whose items lie under a lighting;
// the lighting's colour moves every frame, so every frame is drawn.
void BM_LitFieldFrame(benchmark::State& state) {
    Scene s;
    const Field f = MakeField(s);
    const int count = static_cast<int>(state.range(0));
    auto items = Items(count);
    std::vector<std::uint32_t> ids;
    for (auto& item : items) {
        // Replaces the spread of 0 to 49 with 0, below the lighting's 1, so that no item sorts
        // above the light.
        item.sortingIndex = 0;
        ids.push_back(item.id);
    }
    // Listing the lighting among the shown ids turns it on through Configure; the loop needs it on
    // to have a current lighting material.
    ids.push_back(100000);
    const std::vector<EventPreparationLightingSettings> lightings{
        {100000, LightingOverlayType::Overlay, {0.9f, 0.5f, 0.3f, 1}, 1}};
    auto sprite = Solid(16, 16, {1, 1, 1, 1});
    f.container->Configure(items, lightings, {[sprite](std::uint32_t) { return sprite; }}, ids);
    // The first frame is stepped before timing starts, which keeps one-time work out of the
    // result.
    s.h.Step();
    float alpha = 0.5f;
    for (auto _ : state) {
        // Alpha climbs by 0.01 from 0.5 until it passes 0.9, then drops back, so two frames in a
        // row never share a colour.
        alpha = alpha > 0.9f ? 0.5f : alpha + 0.01f;
        f.container->CurrentLightingMaterial()->SetColor(Material::OverlayColor, {0.9f, 0.5f, 0.3f, alpha});
        s.h.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LitFieldFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// One drawn frame of the screen's new-stage decoration: every item of the
// field plays its show tween (each with its own multiply-then-overlay
// material, shaded per pixel) under a lighting that comes on; the tweens
// start again when they end.
void BM_NewStageFrame(benchmark::State& state) {
    Scene s;
    const Field f = MakeField(s);
    const int count = static_cast<int>(state.range(0));
    auto items = Items(count);
    std::vector<std::uint32_t> ids;
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    const std::vector<EventPreparationLightingSettings> lightings{
        {100000, LightingOverlayType::Multiply, {0.5f, 0.6f, 1, 1}, 49}};
    auto sprite = Solid(16, 16, {1, 1, 1, 1});
    // No ids are shown at first; the items appear through ShowItems in the start lambda.
    f.container->Configure(items, lightings, {[sprite](std::uint32_t) { return sprite; }}, {});
    const auto selected = Material::Create();
    const std::uint32_t lit[] = {100000};
    std::vector<Tween> running;
    const auto start = [&] {
        running.clear();
        float delay = 0;
        for (EventPreparationItem* item : f.container->ShowItems(ids)) {
            // Made transparent at once, because a delayed tween would otherwise leave the item
            // visible until its turn.
            item->SetAlpha(0);
            running.push_back(
                item->Animation()->GetShowTween(selected, Material::MultiplyThenOverlayShader, delay, {}));
            // Staggers the items by 1/600 s: the first starts at once, the last of 300 about half
            // a second later.
            delay += 1.0f / 600;
        }
        // Hidden first so that on a restart the light has to come on again. The tween is optional
        // and is kept only if there is one.
        f.container->HideLighting(lit);
        if (auto light = f.container->GetShowLightingTween(lit, false)) {
            running.push_back(*light);
        }
        f.container->FixSortingOrder();
    };
    start();
    s.h.Step();
    for (auto _ : state) {
        // The first item's tween, the one without a delay, decides when to start again. front()
        // needs at least one running tween, which the item counts of 20 and more provide. Restarts
        // happen inside the timed loop and count towards the average frame.
        if (!running.front().IsActive()) {
            start();
        }
        s.h.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_NewStageFrame)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
