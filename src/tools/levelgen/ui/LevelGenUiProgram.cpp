/*
 * Describes the level generator as a windowed program and hands that description to the shared
 * host, which parses the command line and runs it. Two callbacks tie the description to the tool:
 * one binds the folder option to a local string, the other builds the tool and reads that string.
 * The folder option must therefore be parsed before the scene is built.
 */
#include "tools/levelgen/ui/LevelGenUiProgram.h"

#include "engine/Gamehost.h"
#include "tools/common/host/ProgramHost.h"
#include "tools/levelgen/ui/BoardCellStyle.h"
#include "tools/levelgen/ui/GeneratorTool.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

namespace {

// Owns the tool, so the tool lives exactly as long as the scene that the host holds.
struct ToolScene final : ProgramScene {
    std::unique_ptr<GeneratorTool> Tool;
};

} // namespace

int RunLevelGenUiProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                         const std::string& defaultAssets, GeneratorTestsRunner::BotRunner botRunner) {
    // Both callbacks refer to this local, which stays valid because the program runs to its end
    // before this function returns.
    std::string dir;
    WindowedProgram program;
    program.Name = "tallyrun-levelgen-ui";
    program.Summary =
        "The level generator tool in a window: paint a level's shape on the grid, generate its\n"
        "digits, watch the play tests and the log, save.";
    program.WindowTitle = "Tallyrun level generator";
    program.Notes =
        "Examples:\n"
        "  tallyrun-levelgen-ui --dir levels\n"
        "  tallyrun-levelgen-ui --dir levels --headless --script paint.script --screenshot out.png\n";
    program.Size = {1280, 720};
    program.MinimumSize = {800, 600};
    program.Dpi = 96;
    program.HeadlessFrames = 2;
    program.ClearColor = {0.93f, 0.94f, 0.95f};
    program.DefaultAssets = defaultAssets;
    program.AddOptions = [&dir](CommandLine& line) {
        line.Add("--dir", dir, "The level folder to open (made when missing)");
    };
    program.BuildScene =
        [&](Engine::Gamehost&,
            const ProgramRun& run) -> Base::Result<std::unique_ptr<ProgramScene>, ProgramFailure> {
        GeneratorTool::Options options;
        options.BotRunner = botRunner;
        options.Layout.CellStyle = LoadBoardCellStyle(run.Assets);
        auto scene = std::make_unique<ToolScene>();
        scene->Tool = std::make_unique<GeneratorTool>(std::move(options));
        // Without a folder option the tool starts with no folder chosen.
        if (!dir.empty()) {
            scene->Tool->SelectFolder(dir);
        }
        return std::unique_ptr<ProgramScene>(std::move(scene));
    };
    return RunWindowedProgram(program, argc, argv, out, err);
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
