#include "MenuSceneRun.h"

#include "app/context/TallyrunProjectContext.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "core/di/ProjectContext.h"
#include "core/engine/ScreenUtils.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "platform/native/INativeRuntime.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::Testing {

MenuSceneRun::MenuSceneRun(int width, int height, std::function<void()> beforeStart) {
    ResetProcessState();
    Fakes::ScriptedNativeHost::Options options;
    // Consent, the A/B groups and the remote configuration come as the
    // desktop host sends them to the program.
    options.AutomaticMessages = true;
    _device = Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>(options));
    _harness = std::make_unique<Engine::HeadlessHarness>(Engine::DeviceProfile::ForWindow(width, height, 160));
    Engine::Gamehost& host = _harness->host();
    _sceneLoaded = host.sceneLoaded().Subscribe(
        [this](Engine::Scene scene, Engine::LoadSceneMode) { _scene = scene.name; });
    TallyrunProjectContext::Setup setup;
    setup.Assets = TALLYRUN_ASSETS;
    TallyrunProjectContext::Configure(std::move(setup));
    RegisterProjectScenes(host, {},
                          {[] { BuildBootstrapScene(TALLYRUN_ASSETS); }, [] { BuildMenuScene(TALLYRUN_ASSETS); }});
    host.LoadSceneNow(static_cast<int>(ProjectScenes::Gdpr));
    if (beforeStart) {
        beforeStart();
    }
}

MenuSceneRun::~MenuSceneRun() {
    _sceneLoaded = {};
    _harness.reset();
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    Platform::NativeRuntime::Set(nullptr);
    _device.reset();
    ResetProcessState();
}

void MenuSceneRun::ResetProcessState() {
    TallyrunProjectContext::ResetForTesting();
    Core::DI::ProjectContext::ResetForTesting();
    Engine::TemplateRegistry::Clear();
    Utils::ScreenUtils::Reset();
}

void MenuSceneRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _device->Flush();
        _harness->Step(1);
    }
}

bool MenuSceneRun::FramesUntil(const std::string& scene, int limit) {
    for (int i = 0; i < limit && _scene != scene; ++i) {
        Frames(1);
    }
    return _scene == scene;
}

VaneUI::WindowsManager* MenuSceneRun::Windows() const {
    for (Engine::GameObject* root : _harness->host().GetRootGameObjects()) {
        if (auto* manager = root->GetComponent<VaneUI::WindowsManager>()) {
            return manager;
        }
    }
    return nullptr;
}

std::string MenuSceneRun::Top() const {
    const VaneUI::WindowsManager* manager = Windows();
    const auto top = manager ? manager->GetTop() : nullptr;
    return top ? top->ScreenId() : std::string();
}

} // namespace Corvane::Tallyrun::Testing
