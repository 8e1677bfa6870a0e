/*
 * Tests how an event module's record gets to and from disk: a provider reads it on start through
 * the module's file provider, falls back to a fresh record or a backup when the file is absent or
 * broken, and writes it on Save. The format is one mark letter and a text, so tests can break it
 * easily. Besides the data, the tests watch the analytics reports, the saves the player is told
 * about and the files themselves. A new FakeDataProvider over the same files plays the next start
 * of the game.
 */
#include "FakeEventType.h"
#include "core/data/CheckedSaveFile.h"
#include "core/data/ChecksumList.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/common/CommonEventDataProviderBase.h"
#include "fakes/RecordingAnalytics.h"
#include "support/SavedFileHarm.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

namespace fs = std::filesystem;
using Corvane::Tests::ToBytes;
using Corvane::Tests::ToText;

constexpr std::string_view Module = "com.corvane.events.fake";

// A record of one text, written as "R" and the text; anything else is broken.
class FakeDataProvider final : public CommonEventDataProviderBase<std::string> {
public:
    // Initialize gives the name used in reports and the file name, so it has to come before Read.
    // Both run in this constructor, not in the base's, because only by then do virtual calls reach
    // the overrides below and is AfterReads set to 0.
    explicit FakeDataProvider(CommonEventBinaryFilesProvider& provider)
        : CommonEventDataProviderBase(provider) {
        Initialize("104_common_data", "common_data");
        Read();
    }
    int AfterReads = 0;

protected:
    void CreateNewData() override { Data = "fresh"; }
    Base::Result<std::string, CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override {
        // The first byte can be read without a length check because an empty file doesn't get this
        // far: the base answers it with "data bytes are empty".
        if (bytes[0] != 'R') {
            return Base::Fail(CommonEventDataFailure::ParseError, "no record mark");
        }
        return ToText(bytes.subspan(1));
    }
    std::vector<std::uint8_t> Serialize(const std::string& data) override { return ToBytes("R" + data); }
    void AfterRead() override { ++AfterReads; }
};

class CommonEventData : public testing::Test {
protected:
    CommonEventData() {
        // Points the save paths at the temporary directory before the module folder is chosen, so
        // the tests don't write among real saves.
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
        files.Initialize(std::string(Module));
    }
    fs::path File(std::string_view name) const {
        return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / Module / name;
    }
    void Write(std::string_view text) {
        // The empty name leaves a trailing separator, so parent_path gives the module folder
        // itself, not the one above it.
        fs::create_directories(File("").parent_path());
        ASSERT_TRUE(files.TrySaveFileSyncable("common_data", ToBytes(text)));
    }
    std::vector<Fakes::RecordedEvent> Reports() const {
        return analytics->EventsNamed("game_handled_exception");
    }

    Corvane::Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics analytics;
    CommonEventBinaryFilesProvider files;
};

TEST_F(CommonEventData, NoFileGivesAFreshRecordUnreportedAndUnwrittenUntilSave) {
    FakeDataProvider provider(files);
    EXPECT_EQ(provider.Data, "fresh");
    EXPECT_EQ(provider.AfterReads, 0);
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(fs::exists(File("common_data")));

    provider.Data = "progress";
    provider.Save();
    FakeDataProvider again(files);
    EXPECT_EQ(again.Data, "progress");
    EXPECT_EQ(again.AfterReads, 1);
}

TEST_F(CommonEventData, BrokenFilesAreReportedKeptAsideAndReplacedInMemory) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"zero length", "", "read_exception", "data bytes are empty"},
        {"one garbage byte", "\x07", "parse_error", "deserialize error: no record mark"},
        {"corrupt", "garbage record", "parse_error", "deserialize error: no record mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder, so old reports go before each case; otherwise the count of
        // 1 below would be 2 on the second round.
        analytics->Clear();
        Write(c.bytes);
        FakeDataProvider provider(files);
        EXPECT_EQ(provider.Data, "fresh");
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Param("source"), "common_data");
        EXPECT_EQ(reports[0].Param("object"), "104_common_data");
        // An empty file counts as a read failure, since no decoding was tried. A wrong first byte
        // is a parse failure, with the text from TryDeserialize put after "deserialize error: ".
        EXPECT_EQ(reports[0].Param("reason"), c.reason);
        EXPECT_EQ(reports[0].Param("message"), c.message);
        EXPECT_EQ(ToText(*files.TryGetFileBytesSyncable("common_data.corrupt")), c.bytes)
            << "the progress stays on disk for a later look";
        EXPECT_FALSE(fs::exists(File("common_data"))) << "set aside, so the next save finds room";
    }
}

TEST_F(CommonEventData, BeforeInitializeNothingExistsAndReadIsQuiet) {
    Write("Rkept");
    CommonEventBinaryFilesProvider unset;
    EXPECT_FALSE(unset.IsFileExistsSyncable("common_data"));
    FakeDataProvider provider(unset);
    // The file does hold "kept", but a provider with no module folder can't see it: this counts as
    // no file, not as an error worth a report.
    EXPECT_EQ(provider.Data, "fresh");
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(unset.TryGetFileBytesSyncable("common_data").Error().message, "Submodule path is null");
    EXPECT_EQ(files.TryGetFileBytesSyncable("").Error().message, "File path is null");
}

TEST_F(CommonEventData, RemovingAMissingFileSucceeds) {
    EXPECT_TRUE(files.TryRemoveFileSyncable("never_written"));
    EXPECT_TRUE(files.TryRemoveFileDownloadable("never_written"));
}

TEST_F(CommonEventData, AFailedSaveIsReportedToldAndKeepsData) {
    FakeDataProvider provider(files);
    // A non-empty directory under the file's name makes the write fail, as a file can't replace
    // it. It is made after the provider has read, so that read still finds nothing and reports
    // nothing.
    fs::create_directories(File("common_data") / "in_the_way");
    const Corvane::Tests::ToldSaves told;
    provider.Data = "progress";
    provider.Save();
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_FALSE(reports[0].Param("message").value_or("").empty());
    EXPECT_EQ(provider.Data, "progress");
    EXPECT_EQ(told.Failed, std::vector<std::string>{File("common_data").string()});
}

// Each kind of damage the probe made, to a module file saved twice: the save
// before answers, the player is told once over two starts, the damaged bytes
// stay aside.
TEST_F(CommonEventData, ADamagedFileIsToldAndItsBackupAnswers) {
    for (const Corvane::Tests::Harm harm : Corvane::Tests::Harms) {
        SCOPED_TRACE(Corvane::Tests::NameOf(harm));
        {
            // Two saves are needed: the second leaves "19 moves" as the backup, and the damage
            // then hits "21 moves".
            FakeDataProvider provider(files);
            provider.Data = "19 moves";
            provider.Save();
            provider.Data = "21 moves";
            provider.Save();
        }
        Corvane::Tests::Inflict(File("common_data"), harm);
        analytics->Clear();
        const Corvane::Tests::ToldSaves told;
        FakeDataProvider provider(files);
        EXPECT_EQ(provider.Data, "19 moves");
        EXPECT_EQ(told.Damaged, std::vector<std::string>{File("common_data").string()});
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Param("reason"), "read_exception")
            << "none decodes wrongly: the list fails first";
        EXPECT_TRUE(fs::exists(File("common_data.corrupt")));
        // The backup went back in the file's place: the next start reads
        // it without a word.
        EXPECT_EQ(FakeDataProvider(files).Data, "19 moves");
        EXPECT_EQ(told.Damaged.size(), 1u);
        EXPECT_EQ(Reports().size(), 1u);
        // The progress goes on.
        provider.Data = "20 moves";
        provider.Save();
        EXPECT_EQ(FakeDataProvider(files).Data, "20 moves");
        ASSERT_TRUE(files.TryRemoveFileSyncable("common_data"));
        fs::remove_all(File("common_data.corrupt"));
    }
}

TEST_F(CommonEventData, SavedFilesAreTheOwnersAloneWithAListAndAFileOfTodaysGameGetsOne) {
    fs::create_directories(File("x").parent_path());
    // Written straight to disk, past the provider, to get a file with no checksum list, and then
    // opened to everyone with 0666 so that the 0600 checked later must come from the save.
    Corvane::Tests::WriteFileText(File("common_data"), "Rtoday's game");
    ::chmod(File("common_data").c_str(), 0666);
    FakeDataProvider provider(files);
    EXPECT_EQ(provider.Data, "today's game") << "read as before, with no list";
    EXPECT_TRUE(Reports().empty());
    provider.Data = "next";
    provider.Save();
    ASSERT_TRUE(files.TrySaveFileDownloadable("cached_config", ToBytes("config")));
    for (const fs::path& path :
         {File("common_data"), DataManagement::ChecksumList::PathOf(File("common_data")),
          DataManagement::CheckedSaveFile::BackupPathOf(File("common_data")),
          fs::path(Utils::ApplicationUtils::OpsResources()) / Module / "cached_config"}) {
        SCOPED_TRACE(path.string());
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    EXPECT_EQ(FakeDataProvider(files).Data, "next");
}

TEST_F(CommonEventData, AnEnabledTypePointsItsFilesAtItsModuleFolder) {
    std::vector<std::string> log;
    Testing::FakeEventType enabled("type", 104, "1.0.0", log);
    Testing::FakeEventType disabled("type", 106, "1.0.0", log);
    disabled.Enabled = false;
    (void)enabled.Initialize({});
    (void)disabled.Initialize({});
    EXPECT_EQ(enabled.FilesProvider().ModuleDirectory(), "com.corvane.events.fake");
    // A disabled type goes through Initialize as well, yet its folder stays empty: no path is set
    // up for a module that is off.
    EXPECT_EQ(disabled.FilesProvider().ModuleDirectory(), "");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
