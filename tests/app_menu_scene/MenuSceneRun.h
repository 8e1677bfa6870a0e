#pragma once

#include "base/Subscription.h"
#include "engine/HeadlessHarness.h"
#include "fakes/native/ScriptedNativeHost.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::VaneUI {
class WindowsManager;
}

namespace Corvane::Tallyrun::Testing {

// The game in this process as the program runs it headless, with the real
// splash and menu scenes (the game scene is the shell's placeholder), on a
// window of the given size, from consent on. `beforeStart` runs once the
// project context exists, before consent (a test binds its fakes there).
// Process-wide state starts afresh and is reset when the run goes.
class MenuSceneRun {
public:
    MenuSceneRun(int width, int height, std::function<void()> beforeStart = {});
    ~MenuSceneRun();
    MenuSceneRun(const MenuSceneRun&) = delete;
    MenuSceneRun& operator=(const MenuSceneRun&) = delete;

    // Frames of 1/60 s, the device's messages handled before each.
    void Frames(int count);
    // Frames until `scene` is the active one (at most `limit`); whether it is.
    bool FramesUntil(const std::string& scene, int limit = 600);

    Engine::HeadlessHarness& Harness() { return *_harness; }
    const std::string& Scene() const { return _scene; }
    // The active scene's windows manager; null when it has none.
    VaneUI::WindowsManager* Windows() const;
    // The top window's screen id; empty without one.
    std::string Top() const;

private:
    static void ResetProcessState();

    std::shared_ptr<Fakes::ScriptedNativeHost> _device;
    std::unique_ptr<Engine::HeadlessHarness> _harness;
    Base::Subscription _sceneLoaded;
    std::string _scene;
};

} // namespace Corvane::Tallyrun::Testing
