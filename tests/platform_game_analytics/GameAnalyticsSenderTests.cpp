// The game events as the records of a running game fill them, and the
// milestones that follow a finished game.
#include "core/json/JsonForm.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingGameErrors.h"
#include "platform/game_analytics/GameAnalyticsSender.h"
#include "session/headless/HeadlessGame.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Platform {
namespace {

using Tallyrun::Gameplay::GameType;
using Tallyrun::Gameplay::Headless::HeadlessGame;

class GameAnalytics : public ::testing::Test {
protected:
    // A prepared default game, and the sender over its records with the
    // saved counters given.
    std::shared_ptr<GameAnalyticsSender> MakeSender(Tallyrun::Analytics::UserAnalyticsData saved = {}) {
        game.PrepareDefaultGame("00000000323");
        game.RecordsProvider()->SetValue(GameAnalyticsSender::SaveKey, saved);
        const auto& s = game.Services();
        GameAnalyticsSender::Services services;
        services.DataProvider = game.RecordsProvider();
        services.GameProfile = s.GameProfileManager;
        services.Stages = s.StagesDataManager;
        services.Times = s.GameTimeManager;
        services.UserProfile = s.UserProfileManager;
        services.Matches = s.MatchesAnalyticsManager;
        services.GameModel = s.GameModelManager;
        return std::make_shared<GameAnalyticsSender>(std::move(services));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : (*analytics).Events()) {
            names.push_back(event.EventId);
        }
        return names;
    }

    Tests::TempDirectory dir;
    Fakes::ScopedRecordingGameErrors errors;
    Fakes::ScopedRecordingAnalytics analytics;
    HeadlessGame game{dir.Path()};
};

TEST_F(GameAnalytics, AnEndedDefaultGameSendsItsStageThenGameFinishWithTheirValues) {
    auto sender = MakeSender();
    auto& profile = *game.Services().GameProfileManager;
    profile.Set(&Tallyrun::Data::GameProfileData::Clears, 2);
    profile.Set(&Tallyrun::Data::GameProfileData::UserScore, 340);
    (*analytics).Clear();
    sender->SendStageFinish(0, false, 7);
    sender->SendGameFinish(GameFinishStatus::level_completed, 0, false);
    const auto events = (*analytics).Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].EventId, "g_stage_finish");
    EXPECT_EQ(events[0].Param("finish_type"), "auto");
    EXPECT_EQ(events[0].Param("numbers_left"), "7");
    EXPECT_EQ(events[0].Param("game_mode"), "default");
    EXPECT_EQ(events[0].Param("stage"), "3");
    EXPECT_EQ(events[0].Param("clear_count"), "0");
    EXPECT_EQ(events[1].EventId, "g_game_finish");
    EXPECT_EQ(events[1].Param("status"), "level_completed");
    EXPECT_EQ(events[1].Param("finish_type"), "auto");
    EXPECT_EQ(events[1].Param("clear_count"), "2");
    EXPECT_EQ(events[1].Param("score"), "340");
    EXPECT_EQ(events[1].Param("game_mode"), "default");
    EXPECT_EQ(events[1].Param("different_pairs_count"), "0") << "the match counters close the event";
    EXPECT_EQ(sender->Counters().CompletedLevelsCount, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"g_stage_finish", "g_game_finish", "solved1"}));
    EXPECT_EQ((*analytics).OpenBuilders(), 0u);
}

TEST_F(GameAnalytics, MilestonesFollowTheCompletedGames) {
    struct Case {
        std::int32_t Before;
        std::vector<std::string> Milestones;
    };
    const std::vector<Case> cases{
        {3, {}},
        {4, {"every5game", "solved5"}},
        {99, {"every5game", "every10game", "every50game", "every100game", "solved100"}},
        {1049, {"every5game", "every10game", "every30game", "every50game", "every75game"}},
        {199, {"every5game", "every10game", "every50game", "every100game", "solved200"}},
    };
    for (const Case& c : cases) {
        Tallyrun::Analytics::UserAnalyticsData saved;
        saved.CompletedLevelsCount = c.Before;
        auto sender = MakeSender(saved);
        (*analytics).Clear();
        sender->SendGameFinish(GameFinishStatus::level_completed, 0, false);
        auto names = Names();
        names.erase(names.begin());
        EXPECT_EQ(names, c.Milestones) << c.Before + 1;
    }
}

TEST_F(GameAnalytics, ALostEventGameHasNoMilestonesAndTheMeanClearTimeRoundsUp) {
    Tallyrun::Analytics::UserAnalyticsData saved;
    saved.CompletedLevelsCount = 4;
    saved.AllGameClearTimes = 61;
    auto sender = MakeSender(saved);
    game.Services().GameProfileManager->Set(&Tallyrun::Data::GameProfileData::Clears, 3);
    (*analytics).Clear();
    sender->SendGameFinish(GameFinishStatus::level_completed, static_cast<std::int32_t>(GameType::CrocoQuest), false);
    const auto events = (*analytics).Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Param("clear_1s"), "21");
    EXPECT_EQ(events[0].Param("game_mode"), "croco_quest");
    EXPECT_EQ(sender->Counters().AllGameClearTimes, 0);
}

TEST_F(GameAnalytics, AGameTypeWithoutANameSendsNothing) {
    auto sender = MakeSender();
    (*analytics).Clear();
    sender->SendStageFinish(static_cast<std::int32_t>(GameType::LiveOps), false, 0);
    sender->SendGameFinish(GameFinishStatus::level_completed, static_cast<std::int32_t>(GameType::LiveOps), true);
    EXPECT_TRUE((*analytics).Events().empty());
    EXPECT_EQ(sender->Counters().CompletedLevelsCount, 0) << "no counter changes after an unsent finish";
    EXPECT_EQ((*analytics).OpenBuilders(), 0u);
}

} // namespace
} // namespace Corvane::Platform
