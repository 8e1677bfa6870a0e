// The host of the windowed programs, run offscreen in the test's process:
// frames counted from a scene's start, the shared options and their exit
// codes, the program's own script commands, the help every program shares.
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "support/TempFiles.h"
#include "tools/common/host/ProgramHost.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Tallyrun::Tools {
namespace {

// A scene that starts after `StartFrames` frames and counts what the host
// does with it.
struct CountingScene final : ProgramScene {
    // The counters are pointers into the fixture because the host is given ownership of the scene,
    // while the test reads the counts after the run.
    int StartFrames = 0;
    int* Frames = nullptr;
    int* Finished = nullptr;
    Engine::Gamehost* Host = nullptr;

    // With StartFrames at 5 the scene reports itself started once the host's frame count reaches
    // 5; with 0 it has started from the outset.
    bool Started() const override { return Host->frameCount() >= StartFrames; }
    void BeforeHeadlessFrame() override { ++*Frames; }
    std::map<std::string, Engine::HeadlessHarness::ScriptCommand> ScriptCommands() override {
        // `rest` holds what follows the command's name. "hello you" yields a word and succeeds;
        // "hello" alone fails the extraction and returns BadLine, which the exit code table
        // expects to end as code 2 with the line's number.
        return {{"hello", [](std::istream& rest) -> Base::Result<void, Engine::ScriptFailure> {
                     std::string word;
                     if (!(rest >> word)) {
                         return Base::Fail(Engine::ScriptFailure::BadLine, "hello needs a word");
                     }
                     return {};
                 }}};
    }
    void Finish() override { ++*Finished; }
};

// Runs a small windowed program inside the test's process. A test sets StartFrames, PrepareFails
// or BuildFails, calls Run, then reads the exit code, Out, Err and the counters. Frames and
// Finished add up over several runs until a test clears them, while Out and Err are replaced by
// each run.
struct HostFixture : ::testing::Test {
    Tests::TempDirectory Dir;
    int Frames = 0;
    int Finished = 0;
    int StartFrames = 0;
    std::optional<ProgramFailure> PrepareFails;
    std::optional<ProgramFailure> BuildFails;
    std::string Out;
    std::string Err;

    // The callbacks capture the fixture, not copies of its fields, so a failure or StartFrames set
    // after this call still takes effect in the run. The returned program must not outlive the
    // fixture.
    WindowedProgram Program() {
        WindowedProgram program;
        program.Name = "tallyrun-test";
        program.Summary = "A test program.";
        program.Notes = "Example: tallyrun-test --headless\n";
        program.ScriptCommandsHelp = "  hello WORD               says hello\n";
        // The count for a headless run without --frames; the first test relies on this 4.
        program.HeadlessFrames = 4;
        program.DefaultAssets = Dir.Path();
        program.DefaultDataFolder = Dir.Path() / "data";
        program.Prepare = [this](ProgramRun&) -> ProgramStep {
            if (PrepareFails) {
                return Base::Fail(*PrepareFails, "not prepared");
            }
            return {};
        };
        program.BuildScene =
            [this](Engine::Gamehost& host,
                   const ProgramRun&) -> Base::Result<std::unique_ptr<ProgramScene>, ProgramFailure> {
            if (BuildFails) {
                return Base::Fail(*BuildFails, "not built");
            }
            Engine::GameObject::Create("Thing");
            auto scene = std::make_unique<CountingScene>();
            scene->StartFrames = StartFrames;
            scene->Frames = &Frames;
            scene->Finished = &Finished;
            scene->Host = &host;
            // Converted to a pointer to the base here, the type that the declared Result holds.
            return std::unique_ptr<ProgramScene>(std::move(scene));
        };
        return program;
    }

    // Puts the program's name in front as argv[0], as a real command line has it. `argv` points
    // into the strings of `args`, so `args` must not change once the loop has filled it.
    int Run(std::vector<std::string> args, const WindowedProgram& program) {
        args.insert(args.begin(), program.Name);
        std::vector<const char*> argv;
        for (const auto& arg : args) {
            argv.push_back(arg.c_str());
        }
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunWindowedProgram(program, static_cast<int>(argv.size()), argv.data(), out, err);
        Out = out.str();
        Err = err.str();
        return code;
    }
    int Run(const std::vector<std::string>& args) { return Run(args, Program()); }

    std::string Script(const std::string& text, const std::string& name = "run.script") {
        const auto path = Dir.Path() / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the host opens the script. A second call with the same name overwrites the first file.
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(HostFixture, FramesCountFromTheSceneStartAndEveryFrameIsPrepared) {
    StartFrames = 5;
    // The script's "step 2" accounts for two frames and "hello you" for none, so the total is 5 +
    // 3 + 2 = 10.
    ASSERT_EQ(Run({"--headless", "--frames", "3", "--script", Script("step 2\nhello you\n")}), ExitOk) << Err;
    EXPECT_EQ(Frames, 5 + 3 + 2) << "the start-up frames, the frames asked for, the script's";
    EXPECT_EQ(Finished, 1);
    StartFrames = 0;
    // Needed because the counter would otherwise go on from 10 and the second run would show 14.
    Frames = 0;
    ASSERT_EQ(Run({"--headless"}), ExitOk) << Err;
    EXPECT_EQ(Frames, 4) << "the program's own headless count";
}

TEST_F(HostFixture, ExitCodesAndMessages) {
    // An ordinary file from which two bad paths are made: with ".none" added it names nothing, and
    // with "/d" added it asks for a folder below something that is not a folder.
    const std::string file = (Dir.Path() / "a_file").string();
    { std::ofstream(file) << "x"; }
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int ExitCode;
        std::string Says;
        // Runs just before its own row, so a failure set here does not reach the other rows. The
        // default lets a row leave it out.
        std::function<void(HostFixture&)> Arrange = {};
    };
    // Code 2 goes with a command line, script or input that is wrong, code 1 with work that could
    // not be done. The whole table is built before the first run, so each script needs a file name
    // of its own or a later row would overwrite an earlier one's.
    const Case cases[] = {
        {"a script without --headless",
         {"--script", Script("step 1\n", "a.script")},
         2,
         "tallyrun-test: --script needs --headless"},
        {"a script that cannot be read",
         {"--headless", "--script", file + ".none"},
         2,
         "cannot read the script"},
        // A FIFO blocked the open for good.
        {"a FIFO as the script",
         {"--headless", "--script", (Dir.Path() / "fifo").string()},
         2,
         "tallyrun-test: cannot read the script " + (Dir.Path() / "fifo").string() +
             ": it is not a regular file.\n",
         [](HostFixture& f) { ASSERT_EQ(::mkfifo((f.Dir.Path() / "fifo").c_str(), 0600), 0); }},
        {"a folder as the script",
         {"--headless", "--script", Dir.Path().string()},
         2,
         "cannot read the script " + Dir.Path().string() + ": it is not a regular file"},
        {"a bad line, named once",
         {"--headless", "--script", Script("step 1\njump 3\n", "b.script")},
         2,
         "tallyrun-test: " + (Dir.Path() / "b.script").string() + ", line 2: unknown command 'jump'\n"},
        {"the program's command checks its line",
         {"--headless", "--script", Script("hello\n", "c.script")},
         2,
         "line 1: hello needs a word"},
        {"a tree that cannot be written",
         {"--headless", "--script", Script("tree /proc/x/t.json\n", "d.script")},
         1,
         "cannot write /proc/x/t.json"},
        {"a screenshot that cannot be written",
         {"--headless", "--screenshot", "/proc/x/s.png"},
         1,
         "cannot write /proc/x/s.png"},
        {"a negative frame count", {"--headless", "--frames", "-1"}, 2, "--frames: must be 0 or more"},
        {"a screen beyond its bounds",
         {"--headless", "--width", "20"},
         2,
         "--width: must be between 100 and 8192"},
        {"a missing assets folder", {"--headless", "--assets", file + ".none"}, 2, "the assets folder "},
        {"a data folder that cannot be made",
         {"--headless", "--data-dir", file + "/d"},
         1,
         "cannot create the data folder "},
        {"bad input found by the program",
         {"--headless"},
         2,
         "tallyrun-test: not prepared",
         [](HostFixture& f) { f.PrepareFails = ProgramFailure::BadInput; }},
        {"a scene that cannot be built",
         {"--headless"},
         1,
         "tallyrun-test: not built",
         [](HostFixture& f) { f.BuildFails = ProgramFailure::WorkFailed; }},
        {"a start-up that never ends",
         {"--headless"},
         1,
         "start-up did not end within 1200 frames",
         [](HostFixture& f) { f.StartFrames = 1'000'000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Undoes what the previous row arranged; a StartFrames left at 1,000,000 would make the
        // following rows run into the start-up limit of 1200 frames.
        PrepareFails.reset();
        BuildFails.reset();
        StartFrames = 0;
        if (c.Arrange) {
            c.Arrange(*this);
        }
        // Err is filled by the Run in this same line and is read only if the check fails. EXPECT
        // rather than ASSERT lets the remaining rows run.
        EXPECT_EQ(Run(c.Args), c.ExitCode) << Err;
        EXPECT_NE(Err.find(c.Says), std::string::npos) << Err;
    }
}

TEST_F(HostFixture, AFailedScriptStillFinishesTheScene) {
    EXPECT_EQ(Run({"--headless", "--script", Script("jump\n")}), ExitUsage);
    // The scene was already built when the script's unknown command failed, so Finish must still
    // be called, and only once.
    EXPECT_EQ(Finished, 1);
}

// The shared options read the same in every program's help, whatever the
// program adds.
TEST_F(HostFixture, EveryProgramsHelpListsTheSharedOptionsAlike) {
    // Picks the help lines that show a shared option after two spaces and before another space.
    // The note "Example: tallyrun-test --headless" does not count, as it has a single space before
    // the option.
    const auto sharedLines = [](const std::string& help) {
        std::vector<std::string> lines;
        std::istringstream in(help);
        for (std::string line; std::getline(in, line);) {
            for (const char* option :
                 {"--headless", "--frames", "--screenshot", "--script", "--assets", "--data-dir"}) {
                if (line.find(std::string("  ") + option + " ") != std::string::npos) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    };
    ASSERT_EQ(Run({"--help"}), ExitOk);
    // Copied because the next Run replaces Out.
    const std::string plain = Out;
    WindowedProgram other = Program();
    other.Name = "tallyrun-other";
    bool extra = false;
    // The flag is held by reference, so `extra` has to live until the run below is over.
    other.AddOptions = [&extra](CommandLine& line) { line.Flag("--extra", extra, "An option of its own"); };
    ASSERT_EQ(Run({"--help"}, other), ExitOk);
    EXPECT_EQ(sharedLines(Out), sharedLines(plain));
    // Two empty lists would also be equal; six lines, one for each option searched for, show that
    // the comparison had something to compare.
    EXPECT_EQ(sharedLines(Out).size(), 6u) << Out;
    EXPECT_NE(Out.find("--extra"), std::string::npos);
    // Out is still the second program's help. It shows the example with "tallyrun-test" because
    // only Name and AddOptions were changed, and the notes came along unchanged from Program().
    for (const char* part : {"Example: tallyrun-test --headless", "tree FILE", "press OBJECT", "hello WORD",
                             "Exit codes: 0 done"}) {
        EXPECT_NE(Out.find(part), std::string::npos) << part;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tools
