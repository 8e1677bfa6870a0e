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
#include "platform/utils/VaneUtils.h"
#include "tools/common/ToolCli.h"
#include "tools/common/WritableFolder.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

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
// Start-up takes a few frames; one that has not ended after this many
// headless frames has failed.
constexpr int StartupFrameLimit = 1200;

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

// The data folder's three parts, created when missing and checked for
// writing; a message when one cannot be.
std::optional<std::string> PrepareDataFolder(const fs::path& dataFolder) {
    for (const char* part : {"persistent", Utils::ApplicationUtils::_CorvaneData, "native"}) {
        if (auto made = Tallyrun::Tools::PrepareWritableFolder(dataFolder / part); !made) {
            const bool unwritable = made.Error().reason == Tallyrun::Tools::FolderFailure::CannotWrite;
            return std::string(unwritable ? "cannot write in the data folder " : "cannot create the data folder ") +
                   (dataFolder / part).string() + ": " + made.Error().message;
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

// Runs the script, with the device's messages as a command of its own.
int RunScript(Engine::HeadlessHarness& harness, Platform::DesktopNativeHost& device, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return Fail(BadInput, "cannot read the script " + path);
    }
    const auto native = [&device](std::istream& rest) -> Base::Result<void, Engine::ScriptFailure> {
        std::string name;
        std::string data;
        rest >> name;
        std::getline(rest >> std::ws, data);
        if (name.empty()) {
            return Base::Fail(Engine::ScriptFailure::BadLine, "native needs a message name");
        }
        device.EmitAndWait(name, data);
        return {};
    };
    if (auto ran = harness.RunScript(in, {{"native", native}}); !ran) {
        const bool written = ran.Error().reason == Engine::ScriptFailure::CannotWrite;
        return Fail(written ? WorkFailed : BadInput, path + ", " + ran.Error().message);
    }
    return Done;
}

// Start-up is over once the project context has run its last step and the
// scene it opens has had its first frame, in which its window and board are
// built: the frames a run asks for count from then on.
class StartupWatch {
public:
    explicit StartupWatch(Engine::Gamehost& host)
        : _loaded(host.sceneLoaded().Subscribe([this](Engine::Scene, Engine::LoadSceneMode) {
              _done = _done || Tallyrun::TallyrunProjectContext::IsInitialized();
          })) {}
    bool Done() const { return _done; }

private:
    bool _done = false;
    Base::Subscription _loaded;
};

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
    app.add_option("--frames", frames,
                   "Frames to run once start-up is done (0: until the window closes; 60 headless)")
        ->check(Tallyrun::Tools::AtLeast(0));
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
    if (!deeplink.empty() && !Platform::VaneDeeplink::TryParseDeeplink(deeplink)) {
        return Fail(BadInput, "--deeplink: \"" + deeplink + "\" is not a link (such as game://event?eventid=7)");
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
            const StartupWatch startup(harness.host());
            harness.SetBeforeEachFrame([&device] { device->Flush(); });
            RegisterScenes(harness.host(), assets);
            harness.host().LoadSceneNow(static_cast<int>(Tallyrun::ProjectScenes::Gdpr));
            for (int waited = 0; !startup.Done() && !harness.host().QuitRequested(); ++waited) {
                if (waited == StartupFrameLimit) {
                    device->Quit();
                    return Fail(WorkFailed, "start-up did not end within " + std::to_string(StartupFrameLimit) +
                                                " frames");
                }
                harness.Step(1);
            }
            harness.Step(frames > 0 ? frames : HeadlessFrames);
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
        const StartupWatch startup(host);
        RegisterScenes(host, assets);
        host.LoadSceneNow(static_cast<int>(Tallyrun::ProjectScenes::Gdpr));
        window->RunLoop(host, frames, [&startup] { return startup.Done(); });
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
