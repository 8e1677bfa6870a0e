#pragma once

#include "engine/HeadlessHarness.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Platform {
class DesktopNativeHost;
}

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Core {
class ContextBase;
}

namespace Corvane::Bench {

// The game over a fresh data folder named after `name` and the process, on
// the desktop host and a phone screen drawn offscreen: `prepareFolder` (may
// be empty) writes into the persistent folder first, `registerScenes`
// registers the scenes, and `progress` (may be empty) is told the start-up
// steps, `bindTutorialManager` (may be empty) is start-up's tutorial hook,
// as `main` hands it. Open loads the consent scene. The folder goes with the
// run, unless `dataFolder` names one: that one is used as an earlier run
// left it and stays. The caller's runtime holds the rest, a child process's own.
class DesktopRun {
public:
    DesktopRun(
        const std::string& name, const std::function<void(const std::filesystem::path&)>& prepareFolder,
        const std::function<void(Engine::Gamehost&)>& registerScenes,
        std::function<void(const std::string&)> progress = {},
        std::function<void(Core::ContextBase&, ::Corvane::Utils::RoutineManager&)> bindTutorialManager = {},
        std::optional<std::filesystem::path> dataFolder = std::nullopt);
    ~DesktopRun();
    DesktopRun(const DesktopRun&) = delete;
    DesktopRun& operator=(const DesktopRun&) = delete;

    // Loads the first scene.
    void Open();
    // One frame of 1/60 s, the device's messages handed over first.
    void Frame();
    Engine::Gamehost& Host() { return _harness->host(); }

private:
    std::filesystem::path _folder;
    bool _keepFolder = false;
    std::shared_ptr<Platform::DesktopNativeHost> _device;
    std::unique_ptr<Engine::HeadlessHarness> _harness;
};

} // namespace Corvane::Bench
