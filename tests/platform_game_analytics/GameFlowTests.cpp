// The game events as a played game sends them through the real sender, and
// what the sender does with damaged or unusual saved records.
#include "core/json/JsonForm.h"
#include "economy/api/BoosterType.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingGameErrors.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/game_analytics/GameAnalyticsSender.h"
#include "platform_game_analytics/SenderServices.h"
#include "records/serialization/StoreUserData.h"
#include "session/headless/HeadlessGame.h"
#include "session_controller/BoardText.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Platform {
namespace {

using Tallyrun::GameStartPlacement;
using Tallyrun::Gameplay::CellId;
using Tallyrun::Gameplay::Headless::HeadlessGame;
using Tallyrun::Gameplay::Testing::BoardText;

// Plays headless games that report through a real GameAnalyticsSender, then checks the events a
// recorder collected. The GameFlow fixture owns the temp folder and both recorders, and its Attach
// puts one sender into a game's services before the game starts, so the start events reach it.
// Further tests put a damaged counter record on disk or save a store selection, then check what
// the sender counts or sends. The last test swaps the event pool for one over a capturing sink, to
// see the JSON text the real builder makes.
constexpr const char* Seed = "00000000323";
// The 5s are the only open cells: their match clears the field.
const std::string ClearBoard = "ccccccc55";

// A game whose controller and modes report through a real sender over its
// own records.
class GameFlow : public ::testing::Test {
protected:
    // The same sender instance goes into both service sets, so the controller and the modes report
    // through one set of counters. The sender loads its counter record while it is being built, so
    // a record a test wants it to find must be on disk before this call.
    std::shared_ptr<GameAnalyticsSender> Attach(HeadlessGame& game,
                                                std::optional<GameStartPlacement> placement) {
        auto sender = std::make_shared<GameAnalyticsSender>(Testing::ServicesOver(game));
        game.Services().GameAnalyticsSender = sender;
        game.ModeServices().GameAnalyticsSender = sender;
        // The placement is captured by value because the lambda outlives this call's parameter.
        game.Services().StartPlacement = [placement] { return placement; };
        return sender;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->Events()) {
            names.push_back(event.EventId);
        }
        return names;
    }

    // Declared first so that it is destroyed last, after both recorders. Games made in a test body
    // or in a derived fixture are gone before it too, so no game outlives its folder.
    Tests::TempDirectory dir;
    Fakes::ScopedRecordingGameErrors errors;
    Fakes::ScopedRecordingAnalytics analytics;
};

// The two games use separate subfolders, so the second starts without the first one's records.
TEST_F(GameFlow, ANewGameFromTheMenuSendsItsStageStartThenItsGameStartAndNoneWithoutAPlacement) {
    {
        HeadlessGame game(dir.Path() / "menu");
        Attach(game, GameStartPlacement::mainScreen);
        game.StartDefaultGame(Seed);
        const auto events = analytics->Events();
        // Fatal, because the lines below index the first two events. More events may follow them.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0].EventId, "g_stage_start");
        EXPECT_EQ(events[0].Param("stage"), "1");
        EXPECT_EQ(events[1].EventId, "g_game_start");
        EXPECT_EQ(events[1].Param("source"), "mainScreen");
        EXPECT_EQ(events[1].Param("game_mode"), "default");
    }
    // Drops the first game's events, so the counts below belong to the second game alone.
    analytics->Clear();
    HeadlessGame game(dir.Path() / "none");
    Attach(game, std::nullopt);
    game.StartDefaultGame(Seed);
    // The stage start goes out whether or not there is a placement; the game start alone depends
    // on it.
    EXPECT_EQ(analytics->EventsNamed("g_stage_start").size(), 1u);
    EXPECT_TRUE(analytics->EventsNamed("g_game_start").empty());
}

TEST_F(GameFlow, AFieldClearInStageTwoFinishesTheStageCountsTheClearAndStartsStageThreeWithTheFirstSeed) {
    HeadlessGame game(dir.Path());
    Attach(game, GameStartPlacement::mainScreen);
    game.StartDefaultGame(Seed, BoardText(ClearBoard));
    ASSERT_TRUE(game.RunUntilIdle());
    // A copy, taken before Clear drops the event it came from. The last stage start is compared
    // with it.
    const auto firstSeed = analytics->EventsNamed("g_game_start").at(0).Param("seed");
    ASSERT_TRUE(firstSeed);
    // One clear already counted puts the game in stage 2. The finish still reports clear_count 1,
    // the clear event counts on to 2, and the next start is stage 3.
    game.Services().GameProfileManager->Set(&Tallyrun::Data::GameProfileData::Clears, 1);
    analytics->Clear();
    const auto board = game.Controller().Data()->GetBoardModel();
    // Cells count from 0: the seven c's of the board take 0 to 6, so the two 5s are cells 7 and 8.
    game.Controller().ProcessMatch(board->GetMatchInfo(CellId(7), CellId(8)), false);
    ASSERT_TRUE(game.RunUntilIdle());

    // The match may send other events as well. The filter ignores those but keeps the sending
    // order of these three, which is part of the check.
    std::vector<Fakes::RecordedEvent> stageEvents;
    for (const auto& event : analytics->Events()) {
        if (event.EventId == "g_stage_finish" || event.EventId == "g_game_clear" ||
            event.EventId == "g_stage_start") {
            stageEvents.push_back(event);
        }
    }
    ASSERT_EQ(stageEvents.size(), 3u) << ::testing::PrintToString(Names());
    EXPECT_EQ(stageEvents[0].EventId, "g_stage_finish");
    EXPECT_EQ(stageEvents[0].Param("finish_type"), "win");
    EXPECT_EQ(stageEvents[0].Param("stage"), "2");
    EXPECT_EQ(stageEvents[0].Param("clear_count"), "1");
    EXPECT_EQ(stageEvents[1].EventId, "g_game_clear");
    EXPECT_EQ(stageEvents[1].Param("count"), "2");
    EXPECT_EQ(stageEvents[1].Param("stage"), "2");
    EXPECT_EQ(stageEvents[2].EventId, "g_stage_start");
    EXPECT_EQ(stageEvents[2].Param("stage"), "3");
    EXPECT_EQ(stageEvents[2].Param("seed"), firstSeed) << "the game's first seed, not the new stage's";
    EXPECT_EQ(analytics->OpenBuilders(), 0u);
}

TEST_F(GameFlow, ADamagedCounterRecordIsReportedAndSetAsideAndANewOneCountsOn) {
    HeadlessGame game(dir.Path(), nullptr, errors.Shared());
    const auto file = dir.Path() / GameAnalyticsSender::SaveKey;
    // The stream below creates a file but no folders, so the key's parent folder must exist first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are on disk when
    // Attach builds the sender.
    std::ofstream(file, std::ios::binary) << "not a record at all";
    auto sender = Attach(game, std::nullopt);
    ASSERT_FALSE(errors->Reports().empty());
    EXPECT_EQ(errors->Reports().front().Object, GameAnalyticsSender::SaveKey);
    EXPECT_EQ(sender->Counters().CompletedLevelsCount, 0);
    std::ifstream aside(file.string() + ".corrupt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "not a record at all")
        << "its bytes are kept";

    game.PrepareDefaultGame(Seed);
    // The replacement record starts at 0, so one completed level must save as 1.
    sender->SendGameFinish(GameFinishStatus::level_completed, 0, false);
    // Writes out pending saves, so that the read below sees the new count.
    game.FlushSaves();
    const auto saved = game.RecordsProvider()->ReadValue<Tallyrun::Analytics::UserAnalyticsData>(
        GameAnalyticsSender::SaveKey);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CompletedLevelsCount, 1);
}

class StoreSelection : public GameFlow {
protected:
    // Saves a fresh store record with a single category, so a second call replaces the earlier
    // selection instead of adding to it.
    void Select(std::int32_t category, const std::string& item) {
        Tallyrun::UI::Store::StoreUserData store;
        store.Selection[category] = item;
        game.RecordsProvider()->SetValue(Tallyrun::UI::Store::StoreUserDataKey, store);
    }
    // Base members are built before this one, so the folder already exists when the game opens its
    // records there.
    HeadlessGame game{dir.Path()};
};

TEST_F(StoreSelection, OneCategoryIsItsJsonWithEveryQuoteBackslashedAndNoEnclosingQuotes) {
    auto sender = Attach(game, GameStartPlacement::mainScreen);
    game.PrepareDefaultGame(Seed);
    // Drops anything sent while preparing, so that the indexes below count only this test's own
    // sends.
    analytics->Clear();
    sender->SendGameStart("mainScreen");
    EXPECT_EQ(analytics->EventsNamed("g_game_start").at(0).Param("customization"), std::nullopt)
        << "no store record, no customization";

    // The selection is saved after the sender was built, and the next send must already carry it.
    Select(3, "theme_dark");
    sender->SendGameStart("mainScreen");
    sender->SendStageStart();
    // Index 1, as index 0 is the send without a store record. The selection {"3":"theme_dark"}
    // gets a backslash before each of its four quotes.
    EXPECT_EQ(analytics->EventsNamed("g_game_start").at(1).Param("customization"),
              R"({\"3\":\"theme_dark\"})");
    EXPECT_EQ(analytics->EventsNamed("g_stage_start").at(0).Param("customization"),
              R"({\"3\":\"theme_dark\"})");
}

// What the native side receives: the real builder's JSON text.
struct CapturingAnalytics final : IAnalytics {
    void SetCommonParam(std::string_view, std::string_view) override {}
    void RemoveCommonParam(std::string_view) override {}
    // Copies both views, since the text they point at need not outlive the call.
    void SendEvent(std::string_view eventId, std::string_view json, bool) override {
        Sent.emplace_back(std::string(eventId), std::string(json));
    }
    // Adds the opening brace and no common parameters, so the captured JSON holds just what the
    // event itself adds.
    void BeginEvent(std::string& buffer, std::string_view) override { buffer.push_back('{'); }
    void CompleteBuilder(std::string& buffer) override { buffer.push_back('}'); }
    void LogToFirebase(std::string_view) override {}
    void SetFirebaseCustomValue(std::string_view, std::string_view) override {}

    std::vector<std::pair<std::string, std::string>> Sent;
};

TEST_F(StoreSelection, AQuoteAndAControlCharacterInAnItemStillGiveValidJsonThatReadsBackToTheSelection) {
    auto sink = std::make_shared<CapturingAnalytics>();
    // SetPool hands back the pool it replaces. It is put back before the first assertion, because
    // a fatal one returns from the test and would leave this sink in place for later tests.
    const auto previous = CorvaneAnalytics::SetPool(std::make_shared<EventsPool>(sink));
    auto sender = Attach(game, std::nullopt);
    game.PrepareDefaultGame(Seed);
    // Six characters: a, a quote, b, a backslash, c and the control character 1. The last three
    // kinds of character are ones JSON text must escape.
    const std::string item = "a\"b\\c\x01";
    Select(12, item);
    sender->SendGameStart("mainScreen");
    CorvaneAnalytics::SetPool(previous);

    ASSERT_FALSE(sink->Sent.empty());
    const auto& [eventId, json] = sink->Sent.back();
    ASSERT_EQ(eventId, "g_game_start");
    const nlohmann::json event = nlohmann::json::parse(json);
    // Parsing the event removes one layer of escaping and leaves the quotes inside this text
    // backslashed. Putting it between quotes and parsing it as a JSON string removes the second
    // layer, and the outer parse then reads the selection object.
    const std::string customization = event.at("customization").get<std::string>();
    const nlohmann::json selection =
        nlohmann::json::parse(nlohmann::json::parse("\"" + customization + "\"").get<std::string>());
    EXPECT_EQ(selection, (nlohmann::json{{"12", item}}));
}

} // namespace
} // namespace Corvane::Platform
