#pragma once

#include "base/Event.h"
#include "tournaments/event/AchievementInfo.h"
#include "tournaments/event/LeaderboardUserData.h"
#include "tournaments/event/TournamentEventData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {
class TimeStampController;
class TournamentsStatsEventsController;
struct TournamentsResponseData;
struct TournamentStanding;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::Tournaments::Events {

enum class TournamentState : std::int32_t { Pending = 0, Active = 1, Finished = 2 };

constexpr auto EnumNames(TournamentState) {
    return std::to_array<Base::EnumName<TournamentState>>({{TournamentState::Pending, "Pending"},
                                                           {TournamentState::Active, "Active"},
                                                           {TournamentState::Finished, "Finished"}});
}

// The state at server second `now`: Pending up to and including the start
// second, Active after it, Finished from the end on.
constexpr TournamentState StateAt(std::int64_t startDate, std::int64_t finishDate, std::int64_t now) {
    return now >= finishDate  ? TournamentState::Finished
           : now <= startDate ? TournamentState::Pending
                              : TournamentState::Active;
}

// What a tournament reaches outside itself; everything outlives it.
struct TournamentEventServices {
    TournamentsPaths* Paths = nullptr;
    const TimeStampController* Clock = nullptr;
    // Null: no participant or finish notices.
    TournamentsStatsEventsController* Stats = nullptr;
    GetEventProgressData Legacy;
    // The banner was shown for the first time; may be empty.
    std::function<void()> BannerShownFirst;
};

// The one tournament the player is in, as the last applied reply describes
// it, with its saved progress. Main thread only. States follow the server
// clock: Pending up to and including the start second, Active after it,
// Finished from the end on (or once a final reply is applied).
class TournamentEvent {
public:
    // Takes the reply's actual tournament (its result when it has one) and
    // sends the new-tournament notice once; no boards until the first update.
    TournamentEvent(const TournamentsResponseData& singleResponse, TournamentEventServices services);
    TournamentEvent(const TournamentEvent&) = delete;
    TournamentEvent& operator=(const TournamentEvent&) = delete;

    void UpdateWithResponse(const TournamentsResponseTournamentData* response, bool isUpdatedFromServer);
    void UpdateWithResponse_Finished(const TournamentsResponseTournamentData* response);
    // A game ended: counts only while Active, and its score only once calibrated.
    void AddPendingScore(std::int32_t score);
    // Nothing while the state is locked.
    void TryCalculateState();
    void CalculateState();
    void LockState(bool locked) { _isStateLocked = locked; }
    bool IsStateLocked() const { return _isStateLocked; }
    void SetState(TournamentState state) { State = state; }
    void OnLeaderboardVisited(std::int32_t index);
    // -1, or a position past the boards, asks about every board.
    bool LeaderboardProgressDiffers(std::int32_t pos);
    bool NeedShowBannerBadge() { return LeaderboardProgressDiffers(-1); }
    void OnBannerShown();
    // Drops the subscribers and deletes the saved progress.
    void OnDestroyed();

    bool IsCalibrated() const { return CalibrationGamesLeft == 0; }
    bool HasLeaderboards() const { return !Leaderboards.empty(); }
    bool HasAchievements() const { return !Achievements.empty(); }
    bool HasAchievedAvatars() const { return !AchievedAvatars.empty(); }
    bool HasMaxScoreLeaderboard() const { return _hasMaxScoreLeaderboard; }
    bool HasTotalScoreLeaderboard() const { return _hasTotalScoreLeaderboard; }
    std::int32_t LocalTotalScore() { return Score + Data.Progress().PendingScore; }
    std::int32_t LocalMaxScore() const { return Score; }
    bool HasPlayerData() const { return _playerData.has_value(); }
    std::int32_t GetPlayerRank(std::int32_t index) const;
    std::int32_t GetPlayerScore(std::int32_t index) const;
    std::int32_t GetRankDelta(std::int32_t index) const;
    // The standing the statistics read, from the current boards.
    TournamentStanding Standing() const;

    std::string Id;
    std::string Name;
    std::int64_t StartDate = 0;
    std::int64_t FinishDate = 0;
    bool Silent = false;
    bool ForceShowFinishPopUp = false;
    bool SkipTournamentUpdate = false;
    std::int32_t Score = 0;
    bool IsFinished = false;
    Base::Event<> OnTournamentUpdated;
    std::int32_t CalibrationGamesLeft = 0;
    bool HasPoints = false;
    TournamentState State = TournamentState::Pending;
    std::vector<LeaderboardData> Leaderboards;
    std::vector<AchievementInfo> Achievements;
    std::vector<TournamentsAchievementAvatarInfo> AchievedAvatars;
    std::map<LeaderboardType, std::vector<TrophyInfo>> AvailableTrophies;
    std::map<LeaderboardType, std::vector<TournamentsAvatarInfo>> AvailableAvatars;
    bool WaitingForUpdate = false;

private:
    TournamentEventServices _services;

public:
    TournamentEventData Data;

private:
    void ApplyInfo(const TournamentsResponseTournamentData& response);
    void ApplyCalibration(const TournamentsResponseTournamentData& response, TournamentState stateBefore);
    // Only a reply from the server accounts for the pending score; the stored
    // reply applied again at start predates it.
    void ApplyLeaderboards(const TournamentsResponseTournamentData& response, bool isUpdatedFromServer);
    void TakeScoreFrom(const LeaderboardData& board);
    void TrySendNewTournamentEvent();
    void TrySendCalibrationEvent(const TournamentsResponseTournamentData& response);
    void TrySendFinishEvent();
    std::int64_t Now() const;

    bool _hasMaxScoreLeaderboard = false;
    bool _hasTotalScoreLeaderboard = false;
    std::optional<PlayerEntryData> _playerData;
    bool _isStateLocked = false;
    // Set by OnDestroyed: OnTournamentUpdated no longer raises.
    bool _destroyed = false;
};

} // namespace Corvane::Tallyrun::Tournaments::Events
