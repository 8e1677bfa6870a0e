/*
 * Runs a program that shows a screen, from its command line to its exit code. RunWindowedProgram
 * parses the options, settles the assets and data folders, reads the script into memory and calls
 * the program's Prepare; then RunHeadless or RunInWindow builds the scene, runs its frames and
 * saves the screenshot. In both, the scene is finished before the screenshot and destroyed while
 * the engine's host still exists. Failures are printed by Report after the program's name and
 * travel back as exit codes, and standard exceptions from Prepare onwards end the same way.
 */
#include "tools/common/host/ProgramHost.h"

#include "core/data/RegularFile.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "engine/RenderTarget.h"
#include "engine/Window.h"
#include "tools/common/ToolFiles.h"
#include "tools/common/WritableFolder.h"

#include <exception>
#include <fstream>
#include <ostream>
#include <sstream>

namespace Corvane::Tallyrun::Tools {
namespace {

namespace fs = std::filesystem;

// A start-up takes a few frames; one that has not ended after this many
// offscreen frames has failed.
constexpr int StartupFrameLimit = 1200;

// The upper bound for both --width and --height; the lower one is the program's MinimumSize.
constexpr int MaximumSide = 8192;

constexpr const char* ExitCodesHelp = R"(
Exit codes: 0 done, 1 the work failed (a file or folder could not be
written, no display), 2 usage or bad input (an unknown option, a script that
cannot be read or run).)";

// The shared options as given.
struct SharedOptions {
    bool Headless = false;
    // 0 stands for "not given": offscreen the program's HeadlessFrames takes its place, while in a
    // window the 0 itself goes to the run loop.
    int Frames = 0;
    // Empty means no screenshot; Script, Assets and DataFolder use the empty string for "not
    // given" in the same way.
    std::string Screenshot;
    std::string Script;
    ScreenSize Size;
    std::string Assets;
    std::string DataFolder;
};

// Ties each option to a field of `options`, which the later parse fills, so `options` has to
// outlive the use of `line`. --assets and --data-dir exist only for a program that sets the
// matching default, so for other programs they are unknown options.
void AddSharedOptions(CommandLine& line, const WindowedProgram& program, SharedOptions& options) {
    line.Flag("--headless", options.Headless, "Draw offscreen; no display is needed");
    line.Add("--frames", options.Frames,
             "Frames to run once the program has started (0: until the window closes; " +
                 std::to_string(program.HeadlessFrames) + " headless)")
        .With(AtLeast(0))
        .ValueName("N");
    line.Add("--screenshot", options.Screenshot, "Save the last frame as a PNG file").ValueName("FILE");
    line.Add("--script", options.Script, "Input script to run (needs --headless; the syntax is below)")
        .ValueName("FILE");
    line.Add("--width", options.Size.Width, "Screen width in pixels")
        .With(Between(program.MinimumSize.Width, MaximumSide))
        .ShowDefault();
    line.Add("--height", options.Size.Height, "Screen height in pixels")
        .With(Between(program.MinimumSize.Height, MaximumSide))
        .ShowDefault();
    if (program.DefaultAssets) {
        line.Add("--assets", options.Assets,
                 "The shipped files (default: assets/ beside the program, else the build's)")
            .ValueName("FOLDER");
    }
    if (program.DefaultDataFolder) {
        line.Add("--data-dir", options.DataFolder,
                 "The data folder (default: " + program.DefaultDataFolder->string() + ")")
            .ValueName("FOLDER");
    }
}

int Report(std::ostream& err, const WindowedProgram& program, int code, const std::string& message) {
    err << program.Name << ": " << message << '\n';
    return code;
}

// Keeps the two kinds of failure apart for a calling shell script: wrong input ends as a usage
// error, everything else as failed work.
int ExitCodeOf(ProgramFailure failure) {
    return failure == ProgramFailure::BadInput ? ExitUsage : ExitFailed;
}

// The assets given, else the folder beside the program, else the default.
std::filesystem::path ChooseAssets(const WindowedProgram& program, const std::string& given,
                                   const char* argv0) {
    // A folder the user names is taken unchecked, with no fall-back to the others; the caller
    // tests that the chosen one exists.
    if (!given.empty()) {
        return given;
    }
    // A program started by its bare name has no folder of its own to look in.
    const std::filesystem::path folder = std::filesystem::path(argv0).parent_path();
    std::error_code error;
    // Started as bin/demo, the program looks for bin/assets. The call with an error code makes an
    // unreadable folder count as absent instead of throwing.
    if (!folder.empty() && std::filesystem::is_directory(folder / "assets", error)) {
        return folder / "assets";
    }
    // The caller comes here only when DefaultAssets is set, which this dereference relies on.
    return *program.DefaultAssets;
}

// Answers the exit code of the whole run, as saving is its last step: ExitOk also when no
// screenshot was asked for.
int SaveScreenshot(const WindowedProgram& program, const Engine::RenderTarget* target,
                   const std::string& path, std::ostream& err) {
    if (path.empty()) {
        return ExitOk;
    }
    if (target == nullptr) {
        return Report(err, program, ExitFailed, "cannot write " + path + ": nothing was drawn");
    }
    if (auto saved = target->SavePng(path); !saved) {
        return Report(err, program, ExitFailed, "cannot write " + path + ": " + saved.Error().message);
    }
    return ExitOk;
}

int RunHeadless(const WindowedProgram& program, const SharedOptions& options, const ProgramRun& run,
                std::istream* script, std::ostream& err) {
    Engine::HeadlessHarness harness(
        Engine::DeviceProfile::ForWindow(run.Size.Width, run.Size.Height, program.Dpi));
    harness.host().SetClearColor(program.ClearColor[0], program.ClearColor[1], program.ClearColor[2]);
    // A builder that fails leaves no scene, so this returns directly and not through `finish`,
    // which would call into one.
    auto built = program.BuildScene(harness.host(), run);
    if (!built) {
        return Report(err, program, ExitCodeOf(built.Error().reason), built.Error().message);
    }
    std::unique_ptr<ProgramScene> scene = std::move(built).Value();
    harness.SetBeforeEachFrame([&scene] { scene->BeforeHeadlessFrame(); });
    // Every way out after the scene is built goes through here. The scene finishes first, since
    // that may still change what the screenshot shows; a run that has already failed keeps its
    // code and saves no picture.
    const auto finish = [&](int code) {
        scene->Finish();
        if (code == ExitOk) {
            code = SaveScreenshot(program, &harness.target(), options.Screenshot, err);
        }
        // The hook holds a reference to `scene`, so it is taken out before the scene is destroyed;
        // a frame stepped in between would otherwise call through an empty pointer.
        harness.SetBeforeEachFrame({});
        scene.reset();
        return code;
    };
    // Start-up frames are stepped one at a time, so that Started is asked again after each, and
    // they are not counted towards --frames. When `waited` reaches 1200, that many frames have run
    // and the program is given up. A quit request ends the wait as well.
    for (int waited = 0; !scene->Started() && !harness.host().QuitRequested(); ++waited) {
        if (waited == StartupFrameLimit) {
            return finish(
                Report(err, program, ExitFailed,
                       "start-up did not end within " + std::to_string(StartupFrameLimit) + " frames"));
        }
        harness.Step(1, program.HeadlessFrameSeconds);
    }
    // These frames run before the script, so a script meets a program that has started and
    // settled, and the screenshot shows the state the script leaves behind.
    harness.Step(options.Frames > 0 ? options.Frames : program.HeadlessFrames, program.HeadlessFrameSeconds);
    if (script != nullptr) {
        if (auto ran = harness.RunScript(*script, scene->ScriptCommands()); !ran) {
            // A script that could not write a file is failed work (1); any other script failure is
            // the user's input (2).
            const bool unwritten = ran.Error().reason == Engine::ScriptFailure::CannotWrite;
            return finish(Report(err, program, unwritten ? ExitFailed : ExitUsage,
                                 options.Script + ", " + ran.Error().message));
        }
    }
    return finish(ExitOk);
}

int RunInWindow(const WindowedProgram& program, const SharedOptions& options, const ProgramRun& run,
                std::ostream& err) {
    Engine::Gamehost host(Engine::DeviceProfile::ForWindow(run.Size.Width, run.Size.Height, program.Dpi));
    host.SetClearColor(program.ClearColor[0], program.ClearColor[1], program.ClearColor[2]);
    auto window = Engine::Window::Open(program.WindowTitle, run.Size.Width, run.Size.Height);
    window->Attach(host);
    auto built = program.BuildScene(host, run);
    if (!built) {
        return Report(err, program, ExitCodeOf(built.Error().reason), built.Error().message);
    }
    std::unique_ptr<ProgramScene> scene = std::move(built).Value();
    // The loop is handed Started as a callback, since here it steps the frames itself and has to
    // know when counting may begin.
    window->RunLoop(host, options.Frames, [&scene] { return scene->Started(); });
    scene->Finish();
    const int code = SaveScreenshot(program, host.renderTarget(), options.Screenshot, err);
    // Dropped by hand so that the scene is gone while `window` and `host` are both still alive.
    scene.reset();
    return code;
}

} // namespace

int RunWindowedProgram(const WindowedProgram& program, int argc, const char* const* argv, std::ostream& out,
                       std::ostream& err) {
    CommandLine line(program.Summary, program.Name);
    SharedOptions options;
    // The program's own size goes in before the parse, so it stays in force for a --width or
    // --height that is not given.
    options.Size = program.Size;
    AddSharedOptions(line, program, options);
    if (program.AddOptions) {
        program.AddOptions(line);
    }
    line.SetFooter(program.Notes + "\n" + Engine::HeadlessHarness::ScriptHelp(program.ScriptCommandsHelp) +
                   ExitCodesHelp);
    // A value here means the command line has already settled the run, and it is the exit code to
    // return; an empty one means go on.
    if (const auto ended = ParseCommandLine(line, argc, argv, out, err)) {
        return *ended;
    }
    if (!options.Script.empty() && !options.Headless) {
        return Report(err, program, ExitUsage,
                      "--script needs --headless: a script drives the offscreen program, not the window");
    }
    ProgramRun run{options.Headless, options.Size, {}, {}, out, err};
    if (program.DefaultAssets) {
        run.Assets = ChooseAssets(program, options.Assets, argc > 0 ? argv[0] : "");
        std::error_code error;
        if (!std::filesystem::is_directory(run.Assets, error)) {
            return Report(err, program, ExitUsage,
                          "the assets folder " + run.Assets.string() + " does not exist");
        }
    }
    if (program.DefaultDataFolder) {
        run.DataFolder =
            options.DataFolder.empty() ? *program.DefaultDataFolder : fs::path(options.DataFolder);
        // Tested before the engine starts, so a folder that cannot be written ends the program
        // before any work is done in it.
        if (auto made = PrepareWritableFolder(run.DataFolder); !made) {
            const bool unmade = made.Error().reason == FolderFailure::CannotCreate;
            return Report(
                err, program, ExitFailed,
                std::string(unmade ? "cannot create the data folder " : "cannot write in the data folder ") +
                    run.DataFolder.string() + ": " + made.Error().message);
        }
    }
    // Read whole through the tools' bounded reader: a FIFO named as the
    // script would block the open for good.
    std::istringstream script;
    if (!options.Script.empty()) {
        auto text = ReadSourceText(options.Script, DataManagement::RegularFile::Limits::ToolSource);
        if (!text) {
            // ReadSourceText's message starts with exactly these words, and cutting them off by
            // length leaves the reason: "cannot read a.txt: it is not a regular file" becomes
            // "cannot read the script a.txt: it is not a regular file". A change to that wording
            // has to be made here too.
            const std::string said = "cannot read " + options.Script + ": ";
            return Report(err, program, ExitUsage,
                          "cannot read the script " + options.Script + ": " +
                              text.Error().message.substr(said.size()));
        }
        script.str(std::move(*text));
    }
    try {
        // Prepare gets `run` by reference and may change the size, so it has to come before the
        // branch below, where the device profile and the window are made from run.Size.
        if (program.Prepare) {
            if (auto prepared = program.Prepare(run); !prepared) {
                return Report(err, program, ExitCodeOf(prepared.Error().reason), prepared.Error().message);
            }
        }
        return options.Headless
                   ? RunHeadless(program, options, run, !options.Script.empty() ? &script : nullptr, err)
                   : RunInWindow(program, options, run, err);
    } catch (const std::exception& e) {
        return Report(err, program, ExitFailed, e.what());
    }
}

} // namespace Corvane::Tallyrun::Tools
