// Opening the player's own screen to its first frame: the factory's list,
// the controls the window spawns for it, the tablet's default page and the
// first layout and draw. Over the shipped list of 14 entries and the same
// entries repeated to 60 and 200, on a phone and on a tablet.

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "menus/me/MeSettingsFactory.h"
#include "menus/me/MeTemplates.h"
#include "menus/me/MeWindowAppStateSender.h"
#include "menus/me/MeWindowControllerExtended.h"
#include "menus/me/MeWindowWrapper.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

using namespace Corvane;
using namespace Corvane::Tallyrun::ModulesImplementation;

namespace {

// The shipped list with its entries repeated up to `entries`.
std::string MeList(int entries) {
    // A file that can't be opened leaves the text empty. The parse has exceptions turned off, so
    // it then returns a discarded value and the check below ends with an empty string.
    std::ifstream in(std::string(TALLYRUN_ASSETS) + "/settings/me_settings.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json list = nlohmann::json::parse(text.str(), nullptr, false);
    // The order matters: indexing by name is only valid once the value is known to be an object,
    // and a missing list then reads as null, not as an array. An empty array is refused too, since
    // its size is the divisor in the loop below.
    if (!list.is_object() || !list["Elements"].is_array() || list["Elements"].empty())
        return {};
    // A copy, because the list's own entries are replaced further down.
    const nlohmann::json shipped = list["Elements"];
    nlohmann::json elements = nlohmann::json::array();
    // Entries repeat in their order: with 14 shipped and 60 wanted, 60 is 4 × 14 + 4, so the first
    // four appear five times and the others four times. A count below the shipped number keeps
    // just the first ones.
    for (int i = 0; i < entries; ++i)
        elements.push_back(shipped[static_cast<std::size_t>(i) % shipped.size()]);
    list["Elements"] = elements;
    return list.dump();
}

void OpenMeWindowToItsFirstFrame(benchmark::State& state, int width, int height) {
    const int entries = static_cast<int>(state.range(0));
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(width, height, 160));
    auto read = ReadMeSettings(MeList(entries));
    if (!read) {
        // Nothing has been put on a canvas yet, so this return has nothing to destroy.
        state.SkipWithError(read.Error().message.c_str());
        return;
    }
    MeTemplates::Register();
    auto scene = std::make_shared<VaneUI::UiSceneSettings>();
    MeTemplates::AddTo(*scene);
    VaneUI::WindowsManager* manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
    // The canvas takes the screen's size in its first frame.
    harness.Step(1);
    manager->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                        nullptr);
    MeSettingsServices services;
    services.Pages = std::make_shared<MePageServices>();
    MeWindowHooks hooks;
    // The hook keeps a plain pointer to the manager, valid only until the canvas is destroyed at
    // the end of this function.
    hooks.Windows = [manager]() -> VaneUI::IWindowsManager* { return manager; };
    auto sender = std::make_shared<MeWindowAppStateSender>(
        std::make_shared<MeSettingsFactory>(std::move(read).Value(), services), std::move(hooks));
    MeWindowWrapper wrapper(sender, Engine::TemplateReference::ByName(MeTemplates::TabBar), {},
                            {UiElements::TabBarButtonType::Main, UiElements::TabBarButtonType::Me});
    const Core::TypeKey window = Core::TypeKey::Of<MeWindowControllerExtended>();
    for (auto _ : state) {
        // The timed part is this call and the one frame after it. Checking, closing and the two
        // frames that follow the close happen with the timer paused, and each pass starts from a
        // closed window.
        wrapper.OpenMeWindow();
        harness.Step(1);
        state.PauseTiming();
        if (!manager->IsOpened(window)) {
            state.SkipWithError("the Me window did not open");
            // Marking the run as skipped does not leave the loop by itself. A break is used
            // instead of a return so that the canvas is still destroyed below.
            break;
        }
        manager->Close(window, false);
        harness.Step(2);
        state.ResumeTiming();
    }
    state.SetComplexityN(entries);
    // Done by hand before the locals go, while the harness and the runtime are still there.
    Engine::Object::DestroyImmediate(manager->gameObject());
}

void MeWindowOpenPhone(benchmark::State& state) {
    OpenMeWindowToItsFirstFrame(state, 375, 667);
}
void MeWindowOpenTablet(benchmark::State& state) {
    OpenMeWindowToItsFirstFrame(state, 1024, 768);
}

} // namespace

// The three list sizes are also the points through which the library fits a growth curve, using
// the N set after the loop.
BENCHMARK(MeWindowOpenPhone)->Arg(14)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(MeWindowOpenTablet)->Arg(14)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
