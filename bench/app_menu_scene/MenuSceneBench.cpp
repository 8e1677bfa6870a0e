// How long the menu scene takes from its load to the first frame that draws
// the main menu: the scene's context (the windows manager, the menus'
// templates and pictures, the services), the controller's start over the
// real project services and the main menu's first frame, drawn by the
// software renderer on a phone screen. Cold is the first menu scene of a
// process (start-up's own), warm the later ones, loaded from the game
// scene. The run goes in a child process (the project context starts once
// per process); the times are wall times from the start of the frame at whose
// end the scene loads.

#include "app/context/TallyrunProjectContext.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "core/di/ProjectContext.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/TemplateRegistry.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Run {
public:
    Run() : _folder(fs::temp_directory_path() / ("tallyrun-menu-bench-" + std::to_string(::getpid()))) {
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
        _loaded = _harness->host().sceneLoaded().Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
            if (scene.name == "Menu") {
                _loadFrameBegin = _frameBegin;
            }
        });
        TallyrunProjectContext::Setup setup;
        setup.Assets = TALLYRUN_ASSETS;
        TallyrunProjectContext::Configure(std::move(setup));
        RegisterProjectScenes(_harness->host(), {},
                              {[] { BuildBootstrapScene(TALLYRUN_ASSETS); }, [] { BuildMenuScene(TALLYRUN_ASSETS); }});
        _harness->host().LoadSceneNow(static_cast<int>(ProjectScenes::Gdpr));
    }
    ~Run() {
        _loaded = {};
        _device->Quit();
        _harness.reset();
        Platform::WrapperContext::Reset();
        TallyrunProjectContext::ResetForTesting();
        Core::DI::ProjectContext::ResetForTesting();
        Engine::TemplateRegistry::Clear();
        fs::remove_all(_folder);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void Frame() {
        _frameBegin = Clock::now();
        _device->Flush();
        _harness->Step(1);
    }
    // Seconds from the start of the frame that loaded the menu scene to the
    // end of the first frame that drew the main menu; none without one.
    std::optional<double> UntilMainMenuDrawn() {
        for (int frames = 0; frames < 900; ++frames) {
            Frame();
            if (SceneHelper::IsMenuScene() && Menus::MainMenuWindowController::IsMainScreenOnTop()) {
                // The frame after the open draws it.
                Frame();
                return std::chrono::duration<double>(Clock::now() - _loadFrameBegin).count();
            }
        }
        return std::nullopt;
    }

private:
    fs::path _folder;
    std::shared_ptr<Platform::DesktopNativeHost> _device;
    std::unique_ptr<Engine::HeadlessHarness> _harness;
    Base::Subscription _loaded;
    Clock::time_point _frameBegin = Clock::now();
    Clock::time_point _loadFrameBegin = Clock::now();
};

constexpr int WarmStarts = 8;

// The cold start first, then the warm ones; empty when a start failed.
std::vector<double> MeasureStarts() {
    Run run;
    std::vector<double> seconds;
    const auto cold = run.UntilMainMenuDrawn();
    if (!cold) {
        return {};
    }
    seconds.push_back(*cold);
    for (int i = 0; i < WarmStarts; ++i) {
        SceneHelper::LoadScene(ProjectScenes::Game);
        run.Frame();
        run.Frame();
        SceneHelper::LoadScene(ProjectScenes::Menu);
        const auto warm = run.UntilMainMenuDrawn();
        if (!warm) {
            return {};
        }
        seconds.push_back(*warm);
    }
    return seconds;
}

// The starts, measured once in a child process for both benchmarks.
const std::vector<double>& Starts() {
    static const std::vector<double> seconds = [] {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            return std::vector<double>{};
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            const std::vector<double> measured = MeasureStarts();
            const auto bytes = static_cast<ssize_t>(measured.size() * sizeof(double));
            const bool written = ::write(pipeEnds[1], measured.data(), static_cast<std::size_t>(bytes)) == bytes;
            ::_exit(written ? 0 : 1);
        }
        ::close(pipeEnds[1]);
        std::vector<double> measured(1 + WarmStarts);
        const auto expected = static_cast<ssize_t>(measured.size() * sizeof(double));
        ssize_t got = 0;
        while (got < expected) {
            const ssize_t n = ::read(pipeEnds[0], reinterpret_cast<char*>(measured.data()) + got,
                                     static_cast<std::size_t>(expected - got));
            if (n <= 0) {
                break;
            }
            got += n;
        }
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return got == expected ? measured : std::vector<double>{};
    }();
    return seconds;
}

void BM_MenuSceneStartToFirstMenuFrameCold(benchmark::State& state) {
    const std::vector<double>& seconds = Starts();
    if (seconds.empty()) {
        state.SkipWithError("the main menu did not show");
        return;
    }
    for (auto _ : state) {
        state.SetIterationTime(seconds.front());
    }
}

void BM_MenuSceneStartToFirstMenuFrameWarm(benchmark::State& state) {
    const std::vector<double>& seconds = Starts();
    if (seconds.empty()) {
        state.SkipWithError("the main menu did not show");
        return;
    }
    std::size_t i = 1;
    for (auto _ : state) {
        state.SetIterationTime(seconds[i]);
        i = i + 1 < seconds.size() ? i + 1 : 1;
    }
}

} // namespace

BENCHMARK(BM_MenuSceneStartToFirstMenuFrameCold)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuSceneStartToFirstMenuFrameWarm)
    ->Iterations(WarmStarts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
