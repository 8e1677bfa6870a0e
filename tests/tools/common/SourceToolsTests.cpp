// The tools that turn a readable source into a shipped record: a source that
// is no regular file (a link to /dev/zero, a FIFO, a folder) or is far too
// large is bad input at once; a missing output folder is made, but never
// over a file standing where a folder should be.
#include "support/Program.h"
#include "support/TempFiles.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Tallyrun::Tools {
namespace {

namespace fs = std::filesystem;

struct Tool {
    const char* Name;
    const char* Program;
    // The arguments before SOURCE and OUT.
    std::vector<std::string> Command;
    // A source the tool accepts.
    const char* GoodSource;
};

const Tool SourceTools[] = {
    {"BonusBalance", TALLYRUN_BONUS_BALANCE_TOOL, {}, R"({"Data": []})"},
    {"SmartSeeds", TALLYRUN_SMART_SEEDS_TOOL, {"sequence"}, R"({"Sequences": [["0000000A323"]]})"},
    {"L10n", TALLYRUN_L10N_TOOL, {"compile"}, R"({"LocalizationList":[{"Key":"a","Value":"b"}]})"},
};

class SourceTool : public testing::TestWithParam<Tool> {
protected:
    Tests::ProgramOutcome Run(const fs::path& source, const fs::path& output) const {
        std::vector<std::string> args = GetParam().Command;
        args.push_back(source.string());
        args.push_back(output.string());
        return Tests::RunProgram(GetParam().Program, args);
    }
};

TEST_P(SourceTool, RefusesSourcesThatAreNoRegularFileOrTooLarge) {
    const Tests::TempDirectory dir;
    const fs::path zero = dir.Path() / "zero.json";
    fs::create_symlink("/dev/zero", zero);
    const fs::path fifo = dir.Path() / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir.Path() / "folder.json";
    fs::create_directory(folder);
    const fs::path large = dir.Write("large.json", "[" + std::string(5 * 1024 * 1024, ' ') + "]");
    for (const fs::path& source : {zero, fifo, folder, large}) {
        const auto run = Run(source, dir.Path() / "out.bytes");
        EXPECT_EQ(run.ExitCode, 2) << source << run.Err;
        EXPECT_NE(run.Err.find("cannot read " + source.string() + ": "), std::string::npos) << run.Err;
        EXPECT_FALSE(fs::exists(dir.Path() / "out.bytes"));
    }
}

TEST_P(SourceTool, MakesAMissingOutputFolderButNotOverAFile) {
    const Tests::TempDirectory dir;
    const fs::path source = dir.Write("source.json", GetParam().GoodSource);
    const fs::path nested = dir.Path() / "no" / "such" / "out.bytes";
    const auto written = Run(source, nested);
    EXPECT_EQ(written.ExitCode, 0) << written.Err;
    EXPECT_TRUE(fs::is_regular_file(nested));

    dir.Write("plain", "a file");
    const fs::path underFile = dir.Path() / "plain" / "out.bytes";
    const auto refused = Run(source, underFile);
    EXPECT_EQ(refused.ExitCode, 1) << refused.Err;
    EXPECT_NE(refused.Err.find("the folder " + underFile.parent_path().string() + " cannot be made"),
              std::string::npos)
        << refused.Err;
    EXPECT_EQ(fs::file_size(dir.Path() / "plain"), 6u);
}

INSTANTIATE_TEST_SUITE_P(Tools, SourceTool, testing::ValuesIn(SourceTools),
                         [](const testing::TestParamInfo<Tool>& named) {
                             return std::string(named.param.Name);
                         });

// An exception that escapes a tool's body is one line and exit 1, never an
// abort with the library's text.
TEST(RunGuarded, TurnsAnEscapedExceptionIntoExitFailed) {
    const struct {
        const char* Name;
        int (*Body)();
        const char* Err;
    } cases[] = {
        {"Done", [] { return ExitUsage; }, ""},
        {"OutOfMemory", []() -> int { throw std::bad_alloc(); },
         "tallyrun-x: out of memory; the input is too large\n"},
        {"AnyOther", []() -> int { throw std::runtime_error("broken"); }, "tallyrun-x: failed: broken\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const int exit = RunGuarded("tallyrun-x", c.Body);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Err) << c.Name;
        EXPECT_EQ(exit, std::string(c.Name) == "Done" ? ExitUsage : ExitFailed) << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tools
