// The current tournament as its event: boards and their order, the player's
// rows, the state by the server clock, the pending score, the seen progress
// and the notices sent once per tournament.

#include "TournamentsBackendFixture.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/stats/TournamentsStatsEventsController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Events::TournamentEvent;
using Events::TournamentState;
using Row = TournamentsResponseTournamentLeaderboardData;

// The values of the best board default to 0, so tests that look at the total board alone can leave
// them out.
Row R(std::string name, std::int32_t total, std::int64_t totalTime, bool player = false,
      std::int32_t best = 0, std::int64_t bestTime = 0) {
    Row row;
    row.U = std::move(name);
    row.P = player;
    row.Ts = total;
    row.Tt = totalTime;
    row.Ms = best;
    row.Mt = bestTime;
    return row;
}

// Owns the clock and the stats controller that the events point to. The events are locals of the
// test bodies and so are destroyed before these members.
class TournamentEventTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Records the ids reported by the stats controller, so that tests can check both which
        // tournament was reported and how often.
        _stats.Initialize([this](const std::string& id) { _participants.push_back(id); },
                          [this](const std::string& id, std::int32_t) { _finishes.push_back(id); });
    }

    // A tournament of `id` from Now+start to Now+end; both boards by default.
    TournamentsResponseTournamentData Tournament(std::vector<Row> rows, std::int32_t gamesLeft = 0,
                                                 std::string id = "t-1", std::int64_t start = -100,
                                                 std::int64_t end = 1000, bool total = true,
                                                 bool best = true) {
        // Start and end are offsets in seconds from Now. The rows are taken by value, so moving
        // them into the tournament leaves the caller's list intact for a second call with the same
        // rows.
        TournamentsResponseTournamentData tournament;
        tournament.Uuid = std::move(id);
        tournament.GamesLeft = gamesLeft;
        tournament.ScoreGroup = 4;
        tournament.TimeZone = 2;
        TournamentsResponseTournamentInfoData info;
        info.Name = "Spring cup";
        info.StartTime = Now + start;
        info.EndTime = Now + end;
        info.HasTotalScore = total;
        info.HasMaxScore = best;
        tournament.SetInfo(&info);
        for (auto& row : rows) {
            tournament.Scores.push_back(std::move(row));
        }
        return tournament;
    }

    // Creating an event can already send the notice of a new tournament, but its state stays
    // Pending. The tests therefore call UpdateWithResponse before they look at the state or the
    // boards.
    std::unique_ptr<TournamentEvent> Create(const TournamentsResponseTournamentData& tournament) {
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        Events::TournamentEventServices services;
        services.Paths = _paths.get();
        services.Clock = &_clock;
        services.Stats = &_stats;
        services.BannerShownFirst = [this] { ++_bannerHooks; };
        return std::make_unique<TournamentEvent>(reply, services);
    }

    static std::vector<std::string> Names(const Events::LeaderboardData& board) {
        std::vector<std::string> names;
        for (const auto& row : board.data) {
            names.push_back(row.Name());
        }
        return names;
    }

    // UpdateWithResponse takes a pointer, and C++ does not allow taking the address of a
    // temporary. Through this reference a test can pass Tournament(...) directly; the temporary
    // lives until the call returns.
    static void Update(TournamentEvent& event, const TournamentsResponseTournamentData& tournament,
                       bool fromServer) {
        event.UpdateWithResponse(&tournament, fromServer);
    }

    std::size_t Sent(std::string_view name) const { return _analytics->EventsNamed(name).size(); }

    TimeStampController _clock;
    TournamentsStatsEventsController _stats;
    std::vector<std::string> _participants;
    std::vector<std::string> _finishes;
    int _bannerHooks = 0;
};

TEST_F(TournamentEventTest, BoardsOrderByScoreThenTimeForEqualNonZeroScoresThenServerOrder) {
    const struct {
        const char* Name;
        std::vector<Row> Rows;
        std::vector<std::string> Order;
    } cases[] = {
        {"higher score first", {R("a", 5, 1), R("b", 9, 1, true)}, {"b", "a"}},
        {"equal non-zero scores: earlier time first", {R("a", 5, 30), R("b", 5, 10, true)}, {"b", "a"}},
        {"equal scores and times: server order", {R("a", 5, 10, true), R("b", 5, 10)}, {"a", "b"}},
        {"zero scores keep the server order whatever the time",
         {R("a", 0, 30, true), R("b", 0, 10)},
         {"a", "b"}},
        {"many equal scores",
         {R("a", 3, 5), R("b", 3, 2), R("c", 3, 9, true), R("d", 7, 50), R("e", 0, 1)},
         {"d", "b", "a", "c", "e"}},
    };
    for (const auto& c : cases) {
        // The best score board is switched off, so there is one board and its order depends on
        // totals alone.
        auto event = Create(Tournament(c.Rows, 0, "t-1", -100, 1000, true, false));
        Update(*event, Tournament(c.Rows, 0, "t-1", -100, 1000, true, false), true);
        ASSERT_EQ(event->Leaderboards.size(), 1u) << c.Name;
        // In the last case d leads with 7 points, then b, a and c share 3 points and follow by
        // their times 2, 5 and 9, and e with 0 points comes last although its time is the
        // earliest.
        EXPECT_EQ(Names(event->Leaderboards[0]), c.Order) << c.Name;
        for (std::size_t i = 0; i < event->Leaderboards[0].data.size(); ++i) {
            // Pos is the zero-based place after sorting, not the place in the reply.
            EXPECT_EQ(event->Leaderboards[0].data[i].Pos, static_cast<std::int32_t>(i)) << c.Name;
        }
        event->OnDestroyed();
    }
}

TEST_F(TournamentEventTest, TheTotalBoardComesFirstAndGivesTheScoreTheBestBoardOnlyWhenAlone) {
    // Totals order a, me; bests order me, a.
    const std::vector<Row> rows = {R("a", 50, 1, false, 2, 1), R("me", 40, 1, true, 9, 1)};
    auto both = Create(Tournament(rows));
    Update(*both, Tournament(rows), true);
    ASSERT_EQ(both->Leaderboards.size(), 2u);
    EXPECT_EQ(both->Leaderboards[0].type, LeaderboardType::total_score);
    EXPECT_EQ(both->Leaderboards[1].type, LeaderboardType::max_score);
    EXPECT_EQ(both->Score, 40);
    // Ranks are zero-based: 40 is the second total, which gives 1, and 9 is the highest best
    // score, which gives 0.
    EXPECT_EQ(both->GetPlayerRank(0), 1);
    EXPECT_EQ(both->GetPlayerRank(1), 0);
    EXPECT_EQ(both->GetPlayerScore(1), 9);
    // A board index outside the list is answered with -1 and does not throw.
    EXPECT_EQ(both->GetPlayerRank(2), -1);
    EXPECT_EQ(both->GetPlayerRank(-1), -1);
    both->OnDestroyed();

    auto bestOnly = Create(Tournament(rows, 0, "t-2", -100, 1000, false, true));
    Update(*bestOnly, Tournament(rows, 0, "t-2", -100, 1000, false, true), true);
    ASSERT_EQ(bestOnly->Leaderboards.size(), 1u);
    // With no total board the event's Score is the player's best score, 9.
    EXPECT_EQ(bestOnly->Score, 9);
    EXPECT_TRUE(bestOnly->HasPoints);
    bestOnly->AddPendingScore(6);
    // A pending score raises the local total and not the local best. Starting from 9, the 6 points
    // give a total of 15 while the best stays 9.
    EXPECT_EQ(bestOnly->LocalMaxScore(), bestOnly->LocalTotalScore() - 6);
}

TEST_F(TournamentEventTest, RankDeltasCompareWithThePreviousReplyAndABoardWithoutThePlayerGivesMinusOne) {
    std::vector<Row> before = {R("a", 90, 1), R("b", 80, 1), R("c", 70, 1),
                               R("d", 60, 1), R("e", 50, 1), R("me", 40, 1, true)};
    auto event = Create(Tournament(before, 0, "t-1", -100, 1000, true, false));
    Update(*event, Tournament(before, 0, "t-1", -100, 1000, true, false), true);
    // The player's 40 points are the lowest of six, which is place 5 counted from zero.
    EXPECT_EQ(event->GetPlayerRank(0), 5);
    // There is no earlier place to compare with yet, so the delta is 0.
    EXPECT_EQ(event->GetRankDelta(0), 0);
    before.back().Ts = 75;
    Update(*event, Tournament(before, 0, "t-1", -100, 1000, true, false), true);
    EXPECT_EQ(event->GetPlayerRank(0), 2);
    EXPECT_EQ(event->GetRankDelta(0), 3) << "from place 5 to place 2";
    before.back().Ts = 65;
    Update(*event, Tournament(before, 0, "t-1", -100, 1000, true, false), true);
    // 65 points lie between c with 70 and d with 60, which is place 3. The delta is the old place
    // minus the new one, 2 - 3 = -1, so a negative value means the player fell.
    EXPECT_EQ(event->GetRankDelta(0), -1);

    // Only migrated replies lack the player's row.
    auto migrated = Create(Tournament({R("a", 5, 1)}, 0, "t-2"));
    Update(*migrated, Tournament({R("a", 5, 1)}, 0, "t-2"), false);
    // Both boards exist here, so -1 comes from the missing player row and not from the index.
    // Callers must be ready for it on a valid board too.
    EXPECT_EQ(migrated->GetPlayerRank(0), -1);
    EXPECT_EQ(migrated->GetPlayerScore(1), -1);
    EXPECT_FALSE(migrated->HasPoints);
}

// Both boundaries are strict: a tournament is Active while start < now < end. At the start second
// it is still Pending, and at the end second it is already Finished.
TEST_F(TournamentEventTest, TheStateFollowsTheServerClockAroundBothBoundaries) {
    const struct {
        const char* Name;
        std::int64_t Start, End;
        TournamentState State;
    } cases[] = {
        {"before the start", 10, 100, TournamentState::Pending},
        {"at the start second", 0, 100, TournamentState::Pending},
        {"one second after the start", -1, 100, TournamentState::Active},
        {"one second before the end", -100, 1, TournamentState::Active},
        {"at the end", -100, 0, TournamentState::Finished},
    };
    for (const auto& c : cases) {
        const auto tournament = Tournament({R("me", 1, 1, true)}, 0, "t-1", c.Start, c.End);
        auto event = Create(tournament);
        // A new event is Pending even when the tournament is running or over; the first update
        // works out the real state.
        EXPECT_EQ(event->State, TournamentState::Pending) << c.Name;
        event->UpdateWithResponse(&tournament, true);
        EXPECT_EQ(event->State, c.State) << c.Name;
        event->OnDestroyed();
    }
}

TEST_F(TournamentEventTest, AStateLockHoldsTheStateUntilReleased) {
    const auto tournament = Tournament({R("me", 1, 1, true)}, 0, "t-1", 5, 100);
    auto event = Create(tournament);
    event->UpdateWithResponse(&tournament, true);
    event->LockState(true);
    // The tournament starts at Now + 5, so after 6 seconds the clock is one second past the start
    // and only the lock keeps the state Pending.
    AdvanceSeconds(6);
    event->TryCalculateState();
    EXPECT_EQ(event->State, TournamentState::Pending);
    event->LockState(false);
    // The test recalculates after releasing the lock and expects the change that was held back.
    event->TryCalculateState();
    EXPECT_EQ(event->State, TournamentState::Active);
}

// A played game has two effects that are decided apart. It makes the event wait for a reply in any
// active tournament, but its points are added locally only once no calibration games are left.
// Before the start it does neither.
TEST_F(TournamentEventTest, APendingScoreCountsOnlyWhileActiveAndCalibrated) {
    const struct {
        const char* Name;
        std::int64_t Start;
        std::int32_t GamesLeft;
        bool Waiting;
        std::int32_t Pending;
    } cases[] = {
        {"pending tournament", 50, 0, false, 0},
        {"in calibration", -50, 3, true, 0},
        {"active and calibrated", -50, 0, true, 12},
    };
    for (const auto& c : cases) {
        const auto tournament = Tournament({R("me", 1, 1, true)}, c.GamesLeft, "t-1", c.Start);
        auto event = Create(tournament);
        event->UpdateWithResponse(&tournament, true);
        event->AddPendingScore(12);
        EXPECT_EQ(event->WaitingForUpdate, c.Waiting) << c.Name;
        EXPECT_EQ(event->Data.Progress().PendingScore, c.Pending) << c.Name;
        // The next reply with rows settles it.
        event->UpdateWithResponse(&tournament, true);
        EXPECT_FALSE(event->WaitingForUpdate) << c.Name;
        EXPECT_EQ(event->Data.Progress().PendingScore, 0) << c.Name;
        event->OnDestroyed();
    }
}

TEST_F(TournamentEventTest, ARepliesWithoutRowsOrBoardFlagsKeepTheBoardsAndAStoredReplyKeepsWaiting) {
    const auto full = Tournament({R("me", 4, 1, true)});
    auto event = Create(full);
    event->UpdateWithResponse(&full, true);
    event->AddPendingScore(3);
    // A reply without rows says nothing about the scores, so it must neither empty the boards nor
    // drop the 3 points that are still pending.
    Update(*event, Tournament({}), false);
    EXPECT_EQ(event->Leaderboards.size(), 2u);
    EXPECT_EQ(event->Data.Progress().PendingScore, 3);
    EXPECT_TRUE(event->WaitingForUpdate);
    // This reply has a row but both board flags are off. Rebuilding from it would leave no board
    // at all, so the old two stay.
    Update(*event, Tournament({R("me", 4, 1, true)}, 0, "t-1", -100, 1000, false, false), true);
    EXPECT_EQ(event->Leaderboards.size(), 2u);
    // A null tournament is allowed and changes nothing on the boards.
    event->UpdateWithResponse(nullptr, true);
    EXPECT_EQ(event->Leaderboards.size(), 2u);
}

// At start the stored reply is applied again: it predates the games still
// waiting for the server, whose score only the server's next reply accounts for.
TEST_F(TournamentEventTest, AStoredReplyAppliedAgainKeepsThePendingScoreUntilTheServerReplies) {
    const auto full = Tournament({R("me", 4, 1, true)});
    auto event = Create(full);
    event->UpdateWithResponse(&full, true);
    event->AddPendingScore(9);
    // The second argument is false for a stored reply. The points stay pending and the local total
    // is 4 + 9 = 13.
    event->UpdateWithResponse(&full, false);
    EXPECT_EQ(event->Data.Progress().PendingScore, 9);
    EXPECT_EQ(event->LocalTotalScore(), event->Score + 9);
    EXPECT_TRUE(event->WaitingForUpdate);
    // The rows are the same as before, so it is the flag for a server reply that settles the 9
    // points and not a changed score.
    event->UpdateWithResponse(&full, true);
    EXPECT_EQ(event->Data.Progress().PendingScore, 0);
    EXPECT_FALSE(event->WaitingForUpdate);
}

TEST_F(TournamentEventTest, CalibrationIsShownOnlyFromTheSecondReplyOfAnActiveTournament) {
    const auto calibrating = Tournament({R("me", 0, 0, true)}, 3);
    auto event = Create(calibrating);
    event->UpdateWithResponse(&calibrating, true);
    EXPECT_EQ(event->State, TournamentState::Active);
    // The first reply only sets the number of games to calibrate. The second one, with 2 games
    // left, is what makes calibration worth showing.
    EXPECT_FALSE(event->Data.NeedShowCalibration());
    EXPECT_EQ(event->Data.Progress().InitialGamesToCalibrate, 3);
    Update(*event, Tournament({R("me", 0, 0, true)}, 2), true);
    EXPECT_TRUE(event->Data.NeedShowCalibration());
    // The stored value is the tournament's id and not a plain yes, so it can be told apart from
    // one left by another tournament.
    EXPECT_EQ(event->Data.TryGetCustomValue("NeedShowCalibration"), "t-1");
    // The count from the first reply is kept while GamesLeft goes down from 3 to 2.
    EXPECT_EQ(event->Data.Progress().InitialGamesToCalibrate, 3);
    EXPECT_EQ(Sent("tournaments_calibration_finish"), 0u);

    // Two replies with no games left follow each other; only the first is the change from
    // calibrating to calibrated, so the notice and the participation are reported once.
    Update(*event, Tournament({R("me", 5, 1, true)}, 0), true);
    Update(*event, Tournament({R("me", 6, 1, true)}, 0), true);
    const auto finish = _analytics->EventsNamed("tournaments_calibration_finish");
    ASSERT_EQ(finish.size(), 1u);
    // The notice carries 3, the count of the first reply, and not the 2 that were left last.
    EXPECT_EQ(finish[0].Param("loc"), "3");
    EXPECT_EQ(_participants, std::vector<std::string>{"t-1"});
}

TEST_F(TournamentEventTest, TheNewTournamentNoticeGoesOnceWithWaitOrActive) {
    const struct {
        const char* Name;
        std::int64_t Start, End;
        const char* State;
    } cases[] = {
        {"before its start", 10, 100, "wait"}, {"running", -10, 100, "active"}, {"over", -100, 0, nullptr}};
    for (const auto& c : cases) {
        // Drops the notices of the case before, so the count below belongs to this case alone.
        _analytics->Clear();
        // The case name serves as the tournament id. Notices go once per id, so a shared id would
        // silence the later cases.
        const auto tournament = Tournament({R("me", 1, 1, true)}, 0, c.Name, c.Start, c.End);
        auto event = Create(tournament);
        // The second event for the same id must send nothing, so the mark for a sent notice has to
        // be kept outside the event object.
        auto again = Create(tournament);
        const auto sent = _analytics->EventsNamed("tournaments_new");
        // A null State in the table means that no notice is expected: a tournament that is already
        // over is not announced.
        if (c.State == nullptr) {
            EXPECT_TRUE(sent.empty()) << c.Name;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.Name;
            EXPECT_EQ(sent[0].Param("state"), c.State) << c.Name;
        }
    }
}

TEST_F(TournamentEventTest, AnotherTournamentsProgressIsDeletedWhenTheRecordOpens) {
    const auto first = Tournament({R("me", 1, 1, true)}, 0, "t-1");
    auto event = Create(first);
    event->OnBannerShown();
    // The second argument is the number of boards, for which seen ranks are then kept.
    event->Data.SetVisitedLeaderboards(true, 2);
    ASSERT_TRUE(event->Data.IsBannerShown());
    event.reset();

    // Opening a record under a new id starts from blank progress. Otherwise the banner of the new
    // tournament would count as shown and ranks seen in the old one would be compared with the new
    // boards.
    auto next = Create(Tournament({R("me", 1, 1, true)}, 0, "t-2"));
    EXPECT_EQ(next->Data.Progress().TournamentId, "t-2");
    EXPECT_FALSE(next->Data.IsBannerShown());
    EXPECT_FALSE(next->Data.VisitedLeaderboards());
    EXPECT_TRUE(next->Data.Progress().SeenPlayerRanks.empty());
}

TEST_F(TournamentEventTest, TheBannerBadgeComparesSeenRanksOnAnyBoard) {
    std::vector<Row> rows = {R("a", 50, 1, false, 9, 1), R("me", 40, 1, true, 2, 1)};
    auto event = Create(Tournament(rows));
    Update(*event, Tournament(rows), true);
    // The badge needs a visit and a seen rank to compare with. Until both exist there is no badge,
    // whatever the ranks are.
    EXPECT_FALSE(event->NeedShowBannerBadge()) << "never visited";
    event->Data.SetVisitedLeaderboards(true, 2);
    EXPECT_FALSE(event->NeedShowBannerBadge()) << "nothing seen yet";
    // A visit stores the player's current rank on that board, which is place 1 on both.
    event->OnLeaderboardVisited(0);
    event->OnLeaderboardVisited(1);
    EXPECT_FALSE(event->NeedShowBannerBadge());
    rows[1].Ts = 60; // total: the player moves up; best unchanged
    Update(*event, Tournament(rows), true);
    // 60 points beat the 50 of a, so the total rank goes from 1 to 0. On the best board 2 stays
    // below 9 and the seen rank still fits.
    EXPECT_TRUE(event->LeaderboardProgressDiffers(0));
    EXPECT_FALSE(event->LeaderboardProgressDiffers(1));
    EXPECT_TRUE(event->LeaderboardProgressDiffers(7)) << "past the boards asks about all";
    EXPECT_TRUE(event->NeedShowBannerBadge());
    // Visiting the one board that changed is enough to clear the badge, because the other one
    // still matches its seen rank.
    event->OnLeaderboardVisited(0);
    EXPECT_FALSE(event->NeedShowBannerBadge());
}

// The notice and the hook for the first banner go together, and the second call does neither.
TEST_F(TournamentEventTest, TheFirstBannerNoticeGoesOnce) {
    auto event = Create(Tournament({R("me", 1, 1, true)}));
    event->OnBannerShown();
    event->OnBannerShown();
    EXPECT_EQ(Sent("tournaments_show_banner_first"), 1u);
    EXPECT_EQ(_bannerHooks, 1);
}

TEST_F(TournamentEventTest, AFinalReplyFinishesSortsAchievementsAndSendsTheFinishOnce) {
    auto result = Tournament({R("a", 50, 1, false, 9, 1), R("me", 40, 1, true, 2, 1)});
    // The achievements are added in a different order from the one expected below, so the test
    // fails if they are left unsorted.
    result.Achievements.push_back({"tr-best", 12, "max_score", "silver", false, Now});
    result.Achievements.push_back({"tr-total", 11, "total_score", "gold", false, Now});
    result.Achievements.push_back({"tr-odd", 13, "odd", "tin", false, Now});
    auto event = Create(result);
    event->UpdateWithResponse_Finished(&result);
    // The same final reply may arrive again. It must not report the finish twice or double the
    // achievements.
    event->UpdateWithResponse_Finished(&result);
    EXPECT_TRUE(event->IsFinished);
    // The end time is still 1000 seconds away, so Finished comes from the final reply and not from
    // the clock.
    EXPECT_EQ(event->State, TournamentState::Finished);
    ASSERT_EQ(event->Achievements.size(), 3u);
    // Unknown texts such as "odd" and "tin" become None and the entry is kept. None sorts first,
    // followed by the total score and then the best score.
    EXPECT_EQ(event->Achievements[0].Type, LeaderboardType::None);
    EXPECT_EQ(event->Achievements[0].Medal, TrophyType::None);
    EXPECT_EQ(event->Achievements[1].Id, "tr-total");
    EXPECT_EQ(event->Achievements[2].Id, "tr-best");
    const auto finish = _analytics->EventsNamed("tournaments_finish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(_finishes, std::vector<std::string>{"t-1"});
    // The mark that the finish was sent is part of the stored progress.
    EXPECT_TRUE(event->Data.Progress().FinishEventSend);
}

TEST_F(TournamentEventTest, ClaimDatesUseTheOffsetOfTheirOwnInstant) {
    // 2024-03-05 09:07:02 UTC; a zone two hours ahead.
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan(2 * Core::TimeSpan::TicksPerHour));
    // The last value is the claim time in Unix seconds, which has to be turned into local time.
    TournamentsResponseTournamentAchievementData won{"tr", 1, "total_score", "gold", false, 1709629622};
    const auto info = Events::AchievementInfo::Create(won);
    EXPECT_EQ(info.ClaimedDate.Year(), 2024);
    EXPECT_EQ(info.ClaimedDate.Month(), 3);
    EXPECT_EQ(info.ClaimedDate.Day(), 5);
    // 09:07:02 UTC plus the two hours of the zone gives 11:07:02 on the same day.
    EXPECT_EQ(info.ClaimedDate.Hour(), 11);
    EXPECT_EQ(info.ClaimedDate.Minute(), 7);
    EXPECT_EQ(info.ClaimedDate.Second(), 2);
}

TEST_F(TournamentEventTest, AvatarPrizesMarkTheirPlaces) {
    const struct {
        const char* Name;
        std::int32_t GiveType, MaxPlace;
        // Places are counted from zero, so a MaxPlace of 3 covers places 0, 1 and 2.
        std::vector<bool> Places; // places 0..3
    } cases[] = {{"prize places 3", 2, 3, {true, true, true, false}},
                 {"first place", 1, 3, {true, false, false, false}},
                 {"min score", 3, 3, {false, false, false, false}},
                 {"unknown kind", 9, 3, {false, false, false, false}}};
    // Kind 2 gives the prize to the first MaxPlace places. Kind 1 gives it to place 0 alone and
    // ignores MaxPlace. Kind 3 depends on a score, so no place earns it, and an unknown kind marks
    // no place either.
    for (const auto& c : cases) {
        const auto info = Events::TournamentsAvatarInfo::Create({5, "max_score", c.MaxPlace, 0, c.GiveType});
        for (std::int32_t place = 0; place < 4; ++place) {
            EXPECT_EQ(info.IsAvailableFor(place), c.Places[place]) << c.Name << " place " << place;
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
