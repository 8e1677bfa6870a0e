#pragma once

#include "base/Result.h"
#include "engine/HeadlessHarness.h"
#include "tools/common/ToolCli.h"

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Gamehost;
}

// One host for the programs that show a screen: each gives its options and
// a scene builder; the host owns the command line's shared options, the run
// in a window or offscreen, the script, the screenshot and the exit codes.
namespace Corvane::Tallyrun::Tools {

struct ScreenSize {
    int Width = 375;
    int Height = 667;
};

// Why a program could not go on: its input was wrong (exit 2) or its work
// failed (exit 1). The message is shown after the program's name.
enum class ProgramFailure { BadInput, WorkFailed };
using ProgramStep = Base::Result<void, ProgramFailure>;

// What the host made of the shared options.
struct ProgramRun {
    bool Headless = false;
    ScreenSize Size;
    // Where the program offers --assets: a folder that exists.
    std::filesystem::path Assets;
    // Where it offers --data-dir: made, and writable.
    std::filesystem::path DataFolder;
    std::ostream& Out;
    std::ostream& Err;
};

// What a program shows, from its scene builder to the end of the frames; the
// host drops it while the engine still runs.
class ProgramScene {
public:
    virtual ~ProgramScene() = default;
    // Frames count towards --frames from the first one that begins with this
    // true: a program whose start-up takes frames counts from its end.
    virtual bool Started() const { return true; }
    // Before every offscreen frame: messages queued by other threads handed
    // over here keep a scripted run repeatable.
    virtual void BeforeHeadlessFrame() {}
    // The program's own script commands (see HeadlessHarness::RunScript).
    virtual std::map<std::string, Engine::HeadlessHarness::ScriptCommand> ScriptCommands() { return {}; }
    // After the last frame (also after a script that failed), before the
    // screenshot is saved.
    virtual void Finish() {}
};

using SceneBuilder = std::function<Base::Result<std::unique_ptr<ProgramScene>, ProgramFailure>(
    Engine::Gamehost&, const ProgramRun&)>;

struct WindowedProgram {
    // "tallyrun-enginedemo": it starts every message and the help.
    std::string Name;
    // The help's first lines.
    std::string Summary;
    std::string WindowTitle;
    // The help after the options: what the program shows, examples. The
    // script's syntax and the exit codes follow.
    std::string Notes;
    // The program's own script commands for the help, laid out as the
    // harness's ("  native NAME DATA         ...\n").
    std::string ScriptCommandsHelp;
    ScreenSize Size;
    ScreenSize MinimumSize{100, 100};
    float Dpi = 160;
    // Frames run offscreen when --frames is not given, and their length.
    int HeadlessFrames = 60;
    float HeadlessFrameSeconds = 1.0f / 60.0f;
    std::array<float, 3> ClearColor{0, 0, 0};
    // Offers --assets; without it the folder assets/ beside the program
    // when there is one, else this one.
    std::optional<std::filesystem::path> DefaultAssets;
    // Offers --data-dir with this default.
    std::optional<std::filesystem::path> DefaultDataFolder;

    // The program's own options; may be empty.
    std::function<void(CommandLine&)> AddOptions;
    // After the parse, before the engine starts: checks the program's
    // options, may change the screen size, and sets up what must outlive
    // the engine. May be empty.
    std::function<ProgramStep(ProgramRun&)> Prepare;
    // Builds what the program shows on the current host.
    SceneBuilder BuildScene;
};

// Runs the program: parses its command line (the shared options --headless,
// --frames, --screenshot, --script, --width, --height, and --assets and
// --data-dir where offered, then the program's own), opens its window or
// draws offscreen, runs the script and saves the screenshot. Answers the
// exit code: 0 done, 1 the work failed (a file or folder that cannot be
// written, a start-up that does not end, no display), 2 usage or bad
// input (an option, a script that cannot be read or run).
int RunWindowedProgram(const WindowedProgram& program, int argc, const char* const* argv, std::ostream& out,
                       std::ostream& err);

} // namespace Corvane::Tallyrun::Tools
