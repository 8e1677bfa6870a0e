#pragma once

#include "app/context/TallyrunProjectContext.h"
#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/HeadlessHarness.h"
#include "fakes/native/ScriptedNativeHost.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Core {
class ContextBase;
}

namespace Corvane::Tallyrun::Testing {

// The whole game in this process, as the program runs it headless on a
// window of the given size: consent, the A/B groups and the remote
// configuration come as the desktop host sends them, the project context
// reads the build's assets, `registerScenes` registers the scenes, and the
// consent scene is loaded. `prepareDevice` (may be empty) runs once the
// device exists, before anything reads it; `bindTutorialManager` (may be
// empty) is start-up's tutorial hook, as `main` hands it; `adjustSetup` (may
// be empty) changes the project context's setup further. The run has a runtime of its own,
// so runs made one after the other in one test start afresh.
class ProjectRun {
public:
    ProjectRun(
        int width, int height, const std::function<void(Engine::Gamehost&)>& registerScenes,
        const std::function<void(Fakes::ScriptedNativeHost&)>& prepareDevice = {},
        std::function<void(Core::ContextBase&, ::Corvane::Utils::RoutineManager&)> bindTutorialManager = {},
        const std::function<void(TallyrunProjectContext::Setup&)>& adjustSetup = {});
    ~ProjectRun();
    ProjectRun(const ProjectRun&) = delete;
    ProjectRun& operator=(const ProjectRun&) = delete;

    // Frames of 1/60 s, the device's messages handled before each.
    void Frames(int count);
    // Frames until `scene` is the active one (at most `limit`); whether it is.
    bool FramesUntil(const std::string& scene, int limit = 600);

    Engine::HeadlessHarness& Harness() { return *_harness; }
    Engine::Gamehost& Host() const { return _harness->host(); }
    Fakes::ScriptedNativeHost& Device() { return *_device; }
    const std::string& Scene() const { return _scene; }

private:
    Core::InstalledRuntime _runtime;
    std::shared_ptr<Fakes::ScriptedNativeHost> _device;
    std::unique_ptr<Engine::HeadlessHarness> _harness;
    Base::Subscription _sceneLoaded;
    std::string _scene;
};

} // namespace Corvane::Tallyrun::Testing
