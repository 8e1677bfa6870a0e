// tallyrun-tournaments run as a user runs it.

#include "support/Program.h"
#include "support/TempFiles.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Tests::RunProgram;

// Writes JSON, encodes it to a file with one run of the tool and dumps that file with another, so
// nothing but the file links the two. The rows include empty lists, a negative rank and a negative
// time zone.
TEST(TournamentsTool, EncodeThenDumpGivesTheSameJson) {
    Tests::TempDirectory dir;
    const struct {
        const char* Kind;
        const char* Json;
    } cases[] = {
        {"ui_data", R"({"IsBannerShown":true,"IsTutorialShown":false})"},
        {"request", R"({"TimeZone":-100,"ScoreGroup":2,"Games":[{"Time":1700000000,"Score":40}]})"},
        {"reply",
         R"({"TournamentOptionalField":[{"Uuid":"t-1","Status":"active","GamesLeft":0,"TimeZone":1,)"
         R"("ScoreGroup":2,"InfoOptionalField":[],"Scores":[{"U":"me","P":true,"Ms":5,"Mt":6,"Ts":7,)"
         R"("Tt":8,"AvatarId":9}],"Achievements":[],"AchievedAvatars":[]}],)"
         R"("TournamentResultOptionalField":[]})"},
        {"events_progress",
         R"({"SeenPlayerRanks":[1,-1],"SeenPlayerScores":[],"VisitedTournamentScreen":true,)"
         R"("VisitedLeaderboards":false,"InitialGamesToCalibrate":3,"PendingScore":0,)"
         R"("CalibrationEventSend":false,"NewTournamentEventSend":true,"FinishEventSend":false,)"
         R"("CustomValues":{"IsParticipant":"True"},"TournamentId":"t-1"})"},
        {"saved_game_results", R"({"GameResults":[{"ResultId":5,"Token":"tok","Result":{"GameInfo":)"
                               R"({"Time":1,"Score":2},"HasServerTimeStamp":true}}]})"},
    };
    for (const auto& c : cases) {
        // Adds the kind to the message of a failed assertion in the loop, as the assertions print
        // just the tool's error text or the two JSON values.
        SCOPED_TRACE(c.Kind);
        const auto in = dir.Write(std::string(c.Kind) + ".json", c.Json);
        const auto out = dir / (std::string(c.Kind) + ".bin");
        const auto encoded =
            RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"encode", c.Kind, in.string(), out.string()});
        // Fatal on purpose: without an encoded file, the dump and the parse after it would fail
        // for reasons that say nothing new.
        ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
        const auto dumped = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"dump", out.string()});
        ASSERT_EQ(dumped.ExitCode, 0) << dumped.Err;
        // Both sides are parsed before they are compared, so spacing and the order of keys in the
        // tool's output do not matter.
        EXPECT_EQ(nlohmann::json::parse(dumped.Out), nlohmann::json::parse(c.Json));
    }
    // What the tool writes is what the module reads.
    const auto ui = TournamentsSerializerFacade::TryDeserialize<TournamentsUiData>(
        Tests::ReadFileBytes(dir / "ui_data.bin"));
    // The result has two layers, and both are tested before the double dereference below.
    ASSERT_TRUE(ui && *ui);
    EXPECT_TRUE((*ui)->IsBannerShown);
}

TEST(TournamentsTool, SaysWhatIsWrongWithExitCodes) {
    Tests::TempDirectory dir;
    const auto json = dir.Write("ui.json", R"({"IsBannerShown":true})");
    // The length is passed because the third byte is zero: built from a plain C string, the file
    // would end after two bytes.
    const auto damaged = dir.Write("damaged", std::string("\x01\x09\x00\x01", 4));
    const auto notJson = dir.Write("bad.json", "{");
    const auto wrongShape = dir.Write("shape.json", R"({"IsBannerShown":"yes"})");
    // Code 2 stands for wrong arguments or unusable input, 1 for an output that cannot be written.
    // An empty Says is found in any text, so those rows check the exit code alone.
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        int ExitCode;
        const char* Says;
    } cases[] = {
        {"help", {"--help"}, 0, "Example"},
        {"no subcommand", {}, 2, ""},
        {"missing file", {"dump", (dir / "none").string()}, 2, ""},
        {"damaged file", {"dump", damaged.string()}, 2, "damaged reply"},
        {"unknown kind", {"encode", "cup", json.string(), (dir / "o").string()}, 2, "unknown kind"},
        {"not JSON", {"encode", "ui_data", notJson.string(), (dir / "o").string()}, 2, "not valid JSON"},
        {"wrong shape", {"encode", "ui_data", wrongShape.string(), (dir / "o").string()}, 2, "IsBannerShown"},
        {"unwritable output",
         {"encode", "ui_data", json.string(), (dir / "ui.json" / "out").string()},
         1,
         ""},
    };
    // The unwritable output lies below ui.json, which is a regular file and so cannot hold
    // another. Its input is valid, so the run gets as far as writing.
    for (const auto& c : cases) {
        const auto run = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, c.Args);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Name << ": " << run.Err;
        // Both streams are searched together, so a row does not depend on which one the tool
        // writes to.
        EXPECT_NE((run.Out + run.Err).find(c.Says), std::string::npos)
            << c.Name << ": " << run.Out << run.Err;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Seeds a data folder in one run and reads it back in a second, so the status comes from what was
// stored on disk.
TEST(TournamentsTool, SeedThenStatusShowsARunningTournamentWithItsBundleCached) {
    Tests::TempDirectory dir;
    const auto data = (dir / "data").string();
    const auto seeded =
        RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"seed", data, "--ends-in", "3h", "--place", "5"});
    ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "persistent" / "cgas_cache" / "tn_sample"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "native" / "ids.json"));
    const auto status = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"status", data});
    ASSERT_EQ(status.ExitCode, 0) << status.Err;
    // The lines are searched for one by one, so their order and the text around them may change.
    // The place of 5 given to the seed must show on both boards.
    for (const char* line :
         {"tournament sample-1 \"Weekly tournament\"", "state by the device clock: Active",
          "content tn_sample (in the content cache)", "board total_score: player place 5 of 12",
          "board max_score: player place 5 of 12", "pending score 0", "flags: none"}) {
        EXPECT_NE(status.Out.find(line), std::string::npos) << line << "\n" << status.Out;
    }
    // A second seed keeps the folder's user.
    const auto ids = Tests::ReadFileBytes(dir / "data" / "native" / "ids.json");
    // This seed has no options, so the tournament may change, but the file of ids must stay the
    // same byte for byte.
    ASSERT_EQ(RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"seed", data}).ExitCode, 0);
    EXPECT_EQ(Tests::ReadFileBytes(dir / "data" / "native" / "ids.json"), ids);
}

TEST(TournamentsTool, BundleChecksAndUsageErrorsAnswerWithTheirExitCodes) {
    Tests::TempDirectory dir;
    const auto junk = dir.Write("junk.cvr", "not a package");
    // The sample's boards have 12 rows, so 13 is the first place that is off them. The last row
    // relies on /proc, where Linux does not let ordinary folders be made, to fail whatever rights
    // the test runs with.
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        int ExitCode;
        const char* Says;
    } cases[] = {
        {"the sample with its banner",
         {"bundle", TALLYRUN_TOURNAMENTS_SAMPLE_BUNDLE, "--banner-type", "custom"},
         0,
         "a usable tournament bundle"},
        {"a banner kind it lacks",
         {"bundle", TALLYRUN_TOURNAMENTS_SAMPLE_BUNDLE, "--banner-type", "round"},
         2,
         "Banners holds no valid banner of the type \"round\""},
        {"no package", {"bundle", junk.string()}, 2, "not a resource package"},
        {"a bad duration", {"seed", (dir / "d").string(), "--ends-in", "2w"}, 2, "--ends-in"},
        {"a place off the boards", {"seed", (dir / "d").string(), "--place", "13"}, 2, "--place"},
        {"no folder", {"status", (dir / "missing").string()}, 2, "is not a folder"},
        {"an empty folder", {"status", dir.Path().string()}, 1, "no stored tournament"},
        {"a data folder that cannot be made", {"seed", "/proc/tallyrun-none"}, 1, "/proc/tallyrun-none"},
    };
    for (const auto& c : cases) {
        const auto run = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, c.Args);
        // Expectations and not assertions, so one failing row does not hide the rows after it. An
        // empty or unmakeable folder gives 1, bad arguments and unusable bundles give 2.
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Name << "\n" << run.Out << run.Err;
        EXPECT_NE((run.Out + run.Err).find(c.Says), std::string::npos) << c.Name << "\n"
                                                                       << run.Out << run.Err;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
