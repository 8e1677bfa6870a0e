// The game. Opens a phone-shaped window, or with --headless draws offscreen,
// runs an input script and saves a frame, so runs can be checked unattended.

#include "app/context/TallyrunProjectContext.h"
#include "app/runtime/ProjectScenes.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "base/Subscription.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/Window.h"
#include "game_ui/board/scene/GameSceneSetup.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopNativeHost.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;
using namespace Corvane;

namespace {

// The exit codes every tool shares.
constexpr int Done = 0;
constexpr int WorkFailed = 1;
constexpr int BadInput = 2;

constexpr int WindowWidth = 375;
constexpr int WindowHeight = 667;
constexpr int HeadlessFrames = 60;

std::string Footer() {
    return R"(The game keeps its files in one data folder: --data-dir, else
$XDG_DATA_HOME/tallyrun, else ~/.local/share/tallyrun. Inside it, persistent/
holds the saved games, CorvaneData/ the modules' data and native/ the
device's files (ids, analytics log).

)" + Engine::HeadlessHarness::ScriptHelp("  native NAME DATA         the device sends the message NAME with DATA\n") + R"(
Headless, it prints a line per start-up step ('startup 0' ... 'startup 4',
'startup done') and per scene that becomes active ('scene Gdpr').

Example: run two seconds in a fresh folder and save the last frame
  tallyrun --headless --frames 120 --data-dir /tmp/run1 --screenshot run1.png

Exit codes: 0 done, 1 the work failed (a folder or file could not be
written), 2 usage or bad input (an unknown option, a script that cannot be
read or run).)";
}

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "tallyrun: %s\n", message.c_str());
    return code;
}

// The data folder holds the persistent folder; by default, the one the
// persistent folder's own default lies in.
fs::path DefaultDataFolder() { return fs::path(Utils::ApplicationUtils::PersistentDirectory()).parent_path(); }

// The data folder's three parts, created when missing; a message when one
// cannot be.
std::optional<std::string> PrepareDataFolder(const fs::path& dataFolder) {
    for (const char* part : {"persistent", Utils::ApplicationUtils::_CorvaneData, "native"}) {
        std::error_code error;
        fs::create_directories(dataFolder / part, error);
        if (error || !fs::is_directory(dataFolder / part)) {
            return "cannot create the data folder " + (dataFolder / part).string() + ": " +
                   (error ? error.message() : "not a folder");
        }
    }
    return std::nullopt;
}

// Prints a line for each scene that becomes active.
Base::Subscription ReportScenes(Engine::Gamehost& host) {
    return host.sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        std::printf("scene %s\n", scene.name.c_str());
        std::fflush(stdout);
    });
}

// The game's scenes, with the start-up steps reported a line each.
void RegisterScenes(Engine::Gamehost& host, const fs::path& assets) {
    Tallyrun::TallyrunProjectContext::Setup setup;
    setup.Assets = assets;
    setup.Progress = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    Tallyrun::TallyrunProjectContext::Configure(std::move(setup));
    Tallyrun::RegisterProjectScenes(host, [assets] { Tallyrun::GameUi::BuildGameScene(assets); });
}

// Runs the script a line at a time. Each frame starts after the device's
// queued messages were handled, so a run repeats exactly.
int RunScript(Engine::HeadlessHarness& harness, Platform::DesktopNativeHost& device, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return Fail(BadInput, "cannot read the script " + path);
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "native") {
            std::string name;
            std::string data;
            words >> name;
            std::getline(words >> std::ws, data);
            if (name.empty()) {
                return Fail(BadInput, path + ", line " + std::to_string(number) + ": native needs a message name");
            }
            device.EmitAndWait(name, data);
            continue;
        }
        int frames = 0;
        if (command == "step" && (words >> frames) && frames > 0) {
            for (int i = 0; i < frames; ++i) {
                device.Flush();
                harness.Step(1);
            }
            continue;
        }
        device.Flush();
        std::istringstream one(line);
        if (auto ran = harness.RunScript(one); !ran) {
            const bool written = ran.Error().reason == Engine::ScriptFailure::CannotWrite;
            return Fail(written ? WorkFailed : BadInput,
                        path + ", line " + std::to_string(number) + ": " + ran.Error().message);
        }
    }
    return Done;
}

// The platform modules live in the bridge's own context; they go when the
// run ends, while the message dispatcher they unregister from still exists.
struct ReleaseModulesAtEnd {
    ReleaseModulesAtEnd() = default;
    ReleaseModulesAtEnd(const ReleaseModulesAtEnd&) = delete;
    ReleaseModulesAtEnd& operator=(const ReleaseModulesAtEnd&) = delete;
    ~ReleaseModulesAtEnd() { Platform::WrapperContext::Reset(); }
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tallyrun, the number puzzle: in a window, or offscreen with --headless."};
    app.footer(Footer());
    bool headless = false;
    int frames = 0;
    std::string screenshot;
    std::string script;
    std::string dataDir;
    std::string assetsDir;
    std::string deeplink;
    app.add_flag("--headless", headless, "Draw offscreen; no display is needed");
    app.add_option("--frames", frames, "Frames to run (0: until the window closes; 60 headless)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--script", script, "Input script to run (needs --headless; the syntax is below)");
    app.add_option("--data-dir", dataDir, "The data folder (default: $XDG_DATA_HOME/tallyrun)");
    app.add_option("--assets", assetsDir, "The shipped files (default: assets/ beside the program)");
    app.add_option("--deeplink", deeplink, "The link the game is opened with (game://...)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return Done;
    } catch (const CLI::ParseError& e) {
        return Fail(BadInput, std::string(e.what()) + " (see --help)");
    }
    if (!script.empty() && !headless) {
        return Fail(BadInput, "--script needs --headless: a script drives the offscreen game, not the window");
    }
    const fs::path beside = fs::path(argv[0]).parent_path() / "assets";
    const fs::path assets = !assetsDir.empty()          ? fs::path(assetsDir)
                            : fs::is_directory(beside) ? beside
                                                       : fs::path(TALLYRUN_DEFAULT_ASSETS);
    if (!assetsDir.empty() && !fs::is_directory(assets)) {
        return Fail(BadInput, "the assets folder " + assetsDir + " does not exist");
    }

    const fs::path dataFolder = dataDir.empty() ? DefaultDataFolder() : fs::path(dataDir);
    if (const auto failed = PrepareDataFolder(dataFolder)) {
        return Fail(WorkFailed, *failed);
    }

    try {
        const ReleaseModulesAtEnd releaseModules;
        Utils::ApplicationUtils::SetPersistentDirectory((dataFolder / "persistent").string());
        Platform::DesktopNativeHost::Options options;
        options.Folder = Platform::DesktopNativeHost::DefaultFolder();
        options.LaunchLink = deeplink;
        auto device = std::make_shared<Platform::DesktopNativeHost>(options);
        Platform::NativeRuntime::Set(device);
        Platform::Analytics::InstallAtAppLoad();

        if (headless) {
            Engine::HeadlessHarness harness(
                Engine::DeviceProfile::ForWindow(WindowWidth, WindowHeight, 160));
            const Base::Subscription scenes = ReportScenes(harness.host());
            RegisterScenes(harness.host(), assets);
            harness.host().LoadSceneNow(static_cast<int>(Tallyrun::ProjectScenes::Gdpr));
            for (int i = 0; i < (frames > 0 ? frames : HeadlessFrames); ++i) {
                device->Flush();
                harness.Step(1);
            }
            if (!script.empty()) {
                if (const int ran = RunScript(harness, *device, script); ran != Done) {
                    device->Quit();
                    return ran;
                }
            }
            device->Quit();
            if (!screenshot.empty()) {
                if (auto saved = harness.Screenshot(screenshot); !saved) {
                    return Fail(WorkFailed, "cannot write " + screenshot + ": " + saved.Error().message);
                }
            }
            return Done;
        }

        Engine::Gamehost host(Engine::DeviceProfile::ForWindow(WindowWidth, WindowHeight, 160));
        auto window = Engine::Window::Open("Tallyrun", WindowWidth, WindowHeight);
        window->Attach(host);
        const Base::Subscription scenes = ReportScenes(host);
        RegisterScenes(host, assets);
        host.LoadSceneNow(static_cast<int>(Tallyrun::ProjectScenes::Gdpr));
        window->RunLoop(host, frames);
        device->Quit();
        if (!screenshot.empty()) {
            if (auto saved = host.renderTarget()->SavePng(screenshot); !saved) {
                return Fail(WorkFailed, "cannot write " + screenshot + ": " + saved.Error().message);
            }
        }
        return Done;
    } catch (const std::exception& e) {
        return Fail(WorkFailed, e.what());
    }
}
