// How long the game takes, headless, from loading its first scene to the
// project context's "startup done": consent from the desktop device, the
// five start-up steps over the shipped files and a fresh data folder, on a
// phone screen drawn offscreen. Each start is a whole run (runtime, device,
// engine, project context) in a child process of its own, made and torn down
// around the timed part.

#include "app/context/TallyrunProjectContext.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/HeadlessHarness.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "ui/runtime/ProjectScenes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

namespace fs = std::filesystem;

// Frames of the headless program's length; start-up needs a few dozen.
constexpr int MaxFrames = 600;

class Run {
public:
    Run() : _folder(fs::temp_directory_path() / ("tallyrun-startup-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(_folder);
        for (const char* part : {"persistent", "CorvaneData", "native"}) {
            fs::create_directories(_folder / part);
        }
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string());
        Platform::DesktopNativeHost::Options options;
        options.Folder = _folder / "native";
        _device = std::make_shared<Platform::DesktopNativeHost>(options);
        Platform::NativeRuntime::Set(_device);
        Platform::Analytics::InstallAtAppLoad();
        _harness = std::make_unique<Engine::HeadlessHarness>(Engine::DeviceProfile::ForWindow(375, 667, 160));
        TallyrunProjectContext::Setup setup;
        setup.Assets = TALLYRUN_ASSETS;
        setup.Progress = [this](const std::string& line) { _done = _done || line == "startup done"; };
        TallyrunProjectContext::Configure(std::move(setup));
        RegisterProjectScenes(_harness->host(), [] { GameUi::BuildGameScene(TALLYRUN_ASSETS); });
    }
    ~Run() {
        _device->Quit();
        _harness.reset();
        fs::remove_all(_folder);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // False when start-up did not end within MaxFrames.
    bool StartUp() {
        _harness->host().LoadSceneNow(static_cast<int>(ProjectScenes::Gdpr));
        for (int i = 0; i < MaxFrames && !_done; ++i) {
            _device->Flush();
            _harness->Step(1);
        }
        return _done;
    }

private:
    fs::path _folder;
    std::shared_ptr<Platform::DesktopNativeHost> _device;
    std::unique_ptr<Engine::HeadlessHarness> _harness;
    bool _done = false;
};

// The seconds of one start, or a negative number when it did not end.
double TimedStartup() {
    const Core::InstalledRuntime runtime;
    Run run;
    const auto begin = std::chrono::steady_clock::now();
    const bool done = run.StartUp();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return done ? seconds : -1;
}

// TimedStartup in a child process; negative when the child failed.
double TimedStartupInChild() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const double seconds = TimedStartup();
        const bool written = ::write(pipeEnds[1], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    double seconds = -1;
    const bool read = child > 0 && ::read(pipeEnds[0], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0) {
        ::waitpid(child, &status, 0);
    }
    return read ? seconds : -1;
}

void BM_StartupToStartupDone(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = TimedStartupInChild();
        if (seconds < 0) {
            state.SkipWithError("start-up did not end");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK(BM_StartupToStartupDone)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
