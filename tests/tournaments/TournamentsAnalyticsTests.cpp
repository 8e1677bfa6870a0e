// The module's analytics: every operation's parameters in order, the
// tutorial's sequence, the finish values and the participant notice.

#include "TournamentsFixture.h"
#include "TournamentsTestSupport.h"
#include "tournaments/data/TournamentsEventProgressData.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/stats/TournamentsStatsEventsController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

namespace A = TournamentsAnalytics;
using Params = std::vector<std::pair<std::string, std::string>>;

// Adds to the base fixture one way of reading what was sent: plain pairs of event id and
// parameters, which can be compared with == and so check the order of the parameters too.
class AnalyticsTest : public TournamentsTest {
protected:
    // Hands over the recorded events and empties the recorder, so each call sees only what was
    // sent since the one before. A test that needs the list twice has to keep the result.
    std::vector<std::pair<std::string, Params>> Sent() {
        std::vector<std::pair<std::string, Params>> sent;
        for (const auto& event : _analytics->Events()) {
            sent.emplace_back(event.EventId, event.Params);
        }
        // Must come after the copy above. Without it the second row of a case table would find two
        // events where one is expected.
        _analytics->Clear();
        return sent;
    }
};

TEST_F(AnalyticsTest, EveryOperationSendsItsParametersInOrder) {
    const Params basic{{"id", "Cup"}, {"module_ver", "2.4.0"}};
    // Appends to a copy, so the shared leading pair stays as it is for the next row.
    auto with = [&](Params more) {
        Params all = basic;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Two rows differ in what becomes of the last argument: 9 given with tr_screen leaves no
    // trace, while 12 given with tr_calibration is sent as "number".
    const struct {
        const char* Name;
        // The call is wrapped so that building the table sends nothing; each row sends its event
        // only when the loop reaches it.
        std::function<void()> Send;
        std::string Event;
        // The whole list in sending order. The deep link and the exception reports spell theirs
        // out because they don't begin with the id and module_ver pair.
        Params Expected;
    } cases[] = {
        {"calibration finish", [] { A::TournamentCalibrationFinish("Cup", 3, 4, -5); },
         "tournaments_calibration_finish", with({{"loc", "3"}, {"skill_group", "4"}, {"time_zone", "-5"}})},
        {"a screen", [] { A::TournamentScreen("Cup", A::PopupType::tr_screen, "menu", 9); },
         "tournaments_screen", with({{"screen", "tr_screen"}, {"placement", "menu"}})},
        {"the calibration screen",
         [] { A::TournamentScreen("Cup", A::PopupType::tr_calibration, "menu", 12); }, "tournaments_screen",
         with({{"screen", "tr_calibration"}, {"placement", "menu"}, {"number", "12"}})},
        {"an action", [] { A::TournamentScreenAction("Cup", A::PopupType::tr_banner, A::CloseAction::play); },
         "tournaments_screen_action", with({{"action", "play"}, {"screen", "tr_banner"}})},
        {"the finish", [] { A::TournamentFinish("Cup", "gold", "1", "", "-1"); }, "tournaments_finish",
         with({{"award_sum", "gold"}, {"place_sum", "1"}, {"award_best", ""}, {"place_best", "-1"}})},
        {"a download error", [] { A::DownLoadError("Cup", ""); }, "tournaments_download_error",
         with({{"content", "resources"}, {"message", ""}})},
        {"a content error", [] { A::ContentError("Cup"); }, "tournaments_content_error",
         with({{"content", "resources"}})},
        {"a new tournament", [] { A::NewTournament("Cup", "wait"); }, "tournaments_new",
         with({{"state", "wait"}})},
        {"the first banner", [] { A::ShowBannerFirst("Cup"); }, "tournaments_show_banner_first", basic},
        {"a deep link",
         [] { A::Deeplink("leaderboards", true); },
         "tournaments_deeplink",
         {{"url", "leaderboards"}, {"result", "1"}}},
        {"a bare report",
         [] { A::GameHandledException("", A::ExceptionReason::no_data); },
         "game_handled_exception",
         {{"source", ""}, {"reason", "no_data"}, {"module", "Tournaments"}, {"version", "2.4.0"}}},
        {"a full report",
         [] {
             // Giving the last two arguments adds "object" and "message" behind "version". The
             // bare report leaves them out, and its list ends at "version" with no empty entries.
             A::GameHandledException("string_serializer", A::ExceptionReason::parse_error, "last_error_data",
                                     "bad");
         },
         "game_handled_exception",
         {{"source", "string_serializer"},
          {"reason", "parse_error"},
          {"module", "Tournaments"},
          {"version", "2.4.0"},
          {"object", "last_error_data"},
          {"message", "bad"}}},
    };
    for (const auto& c : cases) {
        c.Send();
        const auto sent = Sent();
        // Has to stop the test on a mismatch, since the lines below index sent[0].
        ASSERT_EQ(sent.size(), 1u) << c.Name;
        EXPECT_EQ(sent[0].first, c.Event) << c.Name;
        EXPECT_EQ(sent[0].second, c.Expected) << c.Name;
    }
    // The banner's screen and any stepped screen but the tutorial send nothing.
    A::TournamentScreen("Cup", A::PopupType::tr_banner, "menu");
    A::TournamentScreenWithStep("Cup", A::PopupType::tr_screen, "menu", 1);
    // The last pass of the loop drained the recorder, so an empty list here speaks for the two
    // calls above alone.
    EXPECT_TRUE(Sent().empty());
}

// Plays a three-page tutorial and flattens the events to short texts, so that one comparison
// checks the order of screens and actions together with their step numbers.
TEST_F(AnalyticsTest, TheTutorialPagedForwardTwiceThenClosed) {
    A::TournamentScreenWithStep("Cup", A::PopupType::tr_onboarding, "menu", 1);
    for (int step = 1; step <= 2; ++step) {
        // The action carries the step being left and the screen after it the next one: at step 1
        // this gives "continue tr_onboarding1", then "screen tr_onboarding2".
        A::TournamentScreenActionWithStep("Cup", A::PopupType::tr_onboarding, A::CloseAction::continue_,
                                          step);
        A::TournamentScreenWithStep("Cup", A::PopupType::tr_onboarding, "menu", step + 1);
    }
    A::TournamentScreenActionWithStep("Cup", A::PopupType::tr_onboarding, A::CloseAction::ok, 3);
    std::vector<std::string> order;
    // Indexes 0 and 1 hold id and module_ver. A screen event has its screen name at 2; an action
    // event has the action at 2 and the screen name at 3. The step is glued to the name, as in
    // "tr_onboarding3".
    for (const auto& [event, params] : Sent()) {
        order.push_back(event == "tournaments_screen" ? "screen " + params[2].second
                                                      : params[2].second + " " + params[3].second);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"screen tr_onboarding1", "continue tr_onboarding1",
                                               "screen tr_onboarding2", "continue tr_onboarding2",
                                               "screen tr_onboarding3", "ok tr_onboarding3"}));
}

// Places are sent one-based: rank 4 becomes "5", rank 0 becomes "1" and a missing rank of -1
// becomes "0". A single board fills the first pair whatever its type, so a lone max_score board
// with rank 4 and a copper medal gives "copper" and "5" there and leaves the second pair empty.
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
    // With several boards the first pair belongs to total_score. In the last row no such board
    // exists, so its place is "-1", which differs from the "0" of a board without a rank. The
    // second place there is "7", from the rank 6 of the None board and not from the 0 of the
    // max_score board before it.
    const struct {
        const char* Name;
        TournamentStanding Standing;
        // In the order of the finish event: award and place of the total, then award and place of
        // the best.
        TournamentFinishValues Expected;
    } cases[] = {
        {"not calibrated", standing(false, {{L::total_score, 0}}, {{L::total_score, T::Gold}}), {}},
        {"no boards", standing(true, {}, {}), {}},
        {"one board",
         standing(true, {{L::max_score, 4}}, {{L::max_score, T::Copper}}),
         {"copper", "5", "", ""}},
        {"one board, no achievement", standing(true, {{L::total_score, 0}}, {}), {"", "1", "", ""}},
        {"two boards, no rank on the best",
         standing(true, {{L::total_score, 1}, {L::max_score, -1}}, {{L::max_score, T::Silver}}),
         {"", "2", "silver", "0"}},
        {"two boards, the last medal of a kind wins",
         standing(true, {{L::max_score, 2}, {L::total_score, 0}},
                  {{L::total_score, T::Bronze}, {L::total_score, T::Gold}, {L::max_score, T::None}}),
         {"gold", "1", "none", "3"}},
        {"a best board only among several",
         standing(true, {{L::max_score, 0}, {L::None, 6}}, {}),
         {"", "-1", "", "7"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentFinishValues::Of(c.Standing), c.Expected) << c.Name;
    }
}

// The first callback takes the participant notice, the second the finish. Progress is kept in a
// record the caller passes in, which is what makes repeated replies harmless.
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
    // The same standing arrives three times. Only the first call returns true, because it is the
    // one that marks the record; the later two find the mark and raise nothing.
    for (int reply = 0; reply < 3; ++reply) {
        EXPECT_EQ(stats.ProceedTournamentUpdated(&current, progress), reply == 0) << reply;
    }
    EXPECT_EQ(participants, std::vector<std::string>{"t-1"});
    EXPECT_TRUE(progress.IsCustomValue("IsParticipant"));

    // Each copy breaks a single condition of a standing that would otherwise pass, so a refusal
    // can be put down to that condition.
    auto silent = current;
    silent.IsSilent = true;
    auto uncalibrated = current;
    uncalibrated.IsCalibrated = false;
    auto unranked = current;
    // -1 means that the player has no place on the board. Boards is a vector held by value, so
    // `current` keeps its rank of 3 for the last check.
    unranked.Boards[0].PlayerRank = -1;
    const std::vector<const TournamentStanding*> skippedOnes{nullptr, &silent, &uncalibrated, &unranked};
    for (const TournamentStanding* skipped : skippedOnes) {
        // A new record for each pass: with the one used above, a refusal could come from its
        // IsParticipant mark instead of the broken condition.
        TournamentsEventProgressData fresh;
        stats.ProceedTournamentFinished(skipped);
        // The unranked copy is still calibrated and has points, and only the finish depends on a
        // rank, so no refusal of the update is expected of it.
        if (skipped != &unranked) {
            EXPECT_FALSE(stats.ProceedTournamentUpdated(skipped, fresh));
        }
    }
    stats.ProceedTournamentFinished(&current);
    // A single entry also shows that the four skipped calls raised nothing. The callback gets the
    // rank as it stands, 3, not the one-based place used in the analytics.
    EXPECT_EQ(finishes, (std::vector<std::pair<std::string, std::int32_t>>{{"t-1", 3}}));
}

// A rank is the zero-based position of the marked row once the rows are ordered by score, highest
// first, and by time for equal scores.
TEST_F(AnalyticsTest, AReplysTournamentStandsAsItsEventReadsIt) {
    using L = LeaderboardType;
    using Row = TournamentsResponseTournamentLeaderboardData;
    // Name, marked, best score and its time, total score and its time.
    auto row = [](bool player, std::int32_t ms, std::int64_t mt, std::int32_t ts, std::int64_t tt) {
        return Row{"r", player, ms, mt, ts, tt, 0};
    };
    auto tournament = [](std::vector<Row> rows, bool total, bool best, std::int32_t gamesLeft = 0) {
        TournamentsResponseTournamentData t;
        t.Uuid = "t-1";
        t.GamesLeft = gamesLeft;
        auto info = ValidInfo();
        info.IsSilent = false;
        info.HasTotalScore = total;
        info.HasMaxScore = best;
        t.SetInfo(&info);
        t.Scores = std::move(rows);
        return t;
    };
    // The row is marked and has scores, yet without the info block neither a board nor points are
    // expected. GamesLeft is 0, so the standing still counts as calibrated.
    auto withoutInfo = tournament({row(true, 5, 1, 5, 1)}, true, true);
    withoutInfo.SetInfo(nullptr);
    // In the first row the totals 1, 7, 3 put the player's 7 at rank 0, while the best scores 9,
    // 5, 1 put the 5 at rank 1. In the third both scores are 0, so the player's earlier time of 3
    // doesn't lift the row above the other and the rank stays 1. A best score of 8 with a total of
    // 0 means no points.
    const struct {
        const char* Name;
        TournamentsResponseTournamentData Tournament;
        std::vector<std::pair<L, std::int32_t>> Boards;
        bool HasPoints;
        bool IsCalibrated;
    } cases[] = {
        {"higher scores first, the total board first",
         tournament({row(false, 9, 1, 1, 1), row(true, 5, 1, 7, 1), row(false, 1, 1, 3, 1)}, true, true),
         {{L::total_score, 0}, {L::max_score, 1}},
         true,
         true},
        {"an equal score goes to the earlier time",
         tournament({row(false, 5, 9, 5, 9), row(true, 5, 3, 5, 3)}, false, true),
         {{L::max_score, 0}},
         true,
         true},
        {"scores of 0 keep the server's order",
         tournament({row(false, 0, 9, 0, 9), row(true, 0, 3, 0, 3)}, true, false),
         {{L::total_score, 1}},
         false,
         true},
        {"points come from the total board",
         tournament({row(true, 8, 1, 0, 1), row(false, 2, 1, 4, 1)}, true, true),
         {{L::total_score, 1}, {L::max_score, 0}},
         false,
         true},
        {"no marked row, still calibrating",
         tournament({row(false, 5, 1, 5, 1)}, true, false, 2),
         {{L::total_score, -1}},
         false,
         false},
        {"no info block", withoutInfo, {}, false, true},
    };
    for (const auto& c : cases) {
        const auto standing = TournamentStanding::Of(c.Tournament);
        std::vector<std::pair<L, std::int32_t>> boards;
        for (const auto& board : standing.Boards) {
            boards.emplace_back(board.Type, board.PlayerRank);
        }
        EXPECT_EQ(boards, c.Boards) << c.Name;
        EXPECT_EQ(standing.HasPoints, c.HasPoints) << c.Name;
        EXPECT_EQ(standing.IsCalibrated, c.IsCalibrated) << c.Name;
        EXPECT_EQ(standing.Id, "t-1") << c.Name;
        EXPECT_FALSE(standing.IsSilent) << c.Name;
    }
    auto won = tournament({row(true, 5, 1, 5, 1)}, true, true);
    // The expected order is not that of the reply: "c" comes first, then "b", then "a". The
    // capital in "Silver" doesn't keep the medal from being recognised, and the unknown texts
    // "odd" and "tin" become None without the entry being dropped.
    won.Achievements = {{"a", 1, "max_score", "Silver", false, 0},
                        {"b", 2, "total_score", "gold", false, 0},
                        {"c", 3, "odd", "tin", false, 0}};
    const auto standing = TournamentStanding::Of(won);
    ASSERT_EQ(standing.Achievements.size(), 3u);
    const std::vector<std::pair<L, TrophyType>> expected{
        {L::None, TrophyType::None}, {L::total_score, TrophyType::Gold}, {L::max_score, TrophyType::Silver}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(standing.Achievements[i].Type, expected[i].first) << i;
        EXPECT_EQ(standing.Achievements[i].Medal, expected[i].second) << i;
    }
    EXPECT_EQ(standing.Name, "Spring cup");
}

// Follows one tournament from calibration to its result through a single progress record.
// ProceedReply returns true just for the replies that change that record.
TEST_F(AnalyticsTest, RepliesRaiseTheParticipantAndFinishNoticesOncePerTournament) {
    TournamentsStatsEventsController stats;
    std::vector<std::string> participants;
    std::vector<std::pair<std::string, std::int32_t>> finishes;
    stats.Initialize([&](const std::string& id) { participants.push_back(id); },
                     [&](const std::string& id, std::int32_t place) { finishes.emplace_back(id, place); });
    auto tournament = FullTournament(3);
    auto info = ValidInfo();
    info.IsSilent = false;
    tournament.SetInfo(&info);
    // The player's row leads both boards.
    auto running = [&](std::string id, std::int32_t gamesLeft) {
        auto t = tournament;
        t.Uuid = std::move(id);
        t.GamesLeft = gamesLeft;
        t.Scores[0].Ms = 4;
        t.Scores[0].Ts = 12;
        TournamentsResponseData reply;
        reply.SetTournament(&t);
        return reply;
    };
    TournamentsEventProgressData progress;
    // A record left by another tournament whose finish is already marked as sent. Were the mark
    // kept, the finish of "t-1" would be taken as done.
    progress.TournamentId = "old";
    progress.FinishEventSend = true;
    EXPECT_FALSE(stats.ProceedReply(TournamentsResponseData(), progress));
    // Another tournament's progress starts over; calibration games are left.
    EXPECT_TRUE(stats.ProceedReply(running("t-1", 2), progress));
    EXPECT_EQ(progress.TournamentId, "t-1");
    EXPECT_FALSE(progress.FinishEventSend);
    EXPECT_FALSE(stats.ProceedReply(running("t-1", 2), progress));
    EXPECT_TRUE(participants.empty());
    // The games left drop from 2 to 0, so calibration is over and the participant notice is due
    // now.
    EXPECT_TRUE(stats.ProceedReply(running("t-1", 0), progress));
    EXPECT_FALSE(stats.ProceedReply(running("t-1", 0), progress));
    EXPECT_EQ(participants, std::vector<std::string>{"t-1"});
    // Leading both boards is not a finish while the reply still carries the tournament as running.
    EXPECT_TRUE(finishes.empty());
    EXPECT_TRUE(_analytics->EventsNamed("tournaments_finish").empty());

    auto finished = running("t-1", 0);
    // The result is taken from the running tournament, so this must come before that one is
    // cleared on the next line.
    finished.SetTournamentResult(finished.Tournament());
    finished.SetTournament(nullptr);
    for (int reply = 0; reply < 2; ++reply) {
        EXPECT_EQ(stats.ProceedReply(finished, progress), reply == 0) << reply;
    }
    EXPECT_TRUE(progress.FinishEventSend);
    EXPECT_EQ(finishes, (std::vector<std::pair<std::string, std::int32_t>>{{"t-1", 0}}));
    const auto sent = _analytics->EventsNamed("tournaments_finish");
    ASSERT_EQ(sent.size(), 1u);
    // The id sent is the tournament's name, not its "t-1". Rank 0, as the callback got it, shows
    // up here as place "1" on both boards.
    EXPECT_EQ(sent[0].Params, (Params{{"id", "Spring cup"},
                                      {"module_ver", "2.4.0"},
                                      {"award_sum", ""},
                                      {"place_sum", "1"},
                                      {"award_best", "silver"},
                                      {"place_best", "1"}}));
    // The finishing replies raised no second participant notice.
    EXPECT_EQ(participants.size(), 1u);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
