// Bad input to any tool: exit code 2 and one line on standard error that
// names the program and the file, in words a user reads, never a reader's
// own account of its bytes.
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tools {
namespace {

namespace fs = std::filesystem;

struct BadInput {
    const char* Name;
    const char* Program;
    // The arguments before the file and after it.
    std::vector<std::string> Before;
    std::vector<std::string> After;
    // The file's bytes.
    std::string File;
    // The line after "PROGRAM: FILE".
    std::string Said;
};

const BadInput Cases[] = {
    {"SmartSeedsWithoutSequences",
     TALLYRUN_SMART_SEEDS_TOOL,
     {"sequence"},
     {"out.bytes"},
     "{}",
     ": it has no \"Sequences\" list of seed-text lists"},
    {"SmartSeedsWithNoSequence",
     TALLYRUN_SMART_SEEDS_TOOL,
     {"sequence"},
     {"out.bytes"},
     R"({"Sequences": []})",
     ": \"Sequences\" holds no sequence"},
    {"L10nDumpOfNoLanguageFile",
     TALLYRUN_L10N_TOOL,
     {"dump"},
     {},
     "not a language file",
     " is not a compiled language file (damaged, cut short, or another kind of file)"},
    {"AvatarsShowOfNoAvatarsFile",
     TALLYRUN_AVATARS_TOOL,
     {"show"},
     {},
     std::string("\x01\x63\x00 and more", 12),
     " is no avatars file: its type 99 is none of the kinds that 'tallyrun-avatars --help' lists"},
    {"PlaytestRunOfABadField",
     TALLYRUN_PLAYTEST_TOOL,
     {"run"},
     {},
     "seed,pluses,tries\n00000000323,5,x\n",
     ": Line 2: tries is not an integer: 'x'"},
};

class ToolBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(ToolBadInput, IsExitTwoAndOneLineNamingTheProgramAndTheFile) {
    const BadInput& c = GetParam();
    const Tests::TempDirectory dir;
    const fs::path file = dir.Write("input", c.File);
    std::vector<std::string> args = c.Before;
    args.push_back(file.string());
    for (const auto& after : c.After) {
        args.push_back((dir.Path() / after).string());
    }
    const auto run = Tests::RunProgram(c.Program, args, dir.Path());
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, fs::path(c.Program).filename().string() + ": " + file.string() + c.Said + "\n");
    EXPECT_EQ(run.Out, "");
    // Nothing is written from bad input.
    for (const auto& after : c.After) {
        EXPECT_FALSE(fs::exists(dir.Path() / after)) << after;
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolBadInput, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<BadInput>& named) {
                             return std::string(named.param.Name);
                         });

} // namespace
} // namespace Corvane::Tallyrun::Tools
