// The tournaments module in the running game, headless, with no server and
// then with one on loopback.

#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "fakes/FakeWebServices.h"
#include "net_cgas/CgasWire.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "tournaments/data/TournamentsRequestData.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

// From the main menu, the first game's one pair (cells 0 and 1 of the first
// row), then the result screen.
const std::string WinFirstGame =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 2\n"
    "tap 22 517\nstep 2\ntap 63 517\nstep 420\n";

class TournamentsProgram : public ::testing::Test {
protected:
    void SetUp() override {
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        fs::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
            {"first_session_enabled", 1},
            {"first_session_field",
             Corvane::Tallyrun::Testing::OneMatchBoard()}}.dump();
    }

    Corvane::Tests::ProgramOutcome Play(const std::string& script) {
        const fs::path file = dir.Path() / ("script" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        return RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                             "--script", file.string()});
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
    EXPECT_EQ(played.Out.find("no link for \"Tournaments\""),
              played.Out.rfind("no link for \"Tournaments\""));

    const auto json = Dumped();
    ASSERT_TRUE(json.is_object());
    const auto& games = json["GameResults"];
    ASSERT_EQ(games.size(), 1u) << json.dump();
    EXPECT_GT(games[0]["Result"]["GameInfo"]["Score"].get<int>(), 0) << json.dump();
    // Under the logged-in user's token: the app's user id.
    EXPECT_FALSE(games[0]["Token"].get<std::string>().empty()) << json.dump();
}

// The game won offline waits; with a server named "Tournaments" the next
// start logs in, the waiting game goes with the first request after the
// server's clock is known, and the list of waiting games empties.
TEST_F(TournamentsProgram, AnOfflineGameGoesFromTheNextStartOnceTheServersClockIsKnown) {
    ASSERT_EQ(Play(WinFirstGame).ExitCode, 0);
    const auto waiting = Dumped()["GameResults"];
    ASSERT_EQ(waiting.size(), 1u) << waiting.dump();
    const auto offlineScore = waiting[0]["Result"]["GameInfo"]["Score"].get<int>();

    Corvane::Tests::FakeWebServices server;
    const auto reply = TournamentsSerializerFacade::Serialize(TournamentsResponseData());
    Corvane::Tests::FakeWebServices::Reply answer;
    answer.body.assign(reply.begin(), reply.end());
    answer.headers = {{"X-Vane-Time", "1700000000"}};
    server.Route("POST", "/2.0", {answer});
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("") << R"("}]})";
    // The next start: it logs in, then a game is won. So that the script
    // wins again, the game's saves and session count go back to before the
    // one-pair first game; the player's ids and the module's folder stay as
    // the first start left them.
    const fs::path ops = data / "persistent" / "save" / "ops";
    fs::rename(ops, dir.Path() / "ops");
    fs::remove_all(data / "persistent");
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::rename(dir.Path() / "ops", ops);
    auto ids = nlohmann::json::parse(std::ifstream(data / "native" / "ids.json"));
    ids["sessions"] = 0;
    std::ofstream(data / "native" / "ids.json") << ids.dump();
    const auto played = Play(WinFirstGame);
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("x-vane-action"), "session");
    EXPECT_EQ(requests[1].Header("x-vane-action"), "game");
    EXPECT_EQ(requests[0].Header("x-vane-cuid"), requests[1].Header("x-vane-cuid"));
    auto decoded = [](const std::string& body) {
        const auto read = TournamentsSerializerFacade::TryDeserialize<TournamentsRequestData>(
            std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
        return read && read.Value() ? *read.Value() : TournamentsRequestData();
    };
    // Before the server's clock is known nothing waiting goes.
    EXPECT_TRUE(decoded(requests[0].body).Games.empty());
    const auto sent = decoded(requests[1].body).Games;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Score, offlineScore);
    EXPECT_GT(sent[1].Score, 0);
    // Both on the server's clock, run on by the real seconds the plays took
    // (the machine's own clock is years later); the offline game before.
    EXPECT_LE(sent[0].Time, sent[1].Time);
    for (const auto& game : sent) {
        EXPECT_GE(game.Time, 1700000000 - 600);
        EXPECT_LE(game.Time, 1700000000 + 120);
    }
    EXPECT_TRUE(Dumped()["GameResults"].empty());
}

// A tournament stored by the tool with its bundle in the content cache, and
// no server: the game takes the stored reply over, loads the bundle (the
// tournament exists only once its content is loaded) and sends the new
// tournament's notice, once over two starts.
TEST_F(TournamentsProgram, ASeededTournamentIsActiveInTheGameWithItsNoticeSentOnce) {
    const auto seeded = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"seed", data.string()});
    ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    const auto before = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"status", data.string()});
    EXPECT_NE(before.Out.find("progress of (none)"), std::string::npos) << before.Out;
    for (int start = 0; start < 2; ++start) {
        const auto ran =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "300", "--data-dir", data.string()});
        ASSERT_EQ(ran.ExitCode, 0) << ran.Err;
    }
    const auto after = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"status", data.string()});
    ASSERT_EQ(after.ExitCode, 0) << after.Err;
    for (const char* line : {"state by the device clock: Active", "content tn_sample (in the content cache)",
                             "progress of sample-1:", "notices sent: new yes"}) {
        EXPECT_NE(after.Out.find(line), std::string::npos) << line << "\n" << after.Out;
    }
    const auto notices =
        Corvane::Tallyrun::Testing::Events(data / "native" / "analytics.log", "tournaments_new");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]["params"].value("state", ""), "active") << notices[0].dump();
}

// The score of a game won in a seeded tournament waits for the server; the
// stored reply the next start applies again does not account for it, and
// the menu's banner shows the score with it as waiting.
TEST_F(TournamentsProgram, APendingScoreOfASeededTournamentSurvivesARestart) {
    ASSERT_EQ(RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"seed", data.string()}).ExitCode, 0);
    const auto pending = [&] {
        const auto status = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"status", data.string()});
        EXPECT_EQ(status.ExitCode, 0) << status.Err;
        const auto at = status.Out.find("pending score ");
        return at == std::string::npos ? -1 : std::stoi(status.Out.substr(at + 14));
    };
    ASSERT_EQ(Play(WinFirstGame).ExitCode, 0);
    const int waiting = pending();
    EXPECT_GT(waiting, 0);
    const fs::path menu = dir.Path() / "menu.json";
    const auto restarted = Play("step 300\ntree " + menu.string() + "\n");
    ASSERT_EQ(restarted.ExitCode, 0) << restarted.Err;
    EXPECT_EQ(pending(), waiting);
    const nlohmann::json tree = Corvane::Tallyrun::Testing::ReadJson(menu);
    const nlohmann::json* score = Corvane::Tallyrun::Testing::Find(
        tree,
        "WindowsCanvas/MainMenuView(Clone)/Content/Banners/BannerStrip/Viewport/Content/TournamentBanner/"
        "TournamentsBanner/TournamentsBannerView(Clone)/Score");
    ASSERT_NE(score, nullptr);
    std::string total = std::to_string(1500 + waiting);
    for (int i = static_cast<int>(total.size()) - 3; i > 0; i -= 3) {
        total.insert(static_cast<std::size_t>(i), ",");
    }
    EXPECT_EQ(score->value("text", ""), "Score: " + total + " (waiting)");
}

// The game won in a seeded tournament waits for the server: the result
// card's total and the player's row on the total's board show the score with
// it counted, marked as waiting, as the banner does; the best's board keeps
// the player's best, marked as waiting too. The podium over the boards says
// the same of the player's place, after the restart as before it.
TEST_F(TournamentsProgram, AWaitingGameCountsInTheResultCardsTotalThePlayersRowsAndThePodium) {
    ASSERT_EQ(RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"seed", data.string()}).ExitCode, 0);
    const fs::path result = dir.Path() / "result.json";
    ASSERT_EQ(Play(WinFirstGame + "tree " + result.string() + "\n").ExitCode, 0);
    const auto status = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"status", data.string()});
    const auto at = status.Out.find("pending score ");
    ASSERT_NE(at, std::string::npos) << status.Out;
    const int waiting = std::stoi(status.Out.substr(at + 14));
    const auto grouped = [](int score) {
        std::string text = std::to_string(score);
        for (int i = static_cast<int>(text.size()) - 3; i > 0; i -= 3) {
            text.insert(static_cast<std::size_t>(i), ",");
        }
        return text;
    };
    const auto textAt = [](const nlohmann::json& tree, const std::string& path) {
        const nlohmann::json* node = Corvane::Tallyrun::Testing::Find(tree, path);
        return node ? node->value("text", "") : std::string("(not shown)");
    };
    const std::string places =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/TournamentsWidget(Clone)/Faces/Places/";
    const nlohmann::json card = Corvane::Tallyrun::Testing::ReadJson(result);
    EXPECT_EQ(textAt(card, places + "Row1/Name"), "Total score");
    EXPECT_EQ(textAt(card, places + "Row1/Position"), grouped(1500 + waiting) + " (waiting)");
    EXPECT_EQ(Corvane::Tallyrun::Testing::Find(card, places + "Row1/NoInternet"), nullptr) << "no dash";
    EXPECT_EQ(textAt(card, places + "ScoreRow/Name"), "Waiting for the server");
    EXPECT_EQ(textAt(card, places + "ScoreRow/Score"), std::to_string(waiting));

    const std::string banner =
        "WindowsCanvas/MainMenuView(Clone)/Content/Banners/BannerStrip/Viewport/Content/"
        "TournamentBanner/TournamentsBanner/TournamentsBannerView(Clone)";
    const std::string screen = "WindowsCanvas/TournamentsLeaderboards(Clone)/";
    const fs::path totals = dir.Path() / "totals.json";
    const fs::path boards = dir.Path() / "boards.json";
    // The first opening's tutorial, three pages to its end; then the best's
    // tab makes its page beside the total's.
    std::string tutorial;
    for (int page = 0; page < 3; ++page) {
        tutorial += "press WindowsCanvas/TournamentsTutorialPopUp(Clone)/Card/Button\nstep 40\n";
    }
    ASSERT_EQ(Play("step 300\npress " + banner + "\nstep 200\n" + tutorial + "tree " + totals.string() +
                   "\npress " + screen + "Top/Tabs/Panel/Items/Tab(Clone)[1]\nstep 100\ntree " +
                   boards.string() + "\n")
                  .ExitCode,
              0);
    // The player's place on the podium, whichever of the three it is.
    const auto podiumScore = [&](const nlohmann::json& tree) {
        for (const char* place : {"Gold", "Silver", "Bronze"}) {
            const std::string shownAt = screen + "Top/Prizes/" + place + "/";
            if (textAt(tree, shownAt + "Name") == "You") {
                return textAt(tree, shownAt + "Score");
            }
        }
        return std::string("(not on the podium)");
    };
    const nlohmann::json totalsShown = Corvane::Tallyrun::Testing::ReadJson(totals);
    EXPECT_EQ(podiumScore(totalsShown), grouped(1500 + waiting) + " (waiting)");
    // The other places' scores (the seed's 1950 and 1800 above the player's)
    // in the player's digit groups.
    for (const char* place : {"Gold", "Silver", "Bronze"}) {
        const std::string shownAt = screen + "Top/Prizes/" + place + "/";
        if (textAt(totalsShown, shownAt + "Name") == "You") {
            continue;
        }
        std::string digits = textAt(totalsShown, shownAt + "Score");
        std::erase(digits, ',');
        ASSERT_FALSE(digits.empty()) << place;
        ASSERT_TRUE(std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) << digits;
        EXPECT_EQ(textAt(totalsShown, shownAt + "Score"), grouped(std::stoi(digits))) << place;
    }
    // The player's row on each board, in the strip's order: the total's,
    // then the best's.
    const nlohmann::json shown = Corvane::Tallyrun::Testing::ReadJson(boards);
    std::vector<std::string> rows;
    for (const auto& entry : shown) {
        const std::string path = entry.value("path", "");
        if (path.starts_with(screen + "Body/Leaderboards/Pages/Strip/") &&
            path.find("/Row") != std::string::npos && path.ends_with("/Name") &&
            entry.value("text", "") == "You") {
            rows.push_back(textAt(shown, path.substr(0, path.size() - 4) + "Score"));
        }
    }
    ASSERT_EQ(rows.size(), 2u) << shown.dump();
    EXPECT_EQ(rows[0], grouped(1500 + waiting) + " (waiting)");
    EXPECT_TRUE(rows[1].ends_with(" (waiting)")) << rows[1];
    EXPECT_NE(rows[1], rows[0]) << "the best's board counts no sum";
    EXPECT_EQ(podiumScore(shown), rows[1]) << "the best's podium as its row";
}

// A running tournament as a server answers for the player, at the device's
// own time: three rows, the player's with `score`.
Corvane::Tests::FakeWebServices::Reply TournamentReply(std::int64_t now, std::int32_t score) {
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = "cup-1";
    tournament.Status = "active";
    TournamentsResponseTournamentInfoData info;
    info.Name = "Loopback cup";
    info.Cgas = "tn_sample";
    info.StartTime = now - 3600;
    info.EndTime = now + 86400;
    info.HasTotalScore = true;
    info.Trophies.push_back({1, "total_score", "gold", 1});
    tournament.SetInfo(&info);
    for (const auto& [name, points] :
         {std::pair<std::string, std::int32_t>{"Player 1", 300}, {"You", score}, {"Player 3", 100}}) {
        TournamentsResponseTournamentLeaderboardData row;
        row.U = name;
        row.P = name == "You";
        row.Ts = points;
        row.Tt = now - 60;
        tournament.Scores.push_back(std::move(row));
    }
    TournamentsResponseData reply;
    reply.SetTournament(&tournament);
    const auto bytes = TournamentsSerializerFacade::Serialize(reply);
    Corvane::Tests::FakeWebServices::Reply answer;
    answer.body.assign(bytes.begin(), bytes.end());
    answer.headers = {{"X-Vane-Time", std::to_string(now)}};
    return answer;
}

// With a tournament server and a content host named in the player's server
// settings: the log-in's reply names a running tournament, its bundle comes
// from the content host, and a game won shows in the next status through
// the server's answer to it.
TEST_F(TournamentsProgram, WithAServerAndAContentHostAPlayedGameShowsInTheNextStatus) {
    namespace Wire = Corvane::CGAS::Wire;
    std::ifstream file(TALLYRUN_TOURNAMENTS_SAMPLE_BUNDLE, std::ios::binary);
    const std::string bundle{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bundle.empty());
    Corvane::Tests::FakeWebServices server;
    server.Route("GET", "/cgas/coord", {Wire::Answer(Wire::CoordReply({server.Url("/cdn")}))});
    // Other modules ask the content service too: only the bundle is listed.
    Corvane::Tests::FakeWebServices::Reply listing;
    listing.bodyFrom =
        [entry = Wire::ResourcesReply({{"tn_sample", "tag-1", "files/tn_sample", 86400, Wire::Crc(bundle)}})](
            const Corvane::Tests::FakeWebServices::RecordedRequest& request) {
            return request.body.find("tn_sample") != std::string::npos ? entry : Wire::ResourcesReply({});
        };
    server.Route("POST", "/cgas/content", {listing});
    server.Route("GET", "/cdn/files/tn_sample", {Wire::Answer(bundle)});
    const std::int64_t now = std::time(nullptr);
    server.Route("POST", "/2.0", {TournamentReply(now, 0), TournamentReply(now, 500)});
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("")
        << R"("}, {"moduleName": "CGAS", "link": ")" << server.Url("/cgas/") << R"("}]})";

    const auto played = Play(WinFirstGame);
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    EXPECT_EQ(server.RequestCount("/cdn/files/tn_sample"), 1u);
    const auto requests = server.Requests();
    std::vector<std::string> actions;
    for (const auto& request : requests) {
        if (request.path == "/2.0") {
            actions.push_back(request.Header("x-vane-action"));
        }
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"session", "game"}));

    const auto status = RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"status", data.string()});
    ASSERT_EQ(status.ExitCode, 0) << status.Err;
    for (const char* line :
         {"tournament cup-1 \"Loopback cup\"", "state by the device clock: Active",
          "content tn_sample (in the content cache)", "board total_score: player place 1 of 3",
          "progress of cup-1:", "notices sent: new yes", "games waiting for the server 0"}) {
        EXPECT_NE(status.Out.find(line), std::string::npos) << line << "\n" << status.Out;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
