// tallyrun-dc run as a user runs it.
#include "core/data/CrcCalculator.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "storage/packages/CVRPackageParser.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace fs = std::filesystem;
using DateTimeExtensions::ToUnixTimestamp;
using Tests::RunProgram;

// A data folder whose progress starts in January 2024 with two days of
// February done.
struct ToolFolder {
    ToolFolder() {
        DailyChallengeModuleDataModel data;
        data.InstallDate = ToUnixTimestamp(Core::DateTime(2024, 4, 2, 9, 0, 0));
        data.FirstMonthDate = ToUnixTimestamp(Core::DateTime(2024, 1, 2, 9, 0, 0));
        Serialization::Array<float> february(29, 0.0f);
        february[0] = 1.0f;
        february[1] = 1.0f;
        february[2] = 0.5f;
        data.Months.Add(ToUnixTimestamp(Core::DateTime(2024, 2, 1)),
                        {ToUnixTimestamp(Core::DateTime(2024, 2, 1)), false, false, february});
        Tests::WriteFileBytes(ModuleData, *DailyChallengeSerializer().TrySerialize(data));
    }
    Tests::TempDirectory Dir;
    fs::path ModuleData = Dir / "persistent/save/ops/com.corvane.dailychallenge/ModuleData";
};

TEST(DailyChallengeTool, DumpPrintsTheRecordAsJson) {
    ToolFolder folder;
    const Tests::ProgramOutcome dump = RunProgram(TALLYRUN_DC_TOOL, {"dump", folder.ModuleData.string()});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Err;
    const nlohmann::json json = nlohmann::json::parse(dump.Out);
    EXPECT_EQ(json["FirstMonthDate"], ToUnixTimestamp(Core::DateTime(2024, 1, 2, 9, 0, 0)));
    EXPECT_EQ(json["Months"][std::to_string(ToUnixTimestamp(Core::DateTime(2024, 2, 1)))]["Days"][2], 0.5);
}

TEST(DailyChallengeTool, CalendarPrintsEveryMonthFromTheFirst) {
    ToolFolder folder;
    const Tests::ProgramOutcome calendar =
        RunProgram(TALLYRUN_DC_TOOL, {"calendar", folder.Dir.Path().string(), "--today", "2024-03-10"});
    ASSERT_EQ(calendar.ExitCode, 0) << calendar.Err;
    EXPECT_NE(calendar.Out.find("2024-01  0/31 days complete"), std::string::npos) << calendar.Out;
    EXPECT_NE(calendar.Out.find("2024-02  2/29 days complete"), std::string::npos) << calendar.Out;
    EXPECT_NE(calendar.Out.find(" 3 0.50"), std::string::npos) << calendar.Out;
    EXPECT_NE(calendar.Out.find("2024-03  0/31 days complete"), std::string::npos) << calendar.Out;
    EXPECT_EQ(calendar.Out.find("2024-04"), std::string::npos) << calendar.Out;
    // It only looks: the file is as it was and nothing was added.
    EXPECT_EQ(Tests::ListFolder(folder.ModuleData.parent_path()), std::vector<std::string>{"ModuleData"});
}

TEST(DailyChallengeTool, BadInputEndsWithOneLine) {
    ToolFolder folder;
    Tests::TempDirectory other;
    const fs::path text = other.Write("notes.txt", "just some text");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {"a file that is no container", {"dump", text.string()}, 1},
        {"a missing file", {"dump", (other / "none").string()}, 2},
        {"a folder without progress", {"calendar", other.Path().string()}, 1},
        {"a date that is no date", {"calendar", folder.Dir.Path().string(), "--today", "2024-02-30"}, 2},
        {"no subcommand", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tests::ProgramOutcome run = RunProgram(TALLYRUN_DC_TOOL, c.args);
        EXPECT_EQ(run.ExitCode, c.exitCode);
        EXPECT_TRUE(run.Out.empty()) << run.Out;
        EXPECT_EQ(std::ranges::count(run.Err, '\n'), 1) << run.Err;
    }
}

TEST(DailyChallengeTool, HelpShowsAnExample) {
    const Tests::ProgramOutcome help = RunProgram(TALLYRUN_DC_TOOL, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("tallyrun-dc calendar ~/.local/share/tallyrun --today 2024-03-10"), std::string::npos);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

TEST(DailyChallengeTool, PackBuildsRepeatablePacksListedWithTheirCrc) {
    Tests::TempDirectory dir;
    Tests::WriteFileText(dir / "src/03/2024-03.json", R"({"Levels":[{"id":"03.01","score":1}]})");
    Tests::WriteFileText(dir / "src/11/2024-11.json", R"({"Levels":[]})");
    const Tests::ProgramOutcome pack =
        RunProgram(TALLYRUN_DC_TOOL, {"pack", (dir / "src").string(), (dir / "assets").string()});
    ASSERT_EQ(pack.ExitCode, 0) << pack.Err;
    const fs::path packs = dir / "assets/Corvane/com.corvane.dailychallenge/android";
    EXPECT_EQ(Tests::ListFolder(packs), (std::vector<std::string>{"11", "3"}));
    const std::optional<DailyChallengeLocalContentSettings> settings =
        DailyChallengeLocalContentSettings::Read(dir / "assets");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->Response.IsRepeatable);
    EXPECT_TRUE(settings->Response.Cdn.empty());
    ASSERT_EQ(settings->Response.Files.size(), 2u);
    for (const DailyChallengeBackendFileModel& file : settings->Response.Files) {
        EXPECT_EQ(file.Crc, DataManagement::CrcCalculator::GetCrc(Tests::ReadFileBytes(packs / std::to_string(file.FileId))));
    }
    EXPECT_EQ(settings->Response.Content.at(0).Date, ToUnixTimestamp(Core::DateTime(2024, 3, 1)));
    CVR::CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(packs / "3"));
    EXPECT_EQ(parser.TryGetResourceString("2024-03"), R"({"Levels":[{"id":"03.01","score":1}]})");

    const Tests::ProgramOutcome again =
        RunProgram(TALLYRUN_DC_TOOL, {"pack", (dir / "src").string(), (dir / "again").string()});
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_EQ(Tests::ReadFileBytes(dir / "again/Corvane/com.corvane.dailychallenge/android/3"),
              Tests::ReadFileBytes(packs / "3"))
        << "the same sources give the same bytes";
    EXPECT_EQ(RunProgram(TALLYRUN_DC_TOOL, {"pack", (dir / "none").string(), (dir / "x").string()}).ExitCode, 2);
}

TEST(DailyChallengeTool, MigratePrintsWhatItWrote) {
    Tests::TempDirectory dir;
    const auto olderPrefs = [&](const char* name) {
        const fs::path prefs = dir / name;
        DataManagement::PreferencesDataProvider provider(std::make_shared<Json::LibraryJsonProvider>(),
                                                         std::make_shared<DataManagement::PreferencesStore>(prefs));
        provider.SetValue("DailyChallenge_Data",
                          std::string(R"({"InstallDateRaw":"637450560000000000","FirstMonthRaw":"637450560000000000",)"
                                      R"("Months":{"3_2025":{"Key":"3_2025","_days":[1,0.5]}}})"));
        provider.ForceSave();
        return prefs;
    };
    const Tests::ProgramOutcome migrate =
        RunProgram(TALLYRUN_DC_TOOL, {"migrate", olderPrefs("prefs.json").string(), (dir / "data").string()});
    ASSERT_EQ(migrate.ExitCode, 0) << migrate.Err;
    EXPECT_NE(migrate.Out.find("ModuleData:"), std::string::npos) << migrate.Out;
    EXPECT_NE(migrate.Out.find("1609459200"), std::string::npos) << migrate.Out;
    EXPECT_TRUE(fs::exists(dir / "data/persistent/save/ops/com.corvane.dailychallenge/ModuleData"));

    Tests::WriteFileText(dir / "blocked/persistent/save/ops/com.corvane.dailychallenge", "a file, not a folder");
    const Tests::ProgramOutcome failed =
        RunProgram(TALLYRUN_DC_TOOL, {"migrate", olderPrefs("other.json").string(), (dir / "blocked").string()});
    EXPECT_EQ(failed.ExitCode, 1) << failed.Out;
    EXPECT_NE(failed.Err.find("could not be written"), std::string::npos) << failed.Err;
    EXPECT_EQ(RunProgram(TALLYRUN_DC_TOOL, {"migrate", (dir / "absent.json").string(), dir.Path().string()}).ExitCode, 2);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
