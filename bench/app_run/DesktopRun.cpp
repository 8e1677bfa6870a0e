/*
 * Builds a headless game over one data folder, steps it and takes it down again. The constructor
 * prepares the folder first, then points process-wide settings (persistent directory, native
 * runtime, project setup) at it, and registers the scenes last. Nothing is loaded until Open,
 * after which Frame drives the game.
 */
#include "app_run/DesktopRun.h"

#include "app/context/TallyrunProjectContext.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/audio/SoundDevice.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "ui/runtime/ProjectScenes.h"

#include <unistd.h>

namespace Corvane::Bench {

namespace fs = std::filesystem;

// With no dataFolder, the name "menu-bench" in process 4211 gives "tallyrun-menu-bench-4211" under
// the temporary directory.
DesktopRun::DesktopRun(
    const std::string& name, const std::function<void(const fs::path&)>& prepareFolder,
    const std::function<void(Engine::Gamehost&)>& registerScenes,
    std::function<void(const std::string&)> progress,
    std::function<void(Core::ContextBase&, ::Corvane::Utils::RoutineManager&)> bindTutorialManager,
    std::optional<fs::path> dataFolder)
    : _folder(dataFolder.value_or(fs::temp_directory_path() /
                                  ("tallyrun-" + name + "-" + std::to_string(::getpid())))),
      _keepFolder(dataFolder.has_value()) {
    // Process ids come round again, so a folder left by a killed run may already bear this name.
    if (!_keepFolder) {
        fs::remove_all(_folder);
    }
    // Existing folders are accepted, so a kept one only gains the parts it lacks.
    for (const char* part : {"persistent", "CorvaneData", "native"}) {
        fs::create_directories(_folder / part);
    }
    // Runs for a caller's folder too.
    if (prepareFolder) {
        prepareFolder(_folder / "persistent");
    }
    Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string());
    Platform::DesktopNativeHost::Options options;
    options.Folder = _folder / "native";
    _device = std::make_shared<Platform::DesktopNativeHost>(options);
    Platform::NativeRuntime::Set(_device);
    Platform::Analytics::InstallAtAppLoad();
    // Offscreen, as the game's headless main: probing the sound system would
    // put its 0.1 s device search into every measured start.
    Engine::SoundDevice::KeepClosed();
    _harness = std::make_unique<Engine::HeadlessHarness>(Engine::DeviceProfile::ForWindow(375, 667, 160));
    Tallyrun::TallyrunProjectContext::Setup setup;
    setup.Assets = TALLYRUN_ASSETS;
    setup.Progress = std::move(progress);
    setup.BindTutorialManager = std::move(bindTutorialManager);
    Tallyrun::TallyrunProjectContext::Configure(std::move(setup));
    registerScenes(_harness->host());
}

void DesktopRun::Open() {
    _harness->host().LoadSceneNow(static_cast<int>(Tallyrun::ProjectScenes::Gdpr));
}

DesktopRun::~DesktopRun() {
    _device->Quit();
    // Reset by hand, since members are destroyed only after this body, when the folder is already
    // removed.
    _harness.reset();
    if (!_keepFolder) {
        fs::remove_all(_folder);
    }
}

void DesktopRun::Frame() {
    _device->Flush();
    _harness->Step(1);
}

} // namespace Corvane::Bench
