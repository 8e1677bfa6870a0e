// tallyrun-tournaments run as a user runs it.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Program.h"
#include "support/TempFiles.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Tests::RunProgram;

TEST(TournamentsTool, EncodeThenDumpGivesTheSameJson) {
    Tests::TempDirectory dir;
    const struct {
        const char* Kind;
        const char* Json;
    } cases[] = {
        {"ui_data", R"({"IsBannerShown":true,"IsTutorialShown":false})"},
        {"request", R"({"TimeZone":-100,"ScoreGroup":2,"Games":[{"Time":1700000000,"Score":40}]})"},
        {"reply", R"({"TournamentOptionalField":[{"Uuid":"t-1","Status":"active","GamesLeft":0,"TimeZone":1,)"
                  R"("ScoreGroup":2,"InfoOptionalField":[],"Scores":[{"U":"me","P":true,"Ms":5,"Mt":6,"Ts":7,)"
                  R"("Tt":8,"AvatarId":9}],"Achievements":[],"AchievedAvatars":[]}],)"
                  R"("TournamentResultOptionalField":[]})"},
        {"events_progress", R"({"SeenPlayerRanks":[1,-1],"SeenPlayerScores":[],"VisitedTournamentScreen":true,)"
                            R"("VisitedLeaderboards":false,"InitialGamesToCalibrate":3,"PendingScore":0,)"
                            R"("CalibrationEventSend":false,"NewTournamentEventSend":true,"FinishEventSend":false,)"
                            R"("CustomValues":{"IsParticipant":"True"},"TournamentId":"t-1"})"},
        {"saved_game_results", R"({"GameResults":[{"ResultId":5,"Token":"tok","Result":{"GameInfo":)"
                               R"({"Time":1,"Score":2},"HasServerTimeStamp":true}}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        const auto in = dir.Write(std::string(c.Kind) + ".json", c.Json);
        const auto out = dir / (std::string(c.Kind) + ".bin");
        const auto encoded = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"encode", c.Kind, in.string(), out.string()});
        ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
        const auto dumped = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"dump", out.string()});
        ASSERT_EQ(dumped.ExitCode, 0) << dumped.Err;
        EXPECT_EQ(nlohmann::json::parse(dumped.Out), nlohmann::json::parse(c.Json));
    }
    // What the tool writes is what the module reads.
    const auto ui = TournamentsSerializerFacade::TryDeserialize<TournamentsUiData>(
        Tests::ReadFileBytes(dir / "ui_data.bin"));
    ASSERT_TRUE(ui && *ui);
    EXPECT_TRUE((*ui)->IsBannerShown);
}

TEST(TournamentsTool, SaysWhatIsWrongWithExitCodes) {
    Tests::TempDirectory dir;
    const auto json = dir.Write("ui.json", R"({"IsBannerShown":true})");
    const auto damaged = dir.Write("damaged", std::string("\x01\x09\x00\x01", 4));
    const auto notJson = dir.Write("bad.json", "{");
    const auto wrongShape = dir.Write("shape.json", R"({"IsBannerShown":"yes"})");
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
        {"unwritable output", {"encode", "ui_data", json.string(), (dir / "ui.json" / "out").string()}, 1, ""},
    };
    for (const auto& c : cases) {
        const auto run = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, c.Args);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Name << ": " << run.Err;
        EXPECT_NE((run.Out + run.Err).find(c.Says), std::string::npos) << c.Name << ": " << run.Out << run.Err;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
