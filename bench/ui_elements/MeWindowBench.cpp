// What one re-layout of the Me window costs (every control's UpdateLayout,
// then every PostUpdateLayout, then the stacking), run at each update
// request and twice per rotation: 12, 30 and 60 default buttons in 6 groups
// on a phone. It grows with the controls: each measures its title, and each
// group walk visits its members.

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "ui/elements/me_window/MeWindowController.h"
#include "ui/elements/me_window/MeWindowTemplates.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/WindowsManager.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Corvane;
using namespace Corvane::UiElements;

namespace {

// Stands in for the app behind the window: it hands over the list of controls and owns the event
// that asks for a new layout. Clicks, sounds and back are ignored.
class BenchSender final : public IMeWindowAppStateSender {
public:
    Base::Event<>& RequestUpdate() override { return Update; }
    // Returns the settings by value, so the window gets a copy of them as they are at the call.
    // The list must be filled before the window opens.
    MeWindowElementsSettings GetElementsSettings(MeWindowController&) override { return Elements; }
    void OnTabBarClick(TabBarButtonType) override {}
    void OnClickSound() override {}
    void OnBack() override {}

    Base::Event<> Update;
    MeWindowElementsSettings Elements;
};

// Opens the window with the given number of controls and then times the update event alone. No
// frame is stepped in the loop, so only work done inside Invoke is counted.
void MeWindowRelayout(benchmark::State& state) {
    const int controls = static_cast<int>(state.range(0));
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    const auto localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
    auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
    if (!themes) {
        state.SkipWithError(themes.Error().message.c_str());
        return;
    }
    // Registers the templates before the manager is started with the window's template, and before
    // the elements refer to the button by name.
    MeWindowTemplates::Register();
    VaneUI::WindowsManager* manager = Gallery::StartWindowsManager("MeBench", {MeWindowTemplates::Window});
    harness.Step(2);
    auto sender = std::make_shared<BenchSender>();
    for (int i = 0; i < controls; ++i) {
        auto element = std::make_shared<MeWindowElementSettingsBase>();
        element->ControlTemplate = Engine::TemplateReference::ByName(MeWindowTemplates::DefaultButton);
        element->Height = 44;
        element->LocalizationKeyTitle = "gallery_me_notifications";
        // Deals the controls out to groups 1 to 6 in turn: 12 controls make 2 per group, 60 make
        // 10. The rising order number is unique, so group 1 holds 0, 6, 12 and so on.
        element->GroupId = 1 + i % 6;
        element->GroupOrder = i;
        // Each control is available, so the number laid out matches the benchmark's argument.
        element->GetControlAvailabilityFunc = [](MeWindowElementModel&) { return true; };
        sender->Elements.ElementsList.push_back(element);
    }
    manager->Open<MeWindowController, MeWindowSettings>(
        MeWindowSettings(sender, {}, {}, {TabBarButtonType::Me}, false, MeWindowLayoutSettings{}));
    // Lets the window open and settle before the first timed update.
    harness.Step(20);
    for (auto _ : state) {
        sender->Update.Invoke();
    }
    state.SetComplexityN(controls);
    Engine::Object::DestroyImmediate(manager->gameObject());
}

} // namespace

BENCHMARK(MeWindowRelayout)->Arg(12)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond)->Complexity();
