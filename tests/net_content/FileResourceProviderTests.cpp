// Resources read from a folder: a file's bytes, and none with one report for
// a name that leaves the folder, a missing file or one that does not read.
#include "core/tasks/CancellationToken.h"
#include "fakes/RecordingGameErrors.h"
#include "net/content/FileResourceProvider.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net::Content::Testing {
namespace {

using Platform::ExceptionReason;

// Each row sets either bytes or a reason, never both, so one loop can check the answer and the
// report count together.
TEST(FileResourceProvider, AnswersAFilesBytesAndNoneWithOneReportOtherwise) {
    const Tests::TempDirectory folder;
    // This call also makes the balance folder, which the stream on the next line needs because it
    // creates no folders. The folder named like a resource gives a name that exists but cannot be
    // read as a file, so it expects read_exception and not no_file.
    std::filesystem::create_directories(folder.Path() / "balance" / "folder.cvr");
    std::ofstream(folder.Path() / "balance" / "3.cvr") << "bytes";
    struct Case {
        const char* Name;
        std::optional<std::string> Bytes;
        std::optional<ExceptionReason> Reported;
    };
    const std::vector<Case> cases{
        {"balance/3.cvr", "bytes", std::nullopt},
        {"balance/4.cvr", std::nullopt, ExceptionReason::no_file},
        {"balance/folder.cvr", std::nullopt, ExceptionReason::read_exception},
        {"../3.cvr", std::nullopt, ExceptionReason::invalid_value},
        {"/etc/hostname", std::nullopt, ExceptionReason::invalid_value},
    };
    FileResourceProvider provider(folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new recorder for each row starts its count at zero, while the one provider serves all
        // rows.
        Fakes::ScopedRecordingGameErrors errors;
        const auto load = provider.Load(c.Name, {});
        // No frame is stepped here, so the load has to be complete when Load returns.
        ASSERT_TRUE(load.IsCompleted()) << "at once";
        const std::optional<LoadResult> result = load.Result();
        ASSERT_EQ(result.has_value(), c.Bytes.has_value());
        if (result) {
            EXPECT_EQ(std::string(result->Data.begin(), result->Data.end()), *c.Bytes);
            EXPECT_EQ(result->Name, c.Name);
        }
        // Asserted, not just expected, because the checks below index the first report.
        ASSERT_EQ(errors->Reports().size(), c.Reported ? 1u : 0u);
        if (c.Reported) {
            EXPECT_EQ(errors->Reports()[0].Reason, *c.Reported);
            EXPECT_EQ(errors->Reports()[0].Source, "FileResourceProvider.Load");
            EXPECT_EQ(errors->Reports()[0].Object, c.Name);
        }
    }
}

TEST(FileResourceProvider, ACancelledLoadIsNoneWithoutAReport) {
    const Tests::TempDirectory folder;
    std::ofstream(folder.Path() / "a.cvr") << "bytes";
    Fakes::ScopedRecordingGameErrors errors;
    Core::Tasks::CancellationTokenSource source;
    // Cancelled before the load starts. The file exists and is readable, so only the token can
    // explain an empty result.
    source.Cancel();
    const auto load = FileResourceProvider(folder.Path()).Load("a.cvr", source.Token());
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    EXPECT_TRUE(errors->Reports().empty());
}

} // namespace
} // namespace Corvane::Net::Content::Testing
