/*
 * Starts the real project without a window over a scripted device and advances it frame by frame.
 * The constructor installs the device, then the engine, then the project's setup, and loads the
 * first scene last; the destructor takes these down in a fixed order.
 */
#include "app_run/ProjectRun.h"

#include "app/context/TallyrunProjectContext.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "platform/native/INativeRuntime.h"
#include "ui/runtime/ProjectScenes.h"

namespace Corvane::Tallyrun::Testing {

ProjectRun::ProjectRun(
    int width, int height, const std::function<void(Engine::Gamehost&)>& registerScenes,
    const std::function<void(Fakes::ScriptedNativeHost&)>& prepareDevice,
    std::function<void(Core::ContextBase&, ::Corvane::Utils::RoutineManager&)> bindTutorialManager,
    const std::function<void(TallyrunProjectContext::Setup&)>& adjustSetup) {
    Fakes::ScriptedNativeHost::Options options;
    options.AutomaticMessages = true;
    _device = Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>(options));
    // Runs before the engine exists, so the start-up already meets the prepared device.
    if (prepareDevice) {
        prepareDevice(*_device);
    }
    _harness =
        std::make_unique<Engine::HeadlessHarness>(Engine::DeviceProfile::ForWindow(width, height, 160));
    Engine::Gamehost& host = _harness->host();
    // Subscribed before the first load below, so the first scene is recorded too.
    _sceneLoaded = host.sceneLoaded().Subscribe(
        [this](Engine::Scene scene, Engine::LoadSceneMode) { _scene = scene.name; });
    TallyrunProjectContext::Setup setup;
    setup.Assets = TALLYRUN_ASSETS;
    setup.BindTutorialManager = std::move(bindTutorialManager);
    // Comes after the defaults are filled in, so a test can replace any of them.
    if (adjustSetup) {
        adjustSetup(setup);
    }
    TallyrunProjectContext::Configure(std::move(setup));
    registerScenes(host);
    host.LoadSceneNow(static_cast<int>(ProjectScenes::Gdpr));
}

ProjectRun::~ProjectRun() {
    // The handler writes to a member, so it is dropped before the engine is torn down.
    _sceneLoaded = {};
    _harness.reset();
    // Repeated because a drained action may queue another; leftovers would otherwise run in the
    // next test.
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    Platform::NativeRuntime::Set(nullptr);
    _device.reset();
}

void ProjectRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _device->Flush();
        _harness->Step(1);
    }
}

bool ProjectRun::FramesUntil(const std::string& scene, int limit) {
    // Stops at once if the scene is already loaded, and a limit of 0 only checks.
    for (int i = 0; i < limit && _scene != scene; ++i) {
        Frames(1);
    }
    return _scene == scene;
}

} // namespace Corvane::Tallyrun::Testing
