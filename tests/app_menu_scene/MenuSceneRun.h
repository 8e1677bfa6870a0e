#pragma once

#include "app_run/ProjectRun.h"

#include <functional>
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
    // `adjustSetup` (may be empty) changes start-up's setup before it runs.
    MenuSceneRun(int width, int height, const std::function<void()>& beforeStart = {},
                 const std::function<void(TallyrunProjectContext::Setup&)>& adjustSetup = {});

    void Frames(int count) { _run.Frames(count); }
    bool FramesUntil(const std::string& scene, int limit = 600) { return _run.FramesUntil(scene, limit); }
    Engine::HeadlessHarness& Harness() { return _run.Harness(); }
    Fakes::ScriptedNativeHost& Device() { return _run.Device(); }
    const std::string& Scene() const { return _run.Scene(); }
    // The active scene's windows manager; null when it has none.
    VaneUI::WindowsManager* Windows() const;
    // The top window's screen id; empty without one.
    std::string Top() const;

private:
    ProjectRun _run;
};

} // namespace Corvane::Tallyrun::Testing
