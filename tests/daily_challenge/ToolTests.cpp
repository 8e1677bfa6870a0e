// tallyrun-dc run as a user runs it.
#include "core/data/CrcCalculator.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "fakes/FakeWebServices.h"
#include "storage/packages/CVRPackageParser.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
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
    // The body can use ModuleData because both members are initialised before it runs. InstallDate
    // lies three months after FirstMonthDate, and even after the 2024-03-10 that the calendar test
    // passes as today, so a calendar beginning in January can only have taken its start from
    // FirstMonthDate.
    ToolFolder() {
        DailyChallengeModuleDataModel data;
        data.InstallDate = ToUnixTimestamp(Core::DateTime(2024, 4, 2, 9, 0, 0));
        data.FirstMonthDate = ToUnixTimestamp(Core::DateTime(2024, 1, 2, 9, 0, 0));
        // One entry per day, index 0 being the 1st; 2024 is a leap year, hence 29.
        Serialization::Array<float> february(29, 0.0f);
        // Two full days and one half day. Only values of 1 count as complete, so the calendar must
        // report 2/29 and not 3/29 or 2.5.
        february[0] = 1.0f;
        february[1] = 1.0f;
        february[2] = 0.5f;
        data.Months.Add(ToUnixTimestamp(Core::DateTime(2024, 2, 1)),
                        {ToUnixTimestamp(Core::DateTime(2024, 2, 1)), false, false, february});
        Tests::WriteFileBytes(ModuleData, *DailyChallengeSerializer().TrySerialize(data));
    }
    // Dir has to stay declared before ModuleData, whose initialiser builds its path from it;
    // members are initialised in declaration order.
    Tests::TempDirectory Dir;
    fs::path ModuleData = Dir / "persistent/save/ops/com.corvane.dailychallenge/ModuleData";
};

TEST(DailyChallengeTool, DumpPrintsTheRecordAsJson) {
    ToolFolder folder;
    const Tests::ProgramOutcome dump = RunProgram(TALLYRUN_DC_TOOL, {"dump", folder.ModuleData.string()});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Err;
    // parse throws on anything that is not one JSON document, so stray text on the standard output
    // would fail the test too.
    const nlohmann::json json = nlohmann::json::parse(dump.Out);
    EXPECT_EQ(json["FirstMonthDate"], ToUnixTimestamp(Core::DateTime(2024, 1, 2, 9, 0, 0)));
    // Months are keyed by the timestamp of the month's first midnight, written as a decimal
    // string. Index 2 is February 3rd, and 0.5 has an exact binary form, so the float survives the
    // trip through text and compares equal.
    EXPECT_EQ(json["Months"][std::to_string(ToUnixTimestamp(Core::DateTime(2024, 2, 1)))]["Days"][2], 0.5);
}

TEST(DailyChallengeTool, CalendarPrintsEveryMonthFromTheFirst) {
    ToolFolder folder;
    // The fixed --today keeps the output independent of the real clock and sets the last month to
    // be listed.
    const Tests::ProgramOutcome calendar =
        RunProgram(TALLYRUN_DC_TOOL, {"calendar", folder.Dir.Path().string(), "--today", "2024-03-10"});
    ASSERT_EQ(calendar.ExitCode, 0) << calendar.Err;
    // January has no entry in the record, yet it is listed with zero days done; the months come
    // from the range between first month and today, not from the stored ones.
    EXPECT_NE(calendar.Out.find("2024-01  0/31 days complete"), std::string::npos) << calendar.Out;
    EXPECT_NE(calendar.Out.find("2024-02  2/29 days complete"), std::string::npos) << calendar.Out;
    // The unfinished third day is shown with its share, to two decimals.
    EXPECT_NE(calendar.Out.find(" 3 0.50"), std::string::npos) << calendar.Out;
    EXPECT_NE(calendar.Out.find("2024-03  0/31 days complete"), std::string::npos) << calendar.Out;
    // Today is in March, so the list stops there although InstallDate is in April.
    EXPECT_EQ(calendar.Out.find("2024-04"), std::string::npos) << calendar.Out;
    // It only looks: the file is as it was and nothing was added.
    EXPECT_EQ(Tests::ListFolder(folder.ModuleData.parent_path()), std::vector<std::string>{"ModuleData"});
}

TEST(DailyChallengeTool, BadInputEndsWithOneLine) {
    // This folder holds good progress, so in the bad date case the date is the one thing that can
    // be refused.
    ToolFolder folder;
    Tests::TempDirectory other;
    const fs::path text = other.Write("notes.txt", "just some text");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit code 2 stands for arguments or input that cannot be used, 1 for a readable folder that
    // simply has no progress. The damaged bytes are given with their length of 5, because a plain
    // literal would end at the zero after two bytes. February 2024 has 29 days, so the 30th must
    // be rejected, not rolled over into March.
    const Case cases[] = {
        {"a file that is no container", {"dump", text.string()}, 2},
        {"a damaged progress file",
         {"dump", other.Write("ModuleData", std::string("\x01\x01\x00\xff\xff", 5)).string()},
         2},
        {"a missing file", {"dump", (other / "none").string()}, 2},
        {"a folder without progress", {"calendar", other.Path().string()}, 1},
        {"a date that is no date", {"calendar", folder.Dir.Path().string(), "--today", "2024-02-30"}, 2},
        {"no subcommand", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tests::ProgramOutcome run = RunProgram(TALLYRUN_DC_TOOL, c.args);
        EXPECT_EQ(run.ExitCode, c.exitCode);
        // Errors go to the error stream alone, so a script reading the standard output never
        // mistakes a message for data.
        EXPECT_TRUE(run.Out.empty()) << run.Out;
        // Exactly one newline means the message is terminated and no usage text trails after it.
        EXPECT_EQ(std::ranges::count(run.Err, '\n'), 1) << run.Err;
    }
}

TEST(DailyChallengeTool, HelpShowsAnExample) {
    // Help that was asked for is a success and goes to the standard output, unlike the run without
    // a subcommand above, which ends with 2 and an error line.
    const Tests::ProgramOutcome help = RunProgram(TALLYRUN_DC_TOOL, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("tallyrun-dc calendar ~/.local/share/tallyrun --today 2024-03-10"),
              std::string::npos);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

TEST(DailyChallengeTool, PackBuildsRepeatablePacksListedWithTheirCrc) {
    Tests::TempDirectory dir;
    // The folder name gives the pack its number and the file name without extension gives the
    // resource its name: 03/2024-03.json ends up as resource 2024-03 in pack 3.
    Tests::WriteFileText(dir / "src/03/2024-03.json", R"({"Levels":[{"id":"03.01","score":1}]})");
    Tests::WriteFileText(dir / "src/11/2024-11.json", R"({"Levels":[]})");
    const Tests::ProgramOutcome pack =
        RunProgram(TALLYRUN_DC_TOOL, {"pack", (dir / "src").string(), (dir / "assets").string()});
    ASSERT_EQ(pack.ExitCode, 0) << pack.Err;
    const fs::path packs = dir / "assets/Corvane/com.corvane.dailychallenge/android";
    // The leading zero of 03 is gone, and the names are in text order, where "11" comes before
    // "3".
    EXPECT_EQ(Tests::ListFolder(packs), (std::vector<std::string>{"11", "3"}));
    // The catalogue is read back through the same class the program's own code uses, so the test
    // covers the written settings as well as the packs.
    const std::optional<DailyChallengeLocalContentSettings> settings =
        DailyChallengeLocalContentSettings::Read(dir / "assets");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->Response.IsRepeatable);
    EXPECT_TRUE(settings->Response.Cdn.empty());
    ASSERT_EQ(settings->Response.Files.size(), 2u);
    for (const DailyChallengeBackendFileModel& file : settings->Response.Files) {
        // The CRC is computed again from the bytes on disk, with the file id as the file name; a
        // pack rewritten without its catalogue entry would show up here.
        EXPECT_EQ(file.Crc, DataManagement::CrcCalculator::GetCrc(
                                Tests::ReadFileBytes(packs / std::to_string(file.FileId))));
    }
    // Content runs by month, March before November, unlike the text order of the folder listing.
    // The date is the first of the month at midnight.
    EXPECT_EQ(settings->Response.Content.at(0).Date, ToUnixTimestamp(Core::DateTime(2024, 3, 1)));
    CVR::CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(packs / "3"));
    // The source text must come out of the pack unchanged, character for character.
    EXPECT_EQ(parser.TryGetResourceString("2024-03"), R"({"Levels":[{"id":"03.01","score":1}]})");

    // The second run writes to a folder of its own, so equal bytes cannot come from a file left by
    // the first.
    const Tests::ProgramOutcome again =
        RunProgram(TALLYRUN_DC_TOOL, {"pack", (dir / "src").string(), (dir / "again").string()});
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_EQ(Tests::ReadFileBytes(dir / "again/Corvane/com.corvane.dailychallenge/android/3"),
              Tests::ReadFileBytes(packs / "3"))
        << "the same sources give the same bytes";
    EXPECT_EQ(RunProgram(TALLYRUN_DC_TOOL, {"pack", (dir / "none").string(), (dir / "x").string()}).ExitCode,
              2);
}

TEST(DailyChallengeTool, MigratePrintsWhatItWrote) {
    Tests::TempDirectory dir;
    // Writes progress in the older preferences form, one JSON text stored as a string under a
    // single key, and returns the file's path. Each call makes a separate file, so the two
    // migrations below share no input.
    const auto olderPrefs = [&](const char* name) {
        const fs::path prefs = dir / name;
        DataManagement::PreferencesDataProvider provider(
            std::make_shared<Json::LibraryJsonProvider>(),
            std::make_shared<DataManagement::PreferencesStore>(prefs));
        provider.SetValue(
            "DailyChallenge_Data",
            std::string(R"({"InstallDateRaw":"637450560000000000","FirstMonthRaw":"637450560000000000",)"
                        R"("Months":{"3_2025":{"Key":"3_2025","_days":[1,0.5]}}})"));
        // The tool is another process and sees only what is on disk, so the save has to happen
        // before the path is handed out.
        provider.ForceSave();
        return prefs;
    };
    const Tests::ProgramOutcome migrate =
        RunProgram(TALLYRUN_DC_TOOL, {"migrate", olderPrefs("prefs.json").string(), (dir / "data").string()});
    ASSERT_EQ(migrate.ExitCode, 0) << migrate.Err;
    EXPECT_NE(migrate.Out.find("ModuleData:"), std::string::npos) << migrate.Out;
    // The older record holds its dates as long digit strings; this number in the output shows they
    // were converted to Unix seconds.
    EXPECT_NE(migrate.Out.find("1609459200"), std::string::npos) << migrate.Out;
    EXPECT_TRUE(fs::exists(dir / "data/persistent/save/ops/com.corvane.dailychallenge/ModuleData"));

    // A plain file sits where the module's folder has to be, so ModuleData cannot be created
    // beneath it, whatever rights the user running the test has.
    Tests::WriteFileText(dir / "blocked/persistent/save/ops/com.corvane.dailychallenge",
                         "a file, not a folder");
    const Tests::ProgramOutcome failed = RunProgram(
        TALLYRUN_DC_TOOL, {"migrate", olderPrefs("other.json").string(), (dir / "blocked").string()});
    // A failed write ends with 1, while preferences that do not exist, below, count as bad input
    // and end with 2.
    EXPECT_EQ(failed.ExitCode, 1) << failed.Out;
    EXPECT_NE(failed.Err.find("could not be written"), std::string::npos) << failed.Err;
    EXPECT_EQ(RunProgram(TALLYRUN_DC_TOOL, {"migrate", (dir / "absent.json").string(), dir.Path().string()})
                  .ExitCode,
              2);
}

// The update over the loopback content service that the data folder's own
// server settings name; the shipped packs load as well. A service that
// refuses the catalogue fails the run; without a link the shipped packs are
// all there is and that is a success.
TEST(DailyChallengeTool, UpdateRunsOneContentUpdateAsTheGameDoes) {
    const auto bytes = [](const std::string& text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    const std::string pack = "pack forty";
    DailyChallengeBackendResponseModel reply;
    reply.Content.push_back(
        {ToUnixTimestamp(Core::DateTime(2024, 2, 1)), 40, 2, 1800000000}); // newer than the shipped pack
    // The id 40 ties this file to the content entry above. Its CRC is taken from the very text
    // that the server will send, so the download passes the check.
    reply.Files.push_back({40, "/packs/40", DataManagement::CrcCalculator::GetCrc(bytes(pack)), 1800000000});
    Tests::FakeWebServices server;
    // The file's path is relative, and this base completes it to the server's /packs/40. It must
    // be added before the reply is serialized below.
    reply.Cdn.push_back(server.Url(""));
    const auto body = DailyChallengeSerializer().TrySerialize(reply);
    Tests::FakeWebServices::Reply catalogue;
    catalogue.body.assign(body->begin(), body->end());
    catalogue.headers = {{"x-vane-etag", "e9"}};
    Tests::FakeWebServices::Reply packReply;
    packReply.body = pack;
    server.Route("/packs/40", {packReply});

    struct Case {
        const char* name;
        bool linked;
        int status;
        int exitCode;
    };
    // Both the first and the last case succeed, so the checks below need the linked flag as well
    // as the exit code to tell them apart.
    const Case cases[] = {
        {"named service", true, 200, 0}, {"refused catalogue", true, 404, 1}, {"no link", false, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the packs and the cached catalogue of one run out of
        // the next; otherwise pack 40 would still be there when the catalogue is refused.
        ToolFolder folder;
        Tests::WriteFileText(folder.Dir / "native/ids.json",
                             R"({"cuid": "0123456789abcdef0123456789abcdef0123"})");
        if (c.linked) {
            Tests::WriteFileText(folder.Dir / "native/server_settings.json",
                                 R"({"links": [{"moduleName": "dailychallenge", "link": ")" +
                                     server.Url("/") + R"("}]})");
        }
        // Only the status changes between cases. The refused reply still carries a valid body, so
        // the run must fail on the 404 itself.
        catalogue.status = c.status;
        server.Route("/api/v1/dc-content", {catalogue});
        // The server outlives the loop and its count keeps growing, so each case measures the
        // difference. The refused catalogue also counts one request: it is not asked for again.
        const std::size_t before = server.RequestCount("/api/v1/dc-content");
        const Tests::ProgramOutcome update =
            RunProgram(TALLYRUN_DC_TOOL, {"update", folder.Dir.Path().string()});
        EXPECT_EQ(update.ExitCode, c.exitCode) << update.Err;
        EXPECT_EQ(server.RequestCount("/api/v1/dc-content") - before, c.linked ? 1u : 0u);
        EXPECT_NE(update.Out.find("CacheManagerData:"), std::string::npos) << update.Out;
        const fs::path packs = folder.Dir / "CorvaneData/resources/ops/com.corvane.dailychallenge";
        EXPECT_TRUE(fs::exists(packs / "2")) << "the shipped February pack";
        // Pack 40 exists on the server alone, so it may appear only after a catalogue was
        // accepted.
        EXPECT_EQ(fs::exists(packs / "40"), c.exitCode == 0 && c.linked);
        if (c.exitCode == 0 && c.linked) {
            EXPECT_EQ(Tests::ReadFileText(packs / "40"), pack);
            EXPECT_NE(update.Out.find("\"ResponseEtag\": \"e9\""), std::string::npos) << update.Out;
            // The requests are kept in a local so that the iterator found below and end() belong
            // to the same container.
            const auto requests = server.Requests();
            const auto asked = std::ranges::find(requests, std::string("/api/v1/dc-content"),
                                                 &Tests::FakeWebServices::RecordedRequest::path);
            ASSERT_NE(asked, requests.end());
            EXPECT_EQ(asked->Header("x-vane-cuid"), "0123456789abcdef0123456789abcdef0123")
                << "the player's id";
        }
        if (c.exitCode != 0) {
            EXPECT_NE(update.Err.find("gave no usable catalogue"), std::string::npos) << update.Err;
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
