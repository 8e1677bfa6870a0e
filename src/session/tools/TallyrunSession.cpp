// tallyrun-session: plays whole games in the terminal through the real game
// controller, event hub, task runner, scoring and saved records.
//
//   tallyrun-session play SEEDTEXT [--board BASE64] [--show-board] [--data-dir DIR]
//
// Exit codes, as in every tool: 0 done, 1 the game could not be played to
// its end, 2 a wrong command line, seed text or board.

#include "board/format/BoardDataSerializer.h"
#include "board/generators/GeneratorParameters.h"
#include "board/model/BoardExtensions.h"
#include "session/headless/HeadlessGame.h"
#include "tools/common/ToolCli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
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
    fs::path folder;
    if (options.DataDir) {
        folder = *options.DataDir;
    } else {
        scratch.emplace();
        folder = scratch->Path();
    }

    Headless::HeadlessGame game(folder);
    std::optional<bool> won;
    std::int32_t points = 0;
    auto onMatch = game.Events()->SubscribeMatch([&](Corvane::Core::Tasks::CancellationToken, MatchEventData data) {
        points = data.ScoreInfo.Total();
        return Corvane::Core::Tasks::Task<>();
    });
    auto onFinished =
        game.Events()->SubscribeGameFinished([&](Corvane::Core::Tasks::CancellationToken, GameFinishedData data) {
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
                << "\n";
        } else {
            out << step << " add +" << board->Cells().size() - cellsBefore << " adds " << data.AddsLeft() << "\n";
        }
        if (options.ShowBoard) {
            PrintBoard(out, *controller.Data()->GetBoardModel());
        }
    }
    if (!game.RunUntilIdle() || !won) {
        err << "tallyrun-session: the game did not end\n";
        return Tools::ExitFailed;
    }
    out << (*won ? "won" : "lost") << " score " << profile.Data().UserScore << "\n";
    game.FlushSaves();
    return Tools::ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Play whole games of Tallyrun in the terminal.");
    app.require_subcommand(1);
    PlayOptions options;
    auto* play = app.add_subcommand(
        "play", "Play a default game to its end: always the first pair, add when no pair is left");
    play->footer("Example:\n  tallyrun-session play 00000000323\n  tallyrun-session play 00000000323 --show-board");
    play->add_option("SEEDTEXT", options.SeedText, "The seed text of the first field (and the later ones)");
    play->add_option("--board", options.Board, "Start from this board (Base64, the board format) instead");
    play->add_flag("--show-board", options.ShowBoard, "Print the board after each step");
    play->add_option("--data-dir", options.DataDir,
                     "Save the game in this folder (default: a temporary folder, removed at the end)");
    if (const auto exit = Corvane::Tallyrun::Tools::ParseCommandLine(app, argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    try {
        return Play(options, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "tallyrun-session: " << error.what() << "\n";
        return Corvane::Tallyrun::Tools::ExitFailed;
    }
}
