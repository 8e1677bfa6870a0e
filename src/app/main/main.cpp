// The game. Opens a phone-shaped window, or with --headless draws offscreen,
// runs an input script and saves a frame, so runs can be checked unattended.

#include "app/context/TallyrunProjectContext.h"
#include "app/game_scene/EmojiSetup.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/main/ProgramEventModules.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "base/Subscription.h"
#include "core/data/DataFolderLock.h"
#include "core/data/SaveNotices.h"
#include "core/di/ServiceBinding.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/log/Logging.h"
#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "engine/Gamehost.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SoundDevice.h"
#include "l10n/sound/PlaybackPlayed.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/crash/VaneCrashReporter.h"
#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "platform/utils/VaneUtils.h"
#include "records/migration/VersionMigrationController.h"
#include "records/save/SaveFailures.h"
#include "session/api/events/IEventsCoreWrapper.h"
#include "tools/common/ToolCli.h"
#include "tools/common/host/ProgramHost.h"
#include "ui/runtime/ProjectScenes.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace fs = std::filesystem;
using namespace Corvane;
namespace Tools = Corvane::Tallyrun::Tools;

namespace {

constexpr const char* Notes = R"(The game keeps its files in one data folder: --data-dir, else
$XDG_DATA_HOME/tallyrun, else ~/.local/share/tallyrun. Inside it, persistent/
holds the saved games, CorvaneData/ the modules' data and native/ the
device's files (ids, analytics log; host.json turns on the crash reports,
metrics and support desk, logged to services.log, and gives adverts: with
{"interstitial": true, "banner": true} a banner strip under the board and a
3-second advert before each result screen).

Headless, it prints a line per start-up step ('startup 0' ... 'startup 4',
'startup done'), per scene that becomes active ('scene Gdpr') and per sound
that starts to play ('sound UIMainButtonsPressed'); the frames of --frames
count from the end of start-up, when the first screen shows.

Example: run two seconds in a fresh folder and save the last frame
  tallyrun --headless --frames 120 --data-dir /tmp/run1 --screenshot run1.png
)";

// The data folder holds the persistent folder; by default, the one the
// persistent folder's own default lies in.
fs::path DefaultDataFolder() {
    return fs::path(Utils::ApplicationUtils::PersistentDirectory()).parent_path();
}

// The device saves its ids in the data folder at every start: a folder or a
// device in their place would give the player a new identity at each start.
Tools::ProgramStep CheckIdsFile(const fs::path& dataFolder) {
    const fs::path ids = dataFolder / "native" / "ids.json";
    std::error_code error;
    if (const fs::file_status status = fs::status(ids, error);
        fs::exists(status) && !fs::is_regular_file(status)) {
        return Base::Fail(Tools::ProgramFailure::WorkFailed,
                          "cannot write " + ids.string() + ": it is not a regular file (move it away)");
    }
    return {};
}

// The game plays through SDL's mixer in a window; offscreen, and on a machine
// without a sound device, through the silent backend, which keeps the
// sounds' time all the same.
void InstallSound(bool headless) {
    if (headless) {
        Engine::SoundDevice::KeepClosed();
        return;
    }
    auto mixer = Engine::MixerAudioBackend::Open();
    if (!mixer) {
        Log::Write(Log::LogType::Warning,
                   "sound: no sound device (" + mixer.Error().message + "), playing silently");
        return;
    }
    Engine::AudioBackend::Install(std::move(mixer).Value());
}

// A script's "clock +N[smhd]": moves the game's clock on, so that event
// starts, finishes and countdowns can be reached in one run; the events'
// timers are checked against it at once, as at a focus change. Only forward
// and only whole units: a clock set back would replay what the saved files
// have already seen.
Base::Result<void, Engine::ScriptFailure> AdvanceClock(std::istream& rest) {
    const auto bad = [](const std::string& message) {
        return Base::Fail(Engine::ScriptFailure::BadLine, message);
    };
    constexpr const char* Usage = "clock needs an amount such as +30s, +10m, +2h or +8d";
    std::string amount;
    std::string extra;
    if (!(rest >> amount) || rest >> extra || amount.size() < 3 || amount.front() != '+') {
        return bad(amount.starts_with('-') ? "clock cannot go back (" + amount + ")" : Usage);
    }
    std::int64_t ticksPerUnit = 0;
    switch (amount.back()) {
    case 's':
        ticksPerUnit = Core::TimeSpan::TicksPerSecond;
        break;
    case 'm':
        ticksPerUnit = Core::TimeSpan::TicksPerMinute;
        break;
    case 'h':
        ticksPerUnit = Core::TimeSpan::TicksPerHour;
        break;
    case 'd':
        ticksPerUnit = Core::TimeSpan::TicksPerDay;
        break;
    default:
        return bad(Usage);
    }
    std::int64_t count = 0;
    const char* first = amount.data() + 1;
    const char* last = amount.data() + amount.size() - 1;
    if (const auto [end, error] = std::from_chars(first, last, count);
        error != std::errc{} || end != last || count < 0) {
        return bad(Usage);
    }
    const std::int64_t room = Core::DateTime::MaxTicks - Core::CTime::UtcNow().Ticks();
    if (count > room / ticksPerUnit) {
        return bad("clock " + amount + " goes past the last date there is");
    }
    Core::CTime::Advance(Core::TimeSpan::FromTicks(count * ticksPerUnit));
    if (const auto events = Core::DI::FindService<Tallyrun::Events::IEventsCoreWrapper>()) {
        events->CheckTimers();
    }
    return {};
}

// The game's scenes, with the start-up steps reported a line each.
void RegisterScenes(Engine::Gamehost& host, const fs::path& assets, std::optional<int> seed,
                    std::optional<Core::DateTime> dailyChallengeDay,
                    std::shared_ptr<Tallyrun::DataSave::SaveFailures> saveFailures) {
    Tallyrun::TallyrunProjectContext::Setup setup;
    setup.Assets = assets;
    setup.Seed = seed;
    setup.DailyChallengeDay = dailyChallengeDay;
    setup.SaveFailures = std::move(saveFailures);
    setup.Progress = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    setup.BindTutorialManager = [](Core::ContextBase& context, Utils::RoutineManager& routines) {
        Tallyrun::GameUi::BindTutorialManager(context, routines);
    };
    setup.BindEmojiPopups = [](Core::ContextBase& context) { Tallyrun::GameUi::EmojiSetup::Bind(context); };
    setup.SetSupportDeskParameters = [] { Tallyrun::SetSupportDeskParameters(); };
    setup.BindMeScreen = [assets](Core::ContextBase& context) { Tallyrun::BindMeScreen(context, assets); };
    setup.EventModules = Tallyrun::ProgramEventModules();
    setup.ExtraChallengeEnabled = Tallyrun::ProgramOffersCoinBets();
    Tallyrun::TallyrunProjectContext::Configure(std::move(setup));
    Tallyrun::RegisterProjectScenes(host, [assets] { Tallyrun::GameUi::BuildGameScene(assets); },
                                    {[assets] { Tallyrun::BuildBootstrapScene(assets); },
                                     [assets] { Tallyrun::BuildMenuScene(assets); }});
}

// The game on the engine: a line per scene that becomes active, the device's
// messages handed over before each offscreen frame and as the script's
// "native" command (an app state message also moves the window's focus, as
// a phone's app takes it along to the background and back), and start-up over once the project context has
// run its last step and the scene it opens has had its first frame (its window and board are built in it).
class GameScene final : public Tools::ProgramScene {
public:
    GameScene(Engine::Gamehost& host, Platform::DesktopNativeHost& device, const fs::path& assets,
              std::optional<int> seed, std::optional<Core::DateTime> dailyChallengeDay,
              std::shared_ptr<Tallyrun::DataSave::SaveFailures> saveFailures, bool headless)
        : _host(host), _device(device),
          _loaded(host.sceneLoaded().Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
              std::printf("scene %s\n", scene.name.c_str());
              std::fflush(stdout);
              _started = _started || Tallyrun::TallyrunProjectContext::IsInitialized();
          })),
          _minimised(host.applicationHooks().windowMinimised().Subscribe([this] {
              if (!std::exchange(_inBackground, true)) {
                  _device.Minimise();
              }
          })),
          // Restored also follows an unmaximise, which is no return.
          _restored(host.applicationHooks().windowRestored().Subscribe([this] {
              if (std::exchange(_inBackground, false)) {
                  _device.Restore();
              }
          })) {
        // Offscreen nothing is heard: a script's reader sees the sounds here.
        if (headless) {
            _played =
                Tallyrun::Sound::PlaybackController::OnSoundPlayed().Subscribe([](const std::string& id) {
                    std::printf("sound %s\n", id.c_str());
                    std::fflush(stdout);
                });
        }
        RegisterScenes(host, assets, seed, dailyChallengeDay, std::move(saveFailures));
        host.LoadSceneNow(static_cast<int>(Tallyrun::ProjectScenes::Gdpr));
    }

    bool Started() const override { return _started; }
    void BeforeHeadlessFrame() override { _device.Flush(); }
    std::map<std::string, Engine::HeadlessHarness::ScriptCommand> ScriptCommands() override {
        return {{"native",
                 [this](std::istream& rest) -> Base::Result<void, Engine::ScriptFailure> {
                     std::string name;
                     std::string data;
                     rest >> name;
                     std::getline(rest >> std::ws, data);
                     if (name.empty()) {
                         return Base::Fail(Engine::ScriptFailure::BadLine, "native needs a message name");
                     }
                     _device.EmitAndWait(name, data);
                     if (name == "CLApplicationStateChanged") {
                         const auto message = nlohmann::json::parse(data, nullptr, false);
                         const std::string state = message.is_object() ? message.value("state", "") : "";
                         if (state == "background" || state == "foreground") {
                             _host.SetFocus(state == "foreground");
                         }
                     }
                     return {};
                 }},
                {"clock", AdvanceClock}};
    }
    void Finish() override { _device.Quit(); }

private:
    Engine::Gamehost& _host;
    Platform::DesktopNativeHost& _device;
    bool _started = false;
    bool _inBackground = false;
    Base::Subscription _loaded;
    Base::Subscription _played;
    // The window's minimise and restore are the device's background and
    // foreground.
    Base::Subscription _minimised;
    Base::Subscription _restored;
};

} // namespace

int main(int argc, char** argv) {
    // Outlives everything below: the platform modules live in the bridge's
    // context in it, and go as it ends, after the engine.
    const Corvane::Core::InstalledRuntime runtime;
    std::string deeplink;
    std::optional<int> seed;
    std::string dcDayText;
    std::string clockText;
    std::optional<Core::DateTime> dcDay;
    std::optional<DataManagement::DataFolderLock> dataFolder;
    std::shared_ptr<Platform::DesktopNativeHost> device;
    const auto saveFailures = std::make_shared<Tallyrun::DataSave::SaveFailures>();
    // The modules' saved files are told as the game's own are, named as
    // theirs are: within the persistent folder.
    const auto persistentName = [](std::string_view path) {
        const std::string persistent = Utils::ApplicationUtils::PersistentDirectory() + "/";
        return path.starts_with(persistent) ? std::string(path.substr(persistent.size())) : std::string(path);
    };
    DataManagement::SaveNotices::SetSink(
        {[saveFailures, persistentName](std::string_view path, std::string_view message) {
             saveFailures->WriteFailed(persistentName(path), message);
         },
         [saveFailures, persistentName](std::string_view path) {
             saveFailures->ModuleFileDamaged(persistentName(path));
         }});

    Tools::WindowedProgram program;
    program.Name = "tallyrun";
    program.Summary = "Tallyrun, the number puzzle: in a window, or offscreen with --headless.";
    program.WindowTitle = "Tallyrun";
    program.Notes = Notes;
    program.ScriptCommandsHelp =
        "  native NAME DATA         the device sends the message NAME with DATA\n"
        "  clock +N[smhd]           move the game's clock on by N seconds, minutes,\n"
        "                           hours or days (+8d); it never goes back\n";
    program.DefaultAssets = TALLYRUN_DEFAULT_ASSETS;
    program.DefaultDataFolder = DefaultDataFolder();
    program.AddOptions = [&](Tools::CommandLine& line) {
        line.Add("--deeplink", deeplink, "The link the game is opened with (game://...)");
        line.Add("--seed", seed,
                 "Fixes the random draws of the bonus offers, coin bets and event races, so a scripted run "
                 "repeats");
        line.Add("--dc-day", dcDayText,
                 "Starts that day of the daily challenge, YYYY-MM-DD, once the main menu shows");
        line.Add("--clock", clockText,
                 "Offscreen, starts the game's clock at that UTC time, YYYY-MM-DDTHH:MM; it stands there "
                 "until the script's clock lines move it, so a run repeats whenever it is made");
    };
    program.Prepare = [&](Tools::ProgramRun& run) -> Tools::ProgramStep {
        if (!deeplink.empty() && !Platform::VaneDeeplink::TryParseDeeplink(deeplink)) {
            return Base::Fail(Tools::ProgramFailure::BadInput,
                              "--deeplink: \"" + deeplink +
                                  "\" is not a link (such as game://event?eventid=7)");
        }
        if (!dcDayText.empty()) {
            dcDay = Tallyrun::DailyChallenge::DateTimeExtensions::ParseDay(dcDayText);
            if (!dcDay) {
                return Base::Fail(Tools::ProgramFailure::BadInput,
                                  "--dc-day: \"" + dcDayText + "\" is not a day (such as 2024-03-07)");
            }
        }
        if (!clockText.empty()) {
            const auto start = Tools::ParseUtcMinute(clockText);
            if (!start) {
                return Base::Fail(Tools::ProgramFailure::BadInput,
                                  "--clock: \"" + clockText + "\" is not a time (such as 2024-03-07T09:00)");
            }
            // In a window the player's timers would never come due.
            if (!run.Headless) {
                return Base::Fail(Tools::ProgramFailure::BadInput, "--clock needs --headless");
            }
            Core::CTime::SetUtcNow(
                Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp64(*start));
        }
        // Held to the end of the run: one game per data folder, and nothing
        // is played that could not be saved.
        auto opened =
            DataManagement::OpenDataFolder(run.DataFolder, {"persistent", "persistent/save",
                                                            Utils::ApplicationUtils::_CorvaneData, "native"});
        if (!opened) {
            return Base::Fail(Tools::ProgramFailure::WorkFailed, opened.Error().message);
        }
        dataFolder.emplace(std::move(*opened));
        if (auto ids = CheckIdsFile(run.DataFolder); !ids) {
            return ids;
        }
        if (auto newer =
                Tallyrun::Data::VersionMigrationController::NewerSavesIn(run.DataFolder / "persistent")) {
            return Base::Fail(Tools::ProgramFailure::WorkFailed, *newer);
        }
        Utils::ApplicationUtils::SetPersistentDirectory((run.DataFolder / "persistent").string());
        Platform::DesktopNativeHost::Options options;
        options.Folder = Platform::DesktopNativeHost::DefaultFolder();
        options.LaunchLink = deeplink;
        device = std::make_shared<Platform::DesktopNativeHost>(options);
        Platform::NativeRuntime::Set(device);
        Platform::Analytics::InstallAtAppLoad();
        Platform::CrashReports::InstallAtAppLoad();
        return {};
    };
    program.BuildScene = [&](Engine::Gamehost& host, const Tools::ProgramRun& run)
        -> Base::Result<std::unique_ptr<Tools::ProgramScene>, Tools::ProgramFailure> {
        InstallSound(run.Headless);
        if (!device->Services().NetworkReachable) {
            host.applicationHooks().SetReachability(Utils::NetworkReachability::NotReachable);
        }
        return std::unique_ptr<Tools::ProgramScene>(
            std::make_unique<GameScene>(host, *device, run.Assets, seed, dcDay, saveFailures, run.Headless));
    };
    const int code = Tools::RunWindowedProgram(program, argc, argv, std::cout, std::cerr);
    // The run's last saves are written as the engine goes, inside the call.
    if (const auto failed = saveFailures->First(); failed && code == 0) {
        std::cerr << program.Name << ": " << *failed << " (the game's progress since then is not saved)\n";
        return 1;
    }
    return code;
}
