// The module's analytics: every operation's parameters in order, the
// tutorial's sequence, the finish values and the participant notice.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tournaments/data/TournamentsEventProgressData.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/stats/TournamentsStatsEventsController.h"
#include "TournamentsFixture.h"

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

namespace A = TournamentsAnalytics;
using Params = std::vector<std::pair<std::string, std::string>>;

class AnalyticsTest : public TournamentsTest {
protected:
    std::vector<std::pair<std::string, Params>> Sent() {
        std::vector<std::pair<std::string, Params>> sent;
        for (const auto& event : _analytics->Events()) {
            sent.emplace_back(event.EventId, event.Params);
        }
        _analytics->Clear();
        return sent;
    }
};

TEST_F(AnalyticsTest, EveryOperationSendsItsParametersInOrder) {
    const Params basic{{"id", "Cup"}, {"module_ver", "2.4.0"}};
    auto with = [&](Params more) {
        Params all = basic;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* Name;
        std::function<void()> Send;
        std::string Event;
        Params Expected;
    } cases[] = {
        {"calibration finish", [] { A::TournamentCalibrationFinish("Cup", 3, 4, -5); },
         "tournaments_calibration_finish", with({{"loc", "3"}, {"skill_group", "4"}, {"time_zone", "-5"}})},
        {"a screen", [] { A::TournamentScreen("Cup", A::PopupType::tr_screen, "menu", 9); }, "tournaments_screen",
         with({{"screen", "tr_screen"}, {"placement", "menu"}})},
        {"the calibration screen", [] { A::TournamentScreen("Cup", A::PopupType::tr_calibration, "menu", 12); },
         "tournaments_screen", with({{"screen", "tr_calibration"}, {"placement", "menu"}, {"number", "12"}})},
        {"an action", [] { A::TournamentScreenAction("Cup", A::PopupType::tr_banner, A::CloseAction::play); },
         "tournaments_screen_action", with({{"action", "play"}, {"screen", "tr_banner"}})},
        {"the finish", [] { A::TournamentFinish("Cup", "gold", "1", "", "-1"); }, "tournaments_finish",
         with({{"award_sum", "gold"}, {"place_sum", "1"}, {"award_best", ""}, {"place_best", "-1"}})},
        {"a download error", [] { A::DownLoadError("Cup", ""); }, "tournaments_download_error",
         with({{"content", "resources"}, {"message", ""}})},
        {"a content error", [] { A::ContentError("Cup"); }, "tournaments_content_error",
         with({{"content", "resources"}})},
        {"a new tournament", [] { A::NewTournament("Cup", "wait"); }, "tournaments_new", with({{"state", "wait"}})},
        {"the first banner", [] { A::ShowBannerFirst("Cup"); }, "tournaments_show_banner_first", basic},
        {"a deep link", [] { A::Deeplink("leaderboards", true); }, "tournaments_deeplink",
         {{"url", "leaderboards"}, {"result", "1"}}},
        {"a bare report", [] { A::GameHandledException("", A::ExceptionReason::no_data); }, "game_handled_exception",
         {{"source", ""}, {"reason", "no_data"}, {"module", "Tournaments"}, {"version", "2.4.0"}}},
        {"a full report",
         [] { A::GameHandledException("string_serializer", A::ExceptionReason::parse_error, "last_error_data", "bad"); },
         "game_handled_exception",
         {{"source", "string_serializer"}, {"reason", "parse_error"}, {"module", "Tournaments"},
          {"version", "2.4.0"}, {"object", "last_error_data"}, {"message", "bad"}}},
    };
    for (const auto& c : cases) {
        c.Send();
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << c.Name;
        EXPECT_EQ(sent[0].first, c.Event) << c.Name;
        EXPECT_EQ(sent[0].second, c.Expected) << c.Name;
    }
    // The banner's screen and any stepped screen but the tutorial send nothing.
    A::TournamentScreen("Cup", A::PopupType::tr_banner, "menu");
    A::TournamentScreenWithStep("Cup", A::PopupType::tr_screen, "menu", 1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsTest, TheTutorialPagedForwardTwiceThenClosed) {
    A::TournamentScreenWithStep("Cup", A::PopupType::tr_onboarding, "menu", 1);
    for (int step = 1; step <= 2; ++step) {
        A::TournamentScreenActionWithStep("Cup", A::PopupType::tr_onboarding, A::CloseAction::continue_, step);
        A::TournamentScreenWithStep("Cup", A::PopupType::tr_onboarding, "menu", step + 1);
    }
    A::TournamentScreenActionWithStep("Cup", A::PopupType::tr_onboarding, A::CloseAction::ok, 3);
    std::vector<std::string> order;
    for (const auto& [event, params] : Sent()) {
        order.push_back(event == "tournaments_screen" ? "screen " + params[2].second
                                                      : params[2].second + " " + params[3].second);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"screen tr_onboarding1", "continue tr_onboarding1",
                                               "screen tr_onboarding2", "continue tr_onboarding2",
                                               "screen tr_onboarding3", "ok tr_onboarding3"}));
}

TEST_F(AnalyticsTest, TheFinishValuesOfNoneOneAndSeveralBoards) {
    using L = LeaderboardType;
    using T = TrophyType;
    auto standing = [](bool calibrated, std::vector<TournamentStanding::Board> boards,
                       std::vector<TournamentStanding::Achievement> achievements) {
        TournamentStanding s;
        s.IsCalibrated = calibrated;
        s.Boards = std::move(boards);
        s.Achievements = std::move(achievements);
        return s;
    };
    const struct {
        const char* Name;
        TournamentStanding Standing;
        TournamentFinishValues Expected;
    } cases[] = {
        {"not calibrated", standing(false, {{L::total_score, 0}}, {{L::total_score, T::Gold}}), {}},
        {"no boards", standing(true, {}, {}), {}},
        {"one board", standing(true, {{L::max_score, 4}}, {{L::max_score, T::Copper}}), {"copper", "5", "", ""}},
        {"one board, no achievement", standing(true, {{L::total_score, 0}}, {}), {"", "1", "", ""}},
        {"two boards, no rank on the best", standing(true, {{L::total_score, 1}, {L::max_score, -1}},
                                                    {{L::max_score, T::Silver}}),
         {"", "2", "silver", "0"}},
        {"two boards, the last medal of a kind wins",
         standing(true, {{L::max_score, 2}, {L::total_score, 0}},
                  {{L::total_score, T::Bronze}, {L::total_score, T::Gold}, {L::max_score, T::None}}),
         {"gold", "1", "none", "3"}},
        {"a best board only among several", standing(true, {{L::max_score, 0}, {L::None, 6}}, {}),
         {"", "-1", "", "7"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentFinishValues::Of(c.Standing), c.Expected) << c.Name;
    }
}

TEST_F(AnalyticsTest, TheParticipantNoticeComesOncePerTournamentAndTheFinishNeedsARank) {
    TournamentsStatsEventsController stats;
    std::vector<std::string> participants;
    std::vector<std::pair<std::string, std::int32_t>> finishes;
    stats.Initialize([&](const std::string& id) { participants.push_back(id); },
                     [&](const std::string& id, std::int32_t place) { finishes.emplace_back(id, place); });
    TournamentStanding current;
    current.Id = "t-1";
    current.IsCalibrated = true;
    current.HasPoints = true;
    current.Boards = {{LeaderboardType::total_score, 3}};
    TournamentsEventProgressData progress;
    for (int reply = 0; reply < 3; ++reply) {
        EXPECT_EQ(stats.ProceedTournamentUpdated(&current, progress), reply == 0) << reply;
    }
    EXPECT_EQ(participants, std::vector<std::string>{"t-1"});
    EXPECT_TRUE(progress.IsCustomValue("IsParticipant"));

    auto silent = current;
    silent.IsSilent = true;
    auto uncalibrated = current;
    uncalibrated.IsCalibrated = false;
    auto unranked = current;
    unranked.Boards[0].PlayerRank = -1;
    const std::vector<const TournamentStanding*> skippedOnes{nullptr, &silent, &uncalibrated, &unranked};
    for (const TournamentStanding* skipped : skippedOnes) {
        TournamentsEventProgressData fresh;
        stats.ProceedTournamentFinished(skipped);
        if (skipped != &unranked) {
            EXPECT_FALSE(stats.ProceedTournamentUpdated(skipped, fresh));
        }
    }
    stats.ProceedTournamentFinished(&current);
    EXPECT_EQ(finishes, (std::vector<std::pair<std::string, std::int32_t>>{{"t-1", 3}}));
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
