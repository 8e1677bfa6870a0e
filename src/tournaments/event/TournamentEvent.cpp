/*
 * Keeps the live picture of one tournament: dates, boards, the player's score and the stored
 * progress. A server reply passes through the Apply steps, then the state is worked out from the
 * clock, listeners are told and the statistics get a standing. A finished reply takes its own
 * path, which sets the state outright and adds the prizes. Data.Progress() is shared by nearly all
 * steps, and a step that changes it calls Data.OnProgressChanged().
 */
#include "tournaments/event/TournamentEvent.h"

#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/TournamentsHelper.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/LeaderboardOrder.h"
#include "tournaments/stats/TournamentStanding.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/stats/TournamentsStatsEventsController.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Tournaments::Events {

namespace {
// A reply without an actual tournament gives an empty id.
std::string IdOf(const TournamentsResponseData& reply) {
    const TournamentsResponseTournamentData* actual = reply.GetActualTournamentResponse();
    return actual ? actual->Uuid : std::string();
}

// The place in the sorted order becomes the row's Pos, while order[place] says where the row lies
// in the shared rows. Nothing but the pointer and the index is kept per row.
LeaderboardData BuildBoard(const std::shared_ptr<const LeaderboardUserData::Rows>& rows,
                           LeaderboardType type) {
    LeaderboardData board{type, {}};
    const auto order = LeaderboardOrder::Sorted(*rows, type);
    board.data.reserve(order.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        board.data.emplace_back(rows, order[place], type, static_cast<std::int32_t>(place));
    }
    return board;
}
} // namespace

// Data is built from Id and _services, so both must be initialised first; the order of declaration
// in the class decides that, not this list. ApplyInfo has to run before the event is sent, which
// needs the name and the dates.
TournamentEvent::TournamentEvent(const TournamentsResponseData& singleResponse,
                                 TournamentEventServices services)
    : Id(IdOf(singleResponse)), _services(std::move(services)), Data(Id, *_services.Paths, _services.Legacy) {
    if (const TournamentsResponseTournamentData* actual = singleResponse.GetActualTournamentResponse()) {
        ApplyInfo(*actual);
    }
    TrySendNewTournamentEvent();
}

std::int64_t TournamentEvent::Now() const {
    return _services.Clock->ServerTimeStamp();
}

void TournamentEvent::ApplyInfo(const TournamentsResponseTournamentData& response) {
    const TournamentsResponseTournamentInfoData* info = response.Info();
    if (!info) {
        return;
    }
    StartDate = info->StartTime;
    FinishDate = info->EndTime;
    Silent = info->IsSilent;
    Name = info->Name;
    _hasMaxScoreLeaderboard = info->HasMaxScore;
    _hasTotalScoreLeaderboard = info->HasTotalScore;
    // An empty list keeps the trophies already known. A filled one replaces them all; without the
    // clear, each reply would append the same trophies again.
    if (!info->Trophies.empty()) {
        AvailableTrophies.clear();
        for (const auto& trophy : info->Trophies) {
            const TrophyInfo made = TrophyInfo::Create(trophy);
            AvailableTrophies[TournamentsHelper::ParseLeaderboardType(trophy.Type)].push_back(made);
        }
    }
    // Same rule as for the trophies, grouped by the board type that Create parsed.
    if (!info->Avatars.empty()) {
        AvailableAvatars.clear();
        for (const auto& avatar : info->Avatars) {
            const TournamentsAvatarInfo made = TournamentsAvatarInfo::Create(avatar);
            AvailableAvatars[made.BoardType].push_back(made);
        }
    }
}

// The state from before the reply is passed in because State itself is recalculated only later in
// UpdateWithResponse.
void TournamentEvent::ApplyCalibration(const TournamentsResponseTournamentData& response,
                                       TournamentState stateBefore) {
    CalibrationGamesLeft = response.GamesLeft;
    if (CalibrationGamesLeft != 0) {
        TournamentsEventProgressData& progress = Data.Progress();
        // Only the first non-zero count is kept as the starting number: replies with 5 and then 3
        // games left leave it at 5. The calibration event reports it later.
        if (progress.InitialGamesToCalibrate == 0) {
            progress.InitialGamesToCalibrate = CalibrationGamesLeft;
            Data.OnProgressChanged();
        }
        Data.SetNeedShowCalibration(stateBefore == TournamentState::Active);
    }
    TrySendCalibrationEvent(response);
}

// A board without a marked row leaves Score and HasPoints as they were.
void TournamentEvent::TakeScoreFrom(const LeaderboardData& board) {
    const auto player = std::find_if(board.data.begin(), board.data.end(),
                                     [](const LeaderboardUserData& row) { return row.IsPlayer(); });
    if (player != board.data.end()) {
        Score = player->Score();
        HasPoints = Score > 0;
    }
}

void TournamentEvent::ApplyLeaderboards(const TournamentsResponseTournamentData& response,
                                        bool isUpdatedFromServer) {
    // Without rows or without any board the previous boards stay, and so does the pending score.
    if (response.Scores.empty() || !(_hasTotalScoreLeaderboard || _hasMaxScoreLeaderboard)) {
        return;
    }
    // A write per reply only when there was a pending score: the writes cost
    // far more than the boards.
    if (isUpdatedFromServer && std::exchange(Data.Progress().PendingScore, 0) != 0) {
        Data.OnProgressChanged();
    }
    // Copied once; both boards then point into this one set.
    const auto rows =
        std::make_shared<const LeaderboardUserData::Rows>(response.Scores.begin(), response.Scores.end());
    std::vector<LeaderboardData> boards;
    // The order fixes the board indexes used by the rank getters and the seen data: with both
    // boards the total score is 0 and the best score 1, while a lone best-score board is 0.
    if (_hasTotalScoreLeaderboard) {
        boards.push_back(BuildBoard(rows, LeaderboardType::total_score));
        TakeScoreFrom(boards.back());
    }
    if (_hasMaxScoreLeaderboard) {
        boards.push_back(BuildBoard(rows, LeaderboardType::max_score));
        // The total score takes precedence for Score and HasPoints; the best score stands in only
        // when there is no total board.
        if (!_hasTotalScoreLeaderboard) {
            TakeScoreFrom(boards.back());
        }
    }
    Leaderboards = std::move(boards);
    // Built aside because the constructor still reads the old _playerData for the rank deltas.
    // Leaderboards must already hold the new boards.
    PlayerEntryData next(Leaderboards, _playerData ? &*_playerData : nullptr);
    _playerData = std::move(next);
}

void TournamentEvent::UpdateWithResponse(const TournamentsResponseTournamentData* response,
                                         bool isUpdatedFromServer) {
    if (!response) {
        return;
    }
    // Taken before CalculateState overwrites State.
    const TournamentState stateBefore = State;
    WaitingForUpdate = !isUpdatedFromServer;
    ApplyInfo(*response);
    ApplyCalibration(*response, stateBefore);
    ApplyLeaderboards(*response, isUpdatedFromServer);
    // Runs after the Apply steps, so the listeners it notifies find the new dates, boards and
    // score.
    CalculateState();
    if (_services.Stats) {
        const TournamentStanding standing = Standing();
        // A true result is taken to mean that the progress handed over was changed and needs
        // saving.
        if (_services.Stats->ProceedTournamentUpdated(&standing, Data.Progress())) {
            Data.OnProgressChanged();
        }
    }
}

// The closing counterpart of UpdateWithResponse: the state does not depend on the clock, and the
// reply is treated as the server's. ApplyCalibration is bypassed, so the starting number of games
// and the show-calibration flag are not touched.
void TournamentEvent::UpdateWithResponse_Finished(const TournamentsResponseTournamentData* response) {
    if (!response) {
        return;
    }
    WaitingForUpdate = false;
    IsFinished = true;
    ApplyInfo(*response);
    CalibrationGamesLeft = response->GamesLeft;
    TrySendCalibrationEvent(*response);
    ApplyLeaderboards(*response, true);
    if (!response->Achievements.empty()) {
        Achievements.clear();
        for (const auto& achievement : response->Achievements) {
            Achievements.push_back(AchievementInfo::Create(achievement));
        }
        // Groups the achievements by board type; the stable sort keeps the server's order within a
        // board.
        std::stable_sort(Achievements.begin(), Achievements.end(),
                         [](const AchievementInfo& a, const AchievementInfo& b) { return a.Type < b.Type; });
    }
    if (!response->AchievedAvatars.empty()) {
        AchievedAvatars.clear();
        for (const auto& avatar : response->AchievedAvatars) {
            AchievedAvatars.push_back(TournamentsAchievementAvatarInfo::Create(avatar));
        }
        std::stable_sort(AchievedAvatars.begin(), AchievedAvatars.end(),
                         [](const auto& a, const auto& b) { return a.BoardType < b.BoardType; });
    }
    State = TournamentState::Finished;
    // Comes after the boards and achievements are filled, because the standing it sends is copied
    // from them.
    TrySendFinishEvent();
    if (!_destroyed) {
        OnTournamentUpdated.Invoke();
    }
}

// Scores add up until a server reply with rows clears them: 100 and then 50 are held as 150.
// Before calibration ends the tournament is only marked as waiting and the score is not kept.
void TournamentEvent::AddPendingScore(std::int32_t score) {
    if (State != TournamentState::Active) {
        return;
    }
    WaitingForUpdate = true;
    if (IsCalibrated()) {
        Data.Progress().PendingScore += score;
        Data.OnProgressChanged();
    }
}

// The entry that respects the lock. UpdateWithResponse calls CalculateState directly, so a reply
// changes the state even while it is locked.
void TournamentEvent::TryCalculateState() {
    if (!_isStateLocked) {
        CalculateState();
    }
}

void TournamentEvent::CalculateState() {
    State = StateAt(StartDate, FinishDate, Now());
    if (!_destroyed) {
        // Sent on every calculation, even when the state came out the same.
        OnTournamentUpdated.Invoke();
    }
}

// Stores the rank and score now on show as seen, which is what LeaderboardProgressDiffers later
// compares with. Does nothing before the first boards are built or for a negative index.
void TournamentEvent::OnLeaderboardVisited(std::int32_t index) {
    if (!_playerData || index < 0) {
        return;
    }
    Data.Progress().ModifySeenData(index, GetPlayerRank(index), GetPlayerScore(index));
    Data.OnProgressChanged();
}

bool TournamentEvent::LeaderboardProgressDiffers(std::int32_t pos) {
    const TournamentsEventProgressData& progress = Data.Progress();
    if (!progress.VisitedLeaderboards || progress.SeenPlayerRanks.empty() || !_playerData) {
        return false;
    }
    const auto& seen = progress.SeenPlayerRanks;
    // A changed number of boards counts as a difference, and the test also keeps both lists the
    // same length for the comparisons below.
    if (seen.size() != Leaderboards.size()) {
        return true;
    }
    const auto differs = [&](std::size_t board) {
        // A negative seen rank gives nothing to compare with. Seen 4 and now 2 differ; seen -1 and
        // now 2 do not.
        return seen[board] >= 0 && seen[board] != GetPlayerRank(static_cast<std::int32_t>(board));
    };
    // A position outside the boards, such as -1, falls through to the loop and asks about all of
    // them.
    if (pos >= 0 && static_cast<std::size_t>(pos) < seen.size()) {
        return differs(static_cast<std::size_t>(pos));
    }
    for (std::size_t board = 0; board < seen.size(); ++board) {
        if (differs(board)) {
            return true;
        }
    }
    return false;
}

void TournamentEvent::OnBannerShown() {
    if (Data.IsBannerShown()) {
        return;
    }
    TournamentsAnalytics::ShowBannerFirst(Name);
    // Set before the callback, so a call back into this method returns at the first test.
    Data.SetBannerShown();
    if (_services.BannerShownFirst) {
        _services.BannerShownFirst();
    }
}

void TournamentEvent::OnDestroyed() {
    // Silences OnTournamentUpdated for updates that still arrive afterwards.
    _destroyed = true;
    Data.DeleteProgress();
}

// The three getters give -1 until the first boards are built.
std::int32_t TournamentEvent::GetPlayerRank(std::int32_t index) const {
    return _playerData ? _playerData->GetPlayerRank(index) : -1;
}

std::int32_t TournamentEvent::GetPlayerScore(std::int32_t index) const {
    return _playerData ? _playerData->GetPlayerScore(index) : -1;
}

std::int32_t TournamentEvent::GetRankDelta(std::int32_t index) const {
    return _playerData ? _playerData->GetRankDelta(index) : -1;
}

// A copy made for the statistics, so later updates do not alter it. Board i takes the player's
// rank at index i, which relies on _playerData having been built from these same Leaderboards.
TournamentStanding TournamentEvent::Standing() const {
    TournamentStanding standing;
    standing.Id = Id;
    standing.Name = Name;
    standing.IsSilent = Silent;
    standing.IsCalibrated = IsCalibrated();
    standing.HasPoints = HasPoints;
    for (std::size_t i = 0; i < Leaderboards.size(); ++i) {
        standing.Boards.push_back({Leaderboards[i].type, GetPlayerRank(static_cast<std::int32_t>(i))});
    }
    for (const AchievementInfo& achievement : Achievements) {
        standing.Achievements.push_back({achievement.Type, achievement.Medal});
    }
    return standing;
}

void TournamentEvent::TrySendNewTournamentEvent() {
    const std::int64_t now = Now();
    TournamentsEventProgressData& progress = Data.Progress();
    // The sent flag lives in the stored progress, so the event goes out once per tournament and
    // not once per object. A tournament whose end has been reached sends nothing and leaves the
    // flag unset.
    if (now >= FinishDate || progress.NewTournamentEventSend) {
        return;
    }
    TournamentsAnalytics::NewTournament(Name, now < StartDate ? "wait" : "active");
    progress.NewTournamentEventSend = true;
    Data.OnProgressChanged();
}

void TournamentEvent::TrySendCalibrationEvent(const TournamentsResponseTournamentData& response) {
    TournamentsEventProgressData& progress = Data.Progress();
    // Waits until no calibration games are left, then reports once. Both update paths call this
    // with each reply, so the flag is what prevents repeats.
    if (CalibrationGamesLeft != 0 || progress.CalibrationEventSend) {
        return;
    }
    TournamentsAnalytics::TournamentCalibrationFinish(Name, progress.InitialGamesToCalibrate,
                                                      response.ScoreGroup, response.TimeZone);
    progress.CalibrationEventSend = true;
    Data.OnProgressChanged();
}

void TournamentEvent::TrySendFinishEvent() {
    // The standing is built only when there is a statistics service, and the progress is saved
    // only when the call returns true.
    if (_services.Stats && _services.Stats->ProceedFinishOnce(Standing(), Data.Progress())) {
        Data.OnProgressChanged();
    }
}

} // namespace Corvane::Tallyrun::Tournaments::Events
