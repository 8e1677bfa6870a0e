// The counter text of the water sort views (per counter change and per
// landing token of the rewarded flight) by size of the number, and an idle
// menu banner: one frame of a real-time 0.1 s step (its top row's fit runs
// then) and one 1/60 s frame while its countdown runs, next to an empty
// frame; the liquid geometry of a busy field, per frame, bare and as the
// flasks' graphics build it.

#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "events/water_sort/ui/IWaterSortBannerEvent.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortBannerView.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskField.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskMeshEffect.h"
#include "events/water_sort/ui/flasks/WaterSortLiquidMesh.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortGardenTemplates.h"
#include "events/water_sort/ui/garden/WaterSortRulerBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"
#include "ui/helpers/TemplateParts.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace Corvane;
namespace WaterSort = Corvane::Tallyrun::Events::WaterSort;
namespace Events = Corvane::Tallyrun::Events;

void BM_FormattedValue(benchmark::State& state) {
    const WaterSort::WaterSortCounterTexts texts{"{0}{1}{2}", "K", "M", "."};
    const auto value = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WaterSort::FormatWaterSortCounter(value, true, texts));
    }
}
BENCHMARK(BM_FormattedValue)->Arg(999)->Arg(1500)->Arg(2000000);

// One frame's liquid of a busy field: 10 flasks of `capacity` full layers
// rebuilt, 3 of them tilted as they pour (every mesh of a busy field is
// rebuilt each frame).
void BM_LiquidMeshFrame(benchmark::State& state) {
    const auto capacity = static_cast<int>(state.range(0));
    std::vector<float> levels;
    for (int i = 1; i <= capacity; ++i) {
        levels.push_back(static_cast<float>(i) / static_cast<float>(capacity));
    }
    const float angles[10] = {35, 0, 0, 325, 0, 0, 60, 0, 0, 0};
    for (auto _ : state) {
        for (const float angle : angles) {
            auto mesh = WaterSort::WaterSortLiquidMeshes::Build(levels, 40, 120, angle);
            benchmark::DoNotOptimize(WaterSort::WaterSortLiquidMeshes::TopSurface(mesh.Lines, 40));
            benchmark::DoNotOptimize(mesh);
        }
    }
}
BENCHMARK(BM_LiquidMeshFrame)->Arg(4)->Arg(8)->Arg(16);

// The same busy field's meshes as the engine asks the flasks' graphics for
// them: 10 liquid graphics of `capacity` full layers, 3 turned as they pour,
// each mesh with its colours and top ellipse.
void BM_FlaskMeshEffectFrame(benchmark::State& state) {
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness;
    const auto capacity = static_cast<std::uint32_t>(state.range(0));
    const float angles[10] = {35, 0, 0, 325, 0, 0, 60, 0, 0, 0};
    std::vector<Engine::Graphic*> graphics;
    for (const float angle : angles) {
        Engine::GameObject* liquid = Engine::GameObject::Create("Liquid");
        liquid->rectTransform()->SetSizeDelta({40, 120});
        liquid->rectTransform()->SetLocalEulerAngles({0, 0, angle});
        graphics.push_back(liquid->AddComponent<Engine::Graphic>());
        auto* effect = liquid->AddComponent<WaterSort::WaterSortFlaskMeshEffect>();
        effect->Initialize(capacity);
        effect->UpdateData(std::vector<Engine::Color>(capacity, Engine::Color{0.2f, 0.5f, 0.9f}));
    }
    Engine::VertexHelper vh;
    for (auto _ : state) {
        for (Engine::Graphic* graphic : graphics) {
            vh.Clear();
            graphic->BuildMesh(vh);
            benchmark::DoNotOptimize(vh.vertices().data());
        }
    }
}
BENCHMARK(BM_FlaskMeshEffectFrame)->Arg(4)->Arg(8)->Arg(16);

// One drawn 1/60 s frame of the event screen's field at 375 x 667 while
// three of its `flasks` flasks (capacity 8, two rows from 6) pour at once,
// each pour started again as it ends.
void FieldPourFrame(benchmark::State& state, bool withGarden) {
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    namespace Parts = Tallyrun::UI::TemplateParts;
    Engine::GameObject* root = Engine::GameObject::Create("Screen");
    root->rectTransform()->SetSizeDelta({375, 667});
    root->AddComponent<Engine::Canvas>();
    Engine::GameObject* fieldNode =
        Parts::Node("Field", root->transform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, -160});
    Engine::GameObject* overlayNode = Parts::Node("Overlay", fieldNode->transform(), {0, 0}, {1, 1});
    Engine::Image* overlay = Parts::Fill(overlayNode, Engine::Color::white());
    overlayNode->SetActive(false);
    const auto flasks = static_cast<std::size_t>(state.range(0));
    auto level = std::make_shared<WaterSort::WaterSortEventLevelProgressDataModel>();
    level->FlasksCapacity = 8;
    for (std::size_t i = 0; i < flasks; ++i) {
        WaterSort::WaterSortLevelFlaskDataModel flask;
        for (std::uint32_t layer = 0; i + 2 < flasks && layer < 8; ++layer) {
            flask.Colors.push_back(static_cast<std::uint32_t>((i + layer) % 5));
        }
        level->Flasks.push_back(flask);
    }
    WaterSort::WaterSortFlaskField field(fieldNode->rectTransform(), overlay,
                                         {0xE74C3C, 0x3498DB, 0x2ECC71, 0xF1C40F, 0x9B59B6},
                                         WaterSort::WaterSortFlasksLayoutSettings{}, {});
    field.Show(level, {374, 361});
    if (withGarden) {
        // The garden above the field: the flower's idle, the can at rest.
        WaterSort::WaterSortGardenTemplates::RegisterFlower();
        const WaterSort::WaterSortGardenViews garden =
            WaterSort::WaterSortGardenTemplates::Build(root->transform(), root->transform(), 96, 200, 5);
        WaterSort::WaterSortEventScreenFlowerSettings flower;
        flower.FlowerTemplates = WaterSort::WaterSortGardenTemplates::FlowerTemplateName;
        garden.Flower->Initialize([] { return WaterSort::WaterSortFlowerProgress{3, false}; }, flower);
        garden.Can->Initialize(garden.Flower, {});
        garden.Ruler->Initialize({1, 2, 3, 4, 5}, 3, {});
        garden.Can->UpdateProgress(2, 3, 2);
        garden.Flower->AnimateIdleFlower();
    }
    harness.Step(2);
    const int last = static_cast<int>(flasks) - 1;
    const std::pair<int, int> pours[3] = {{0, last}, {1, last - 1}, {2, last - 2}};
    for (auto _ : state) {
        for (const auto& [from, to] : pours) {
            if (!field.IsBusy(from)) {
                field.Pour({from, to, 1, 2, false, 0});
            }
        }
        harness.Step(1, 1.0f / 60);
    }
}
void BM_FieldPourFrame(benchmark::State& state) {
    FieldPourFrame(state, false);
}
BENCHMARK(BM_FieldPourFrame)->Arg(6)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

// The same frame of the whole screen's content: the garden above the field,
// its flower swaying.
void BM_ScreenPourFrame(benchmark::State& state) {
    FieldPourFrame(state, true);
}
BENCHMARK(BM_ScreenPourFrame)->Arg(6)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

// A running event that never changes.
class IdleEvent final : public WaterSort::IWaterSortBannerEvent {
public:
    bool IsActive() const override { return true; }
    bool IsFinished() const override { return false; }
    bool IsTerminated() const override { return false; }
    std::uint32_t FinishDate() const override {
        return Events::Core::Records::DateTimeExt::ToUnixTimestamp(Core::CTime::Now()) + 3 * 86400;
    }
    std::string FormattedMoves() const override { return "20"; }
    bool WasBannerShown() const override { return true; }
    std::optional<WaterSort::WaterSortBannerSprites> BannerData() override {
        return WaterSort::WaterSortBannerSprites{};
    }
    Base::Event<>& StateChanged() override { return _changed; }
    Base::Event<>* MovesChanged() override { return nullptr; }
    std::optional<Engine::Color> ThemeColor(std::string_view, bool) const override { return std::nullopt; }
    Events::Core::EventsTimerBehaviour* Timers() override { return nullptr; }
    Events::Core::SubControllerLocalization* Texts() override { return nullptr; }
    std::weak_ptr<Events::Core::SubControllerThemes> Themes() override { return {}; }
    void BannerConfigured(const std::string&) override {}
    void BannerFocusChanged(bool) override {}
    void BannerShown(const std::string&) override {}
    void BannerHidden() override {}
    void BannerClicked(const std::string&) override {}

private:
    Base::Event<> _changed;
};

class Slot final : public Events::IEventBannerHolder {
public:
    explicit Slot(Engine::RectTransform* content) : _content(content) {}
    Engine::RectTransform* ContentParent() const override { return _content; }
    bool IsFocus() const override { return true; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    void DoAnimationShow(bool, std::function<void()> onDone) override {
        if (onDone) {
            onDone();
        }
    }
    void DoAnimationHide(std::function<void()> onDone) override {
        if (onDone) {
            onDone();
        }
    }
    void DoDestroy() override {}

private:
    Engine::RectTransform* _content;
    Base::Event<bool> _focus;
};

void IdleBanner(benchmark::State& state, float frameSeconds) {
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    const auto event = std::make_shared<IdleEvent>();
    WaterSort::RegisterBannerView([event](std::uint32_t) { return event; });
    Engine::GameObject* strip = Engine::GameObject::Create("Slot");
    strip->rectTransform()->SetSizeDelta({335, 110});
    Slot slot(strip->rectTransform());
    Engine::GameObject* made = Engine::Instantiate(WaterSort::BannerViewName, strip->transform(), {});
    auto* banner = made->GetComponent<WaterSort::WaterSortEventBanner>();
    banner->Configure(slot, 7);
    banner->Show({});
    harness.Step(10, 0.1f);
    for (auto _ : state) {
        harness.Step(1, frameSeconds);
    }
}

// The same frame with nothing in the scene: the banner's own cost is the
// difference.
void BM_EmptyFrame(benchmark::State& state) {
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    harness.Step(10, 0.1f);
    for (auto _ : state) {
        harness.Step(1, 1.0f / 60);
    }
}
BENCHMARK(BM_EmptyFrame);

void BM_IdleBannerFitStep(benchmark::State& state) {
    IdleBanner(state, 0.1f);
}
void BM_IdleBannerFrame(benchmark::State& state) {
    IdleBanner(state, 1.0f / 60);
}
BENCHMARK(BM_IdleBannerFitStep);
BENCHMARK(BM_IdleBannerFrame);

} // namespace
