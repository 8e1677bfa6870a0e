// What opening windows costs in a windows manager: a popup that is cached
// already, opened over a full window and closed again (by the number of
// registries, to show the cost does not follow them), and the first open of
// a window type, whose template is found behind N registries that do not
// have it, copied, initialised and shown (each run unloads it again).

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::VaneUI;

namespace {

class BenchView : public AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<BenchView>& d) { d.Base<AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
class FullView final : public BenchView {
public:
    static void DescribeCopy(CopyDescription<FullView>& d) { d.Base<BenchView>(); }
};
class PopupView final : public BenchView {
public:
    static void DescribeCopy(CopyDescription<PopupView>& d) { d.Base<BenchView>(); }
};
class OtherView final : public BenchView {
public:
    static void DescribeCopy(CopyDescription<OtherView>& d) { d.Base<BenchView>(); }
};

template <typename V> class BenchWindow : public AbstractWindowController<V> {
public:
    std::string ScreenId() const override { return "Bench"; }

protected:
    void OnSubscribe() override {}
};
using FullWindow = BenchWindow<FullView>;
using PopupWindow = BenchWindow<PopupView>;

// A full-screen view with a handful of drawn children, as a small window has.
template <typename V> GameObject* Build(Transform* parent) {
    GameObject* go = GameObject::Create("View", parent);
    go->rectTransform()->Stretch();
    go->AddComponent<V>();
    for (int i = 0; i < 8; ++i) {
        GameObject* child = GameObject::Create("Part", go->transform());
        child->AddComponent<Graphic>();
        child->rectTransform()->SetSizeDelta({40, 40});
    }
    return go;
}

// A manager whose registry list is `fillers` registries of other views, then
// the one with the windows asked for; in a runtime of its own, so its
// templates are the only ones.
struct Scene {
    explicit Scene(int fillers) : harness(DeviceProfile::ForWindow(750, 1334, 320)) {
        TemplateRegistry::Register<FullView>("Full", Build<FullView>);
        TemplateRegistry::Register<PopupView>("Popup", Build<PopupView>);
        TemplateRegistry::Register<OtherView>("Other", Build<OtherView>);
        auto list = std::make_shared<UiSceneSettingsList>();
        for (int i = 0; i < fillers; ++i) {
            auto filler = std::make_shared<UiSceneSettings>();
            filler->Phone().AddWindow(TemplateReference::ByName("Other"));
            filler->Tablet().AddWindow(TemplateReference::ByName("Other"));
            list->push_back(filler);
        }
        auto own = std::make_shared<UiSceneSettings>();
        own->Phone().AddWindow(TemplateReference::ByName("Full"));
        own->Phone().AddWindow(TemplateReference::ByName("Popup"));
        list->push_back(own);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        manager = canvas->AddComponent<WindowsManager>();
        manager->Initialize(list, nullptr, nullptr, manager->MakeStack());
        harness.Step(1);
    }
    ~Scene() { Object::DestroyImmediate(canvas); }

    Core::InstalledRuntime runtime;
    HeadlessHarness harness;
    GameObject* canvas;
    WindowsManager* manager;
};

void CachedPopupOverFullWindow(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    scene.manager->Open<FullWindow>();
    scene.manager->Open<PopupWindow>(true);
    scene.manager->Back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.manager->Open<PopupWindow>(true));
        benchmark::DoNotOptimize(scene.manager->Back());
    }
    state.counters["registries"] = static_cast<double>(state.range(0) + 1);
}
BENCHMARK(CachedPopupOverFullWindow)->Arg(0)->Arg(19)->Arg(99);

void OpenNewTypeThroughRegistries(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.manager->Open<FullWindow>());
        scene.manager->Unload();
    }
    state.counters["registries"] = static_cast<double>(state.range(0) + 1);
}
BENCHMARK(OpenNewTypeThroughRegistries)->Arg(0)->Arg(19)->Arg(99);

} // namespace
