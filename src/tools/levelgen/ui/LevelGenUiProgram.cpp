#include "tools/levelgen/ui/LevelGenUiProgram.h"

#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/Window.h"
#include "tools/common/ToolCli.h"
#include "tools/levelgen/ui/BoardCellStyle.h"
#include "tools/levelgen/ui/GeneratorTool.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <ostream>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

namespace {
constexpr const char* Name = "tallyrun-levelgen-ui";
}

int RunLevelGenUiProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                         const std::string& defaultAssets, GeneratorTestsRunner::BotRunner botRunner) {
    CLI::App app{"The level generator tool in a window: paint a level's shape on the grid, generate its\n"
                 "digits, watch the play tests and the log, save.\n"
                 "Example:\n"
                 "  tallyrun-levelgen-ui --dir levels\n"
                 "  tallyrun-levelgen-ui --dir levels --headless --script paint.script --screenshot out.png",
                 Name};
    app.footer(Engine::HeadlessHarness::ScriptHelp());
    std::string dir;
    std::string assets = defaultAssets;
    bool headless = false;
    std::string script;
    std::string screenshot;
    int frames = 0;
    int width = 1280;
    int height = 720;
    app.add_option("--dir", dir, "The level folder to open (made when missing)");
    app.add_option("--assets", assets, "The shipped assets folder (the board style)")->check(CLI::ExistingDirectory);
    app.add_flag("--headless", headless, "Draw offscreen; no display is needed");
    app.add_option("--script", script, "Input script to run (needs --headless; the syntax is below)");
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--frames", frames, "Frames to run (0: until the window closes; 2 headless)")->check(Between(0, 1000000));
    app.add_option("--width", width, "Window width in pixels")->check(Between(800, 8192));
    app.add_option("--height", height, "Window height in pixels")->check(Between(600, 8192));
    if (const auto exit = ParseCommandLine(app, argc, argv, out, err)) {
        return *exit;
    }
    if (!script.empty() && !headless) {
        err << Name << ": --script needs --headless\n";
        return ExitUsage;
    }
    std::ifstream scriptFile;
    if (!script.empty()) {
        scriptFile.open(script);
        if (!scriptFile) {
            err << Name << ": cannot read the script " << script << "\n";
            return ExitUsage;
        }
    }

    try {
        const auto profile = Engine::DeviceProfile::ForWindow(width, height, 96);
        const auto start = [&](Engine::Gamehost& host) {
            host.SetClearColor(0.93f, 0.94f, 0.95f);
            GeneratorTool::Options options;
            options.BotRunner = botRunner;
            options.Layout.CellStyle = LoadBoardCellStyle(assets);
            auto tool = std::make_unique<GeneratorTool>(std::move(options));
            if (!dir.empty()) {
                tool->SelectFolder(dir);
            }
            return tool;
        };
        if (headless) {
            Engine::HeadlessHarness harness(profile);
            auto tool = start(harness.host());
            harness.Step(frames > 0 ? frames : 2);
            if (scriptFile.is_open()) {
                if (auto ran = harness.RunScript(scriptFile); !ran) {
                    err << Name << ": " << script << ": " << ran.Error().message << "\n";
                    return ran.Error().reason == Engine::ScriptFailure::CannotWrite ? ExitFailed : ExitUsage;
                }
            }
            if (!screenshot.empty()) {
                if (auto saved = harness.Screenshot(screenshot); !saved) {
                    err << Name << ": cannot write " << screenshot << ": " << saved.Error().message << "\n";
                    return ExitFailed;
                }
            }
            return ExitOk;
        }
        Engine::Gamehost host(profile);
        auto window = Engine::Window::Open("Tallyrun level generator", width, height);
        window->Attach(host);
        auto tool = start(host);
        window->RunLoop(host, frames);
        if (!screenshot.empty()) {
            if (auto saved = host.renderTarget()->SavePng(screenshot); !saved) {
                err << Name << ": cannot write " << screenshot << ": " << saved.Error().message << "\n";
                return ExitFailed;
            }
        }
        return ExitOk;
    } catch (const std::exception& e) {
        err << Name << ": " << e.what() << "\n";
        return ExitFailed;
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
