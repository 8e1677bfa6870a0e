// tallyrun-session: plays whole games in the terminal through the real game
// controller, event hub, task runner, scoring and saved records.
//
//   tallyrun-session play SEEDTEXT [--board BASE64] [--show-board] [--data-dir DIR]
//
// Each step prints the coins, hints and hammers held after it. With
// --data-dir, the remote values come from the desktop host's
// "native/remote_config.json" there (a flat JSON object), and the coins and
// the profile are kept for the next run.
//
// Exit codes, as in every tool: 0 done, 1 the game could not be played to
// its end, 2 a wrong command line, seed text or board.

#include "board/format/BoardDataSerializer.h"
#include "board/generators/GeneratorParameters.h"
#include "board/model/BoardExtensions.h"
#include "core/data/DataFolderLock.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/Runtime.h"
#include "economy/api/ICoinsFacade.h"
#include "platform/config_values/ConfigValues.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/platform/IConfigController.h"
#include "session/headless/HeadlessGame.h"
#include "tools/common/ToolCli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;

// The later stages of a game started from a board alone.
constexpr const char* DefaultSeedText = "00000000323";

// A default game ends when no move is left, or at its 100th clear when the
// stage bonus is on. Without the bonus, a field that every stage clears
// with the adds it gives (a one-cell field: add, match) would play on for
// ever, so the terminal game stops there too.
constexpr std::int32_t MostClears = 100;

struct PlayOptions {
    std::string SeedText;
    std::optional<std::string> Board;
    bool ShowBoard = false;
    std::optional<std::string> DataDir;
};

// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        _path = fs::temp_directory_path() / ("tallyrun-session-" + std::to_string(random()));
        fs::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(_path, error);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The desktop host's remote configuration file, read once, looked up with
// the remote configuration's own conversions.
class FileConfig final : public Corvane::Platform::IConfigController {
public:
    explicit FileConfig(nlohmann::json values) : _values(std::move(values)) {}

    bool IsInitialized() const override { return true; }
    Corvane::Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    Corvane::Base::Event<>& ConfigUpdated() override { return _updated; }
    std::optional<std::int32_t> TryGetInt(std::string_view key) override {
        return Convert(key, &Corvane::Platform::ConfigValues::ToInt);
    }
    std::optional<float> TryGetFloat(std::string_view key) override {
        return Convert(key, &Corvane::Platform::ConfigValues::ToFloat);
    }
    std::optional<Corvane::Platform::ConfigText> TryGetText(std::string_view key) override {
        return Convert(key, &Corvane::Platform::ConfigValues::ToText);
    }
    std::optional<nlohmann::json> TryGetObject(std::string_view key) override {
        return Convert(key, &Corvane::Platform::ConfigValues::ToRecord);
    }
    std::optional<nlohmann::json> TryGetMergedValue(std::string_view key,
                                                    const nlohmann::json& defaultValue) override {
        auto value = TryGetObject(key);
        if (!value || !value->is_object()) {
            return std::nullopt;
        }
        nlohmann::json merged = defaultValue;
        Corvane::Platform::ConfigValues::Merge(merged, *value);
        return merged;
    }
    bool IsConfigLoaded() override { return true; }
    std::optional<std::string> GetParamDictionaryJson() override { return _values.dump(); }

private:
    template <typename T>
    std::optional<T>
    Convert(std::string_view key,
            Corvane::Platform::ConfigValues::Conversion<T> (*convert)(const nlohmann::json&)) const {
        const auto it = _values.find(std::string(key));
        if (it == _values.end()) {
            return std::nullopt;
        }
        auto converted = convert(*it);
        return converted ? std::optional<T>(std::move(*converted)) : std::nullopt;
    }

    nlohmann::json _values;
    Corvane::Core::CInitializedEvent _initialized;
    Corvane::Base::Event<> _updated;
};

// The configuration of "native/remote_config.json" in `folder`; null when
// there is none. A file that is not a JSON object is refused.
std::shared_ptr<Corvane::Platform::IConfigController> ReadRemoteConfig(const fs::path& folder) {
    const fs::path path = folder / "native" / "remote_config.json";
    namespace RegularFile = Corvane::DataManagement::RegularFile;
    const auto text =
        RegularFile::TryReadText(path, RegularFile::Limits::NativeJson, RegularFile::Links::Follow);
    if (!text) {
        if (text.Error().reason == RegularFile::ReadFailure::Missing) {
            return nullptr;
        }
        throw std::runtime_error(text.Error().message);
    }
    nlohmann::json values = Corvane::Json::ParseLimited(*text);
    if (!values.is_object()) {
        throw std::runtime_error(path.string() + " is not a JSON object");
    }
    return std::make_shared<FileConfig>(std::move(values));
}

std::string PosText(CellPos pos) {
    return std::to_string(pos.Row) + "," + std::to_string(pos.Col);
}

void PrintBoard(std::ostream& out, const BoardModel& board) {
    const std::string text = BoardExtensions::Print(board);
    out << text;
    if (!text.empty() && text.back() != '\n') {
        out << '\n';
    }
}

int Play(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.SeedText.empty() && !Generators::GeneratorParameters::IsSeedValid(options.SeedText)) {
        err << "tallyrun-session: not a seed text: \"" << options.SeedText
            << "\" (at least 9 characters of 0-9 and A-F)\n";
        return Tools::ExitUsage;
    }
    if (options.SeedText.empty() && !options.Board) {
        err << "tallyrun-session: give a seed text or --board\n";
        return Tools::ExitUsage;
    }
    if (options.Board) {
        try {
            if (!BoardDataSerializer::Deserialize(*options.Board).Data) {
                throw std::runtime_error("empty");
            }
        } catch (const std::exception&) {
            err << "tallyrun-session: not a board in the board format (Base64)\n";
            return Tools::ExitUsage;
        }
    }

    std::optional<ScratchFolder> scratch;
    std::optional<Corvane::DataManagement::DataFolderLock> dataFolder;
    fs::path folder;
    if (options.DataDir) {
        folder = *options.DataDir;
        // Checked and locked before playing: a game that cannot be saved is
        // not played, nor one on the folder of a running game.
        auto opened = Corvane::DataManagement::OpenDataFolder(folder, {"save"});
        if (!opened) {
            err << "tallyrun-session: " << opened.Error().message << "\n";
            return Tools::ExitFailed;
        }
        dataFolder.emplace(std::move(*opened));
    } else {
        scratch.emplace();
        folder = scratch->Path();
    }

    Headless::HeadlessGame game(folder, ReadRemoteConfig(folder));
    const auto& user = *game.Services().UserProfileManager;
    const auto& coins = *game.Services().CoinsFacade;
    const auto wallet = [&] {
        return " coins " + std::to_string(coins.GetActualCount()) + " hints " + std::to_string(user.Hints()) +
               " hammers " + std::to_string(user.Hammers());
    };
    std::optional<bool> won;
    std::int32_t points = 0;
    auto onMatch =
        game.Events()->SubscribeMatch([&](Corvane::Core::Tasks::CancellationToken, MatchEventData data) {
            points = data.ScoreInfo.Total();
            return Corvane::Core::Tasks::Task<>();
        });
    auto onFinished = game.Events()->SubscribeGameFinished(
        [&](Corvane::Core::Tasks::CancellationToken, GameFinishedData data) {
            won = data.IsWin;
            return Corvane::Core::Tasks::Task<>();
        });

    game.StartDefaultGame(options.SeedText.empty() ? DefaultSeedText : options.SeedText, options.Board);
    auto& controller = game.Controller();
    const auto& profile = *game.Services().GameProfileManager;
    if (options.ShowBoard) {
        PrintBoard(out, *controller.Data()->GetBoardModel());
    }
    int step = 0;
    while (!controller.IsGameOver()) {
        if (profile.Data().Clears >= MostClears) {
            err << "tallyrun-session: the game did not end in " << MostClears
                << " stages: without the stage bonus a default game ends only when no move is left, "
                   "and every stage was cleared\n";
            game.FlushSaves();
            return Tools::ExitFailed;
        }
        const auto board = controller.Data()->GetBoardModel();
        const auto pair = board->Matches().TryFindFirstPair(false);
        const std::size_t cellsBefore = board->Cells().size();
        if (!game.PlayOneStep()) {
            break;
        }
        if (!game.RunUntilIdle()) {
            err << "tallyrun-session: a step did not end\n";
            return Tools::ExitFailed;
        }
        ++step;
        const auto& data = profile.Data();
        if (pair) {
            out << step << " match " << PosText(pair->PosA) << " " << PosText(pair->PosB) << " +" << points
                << " score " << data.UserScore << " stage " << data.Clears + 1 << " adds " << data.AddsLeft()
                << wallet() << "\n";
        } else {
            out << step << " add +" << board->Cells().size() - cellsBefore << " adds " << data.AddsLeft()
                << wallet() << "\n";
        }
        if (options.ShowBoard) {
            PrintBoard(out, *controller.Data()->GetBoardModel());
        }
    }
    if (!game.RunUntilIdle() || !won) {
        err << "tallyrun-session: the game did not end\n";
        return Tools::ExitFailed;
    }
    out << (*won ? "won" : "lost") << " score " << profile.Data().UserScore << wallet() << "\n";
    game.FlushSaves();
    return Tools::ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    const Corvane::Core::InstalledRuntime runtime;
    namespace Tools = Corvane::Tallyrun::Tools;
    Tools::CommandLine line("Play whole games of Tallyrun in the terminal.", "tallyrun-session");
    line.RequireSubcommands(1, 1);
    line.SetFooter(
        "Exit codes: 0 done, 1 the game could not be played to its end or saved, 2 usage or bad input.");
    PlayOptions options;
    auto& play = line.Subcommand(
        "play", "Play a default game to its end: always the first pair, add when no pair is left");
    play.SetFooter(
        "A seed text is 8 hex digits of the seed, a pairs digit (0-9, A-F) and optionally 2 hex digits\n"
        "of the cell count, in upper case (00000000323: seed 0, 3 pairs, 35 cells).\n"
        "The game ends when no move is left (at its 100th clear with the stage bonus on); a game still\n"
        "going after 100 stages is stopped (exit code 1).\n"
        "Example:\n  tallyrun-session play 00000000323\n  tallyrun-session play 00000000323 --show-board");
    play.Add("SEEDTEXT", options.SeedText, "The seed text of the first field (and the later ones)");
    play.Add("--board", options.Board, "Start from this board (Base64, the board format) instead");
    play.Flag("--show-board", options.ShowBoard, "Print the board after each step");
    play.Add("--data-dir", options.DataDir,
             "Save the game in this folder and take the remote values from its native/remote_config.json "
             "(default: a temporary folder, removed at the end)");
    if (const auto exit = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    try {
        return Play(options, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "tallyrun-session: " << error.what() << "\n";
        return Corvane::Tallyrun::Tools::ExitFailed;
    }
}
