// The tournaments module in the running game, headless, with no server and
// then with one on loopback.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_run/SavedProfiles.h"
#include "fakes/FakeWebServices.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "tournaments/data/TournamentsRequestData.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

// From the main menu, the first game's one pair (cells 0 and 1 of the first
// row), then the result screen.
const std::string WinFirstGame = "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 2\n"
                                 "tap 22 517\nstep 2\ntap 63 517\nstep 420\n";

class TournamentsProgram : public ::testing::Test {
protected:
    void SetUp() override {
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        fs::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json")
            << nlohmann::json{{"first_session_enabled", 1}, {"first_session_field", Corvane::Tallyrun::Testing::OneMatchBoard()}}.dump();
    }

    Corvane::Tests::ProgramOutcome Play(const std::string& script) {
        const fs::path file = dir.Path() / ("script" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        return RunProgram(TALLYRUN_PROGRAM,
                          {"--headless", "--frames", "1", "--data-dir", data.string(), "--script", file.string()});
    }

    // As the tool takes it: the file's own name, for its newest copy.
    fs::path SavedGames() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.tournaments" / "saved_game_results";
    }
    nlohmann::json Dumped() const {
        const auto dumped = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"dump", SavedGames().string()});
        EXPECT_EQ(dumped.ExitCode, 0) << dumped.Err;
        return nlohmann::json::parse(dumped.Out, nullptr, false);
    }

    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    int runs = 0;
};

TEST_F(TournamentsProgram, OfflineAWonGameWaitsForTheServerAndTheToolListsIt) {
    const auto played = Play(WinFirstGame);
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    // Without a link nothing is sent, and it says so once.
    EXPECT_EQ(played.Out.find("no link for \"Tournaments\""), played.Out.rfind("no link for \"Tournaments\""));

    const auto json = Dumped();
    ASSERT_TRUE(json.is_object());
    const auto& games = json["GameResults"];
    ASSERT_EQ(games.size(), 1u) << json.dump();
    EXPECT_GT(games[0]["Result"]["GameInfo"]["Score"].get<int>(), 0) << json.dump();
    // Under the logged-in user's token: the app's user id.
    EXPECT_FALSE(games[0]["Token"].get<std::string>().empty()) << json.dump();
}

// With a server named "Tournaments" the start logs in; the won game goes
// with the first request after the server's clock is known, and the list
// of waiting games empties.
TEST_F(TournamentsProgram, WithAServerTheGameGoesOnceTheServersClockIsKnown) {
    Corvane::Tests::FakeWebServices server;
    const auto reply = TournamentsSerializerFacade::Serialize(TournamentsResponseData());
    Corvane::Tests::FakeWebServices::Reply answer;
    answer.body.assign(reply.begin(), reply.end());
    answer.headers = {{"X-Vane-Time", "1700000000"}};
    server.Route("POST", "/2.0", {answer});
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("") << R"("}]})";
    const auto played = Play(WinFirstGame);
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("x-vane-action"), "session");
    EXPECT_EQ(requests[1].Header("x-vane-action"), "game");
    EXPECT_EQ(requests[0].Header("x-vane-cuid"), requests[1].Header("x-vane-cuid"));
    const auto sent = TournamentsSerializerFacade::TryDeserialize<TournamentsRequestData>(std::span(
        reinterpret_cast<const std::uint8_t*>(requests[1].body.data()), requests[1].body.size()));
    ASSERT_TRUE(sent && sent.Value());
    ASSERT_EQ(sent.Value()->Games.size(), 1u);
    EXPECT_GT(sent.Value()->Games[0].Score, 0);
    EXPECT_EQ(sent.Value()->Games[0].Time, 1700000000);
    EXPECT_TRUE(Dumped()["GameResults"].empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
