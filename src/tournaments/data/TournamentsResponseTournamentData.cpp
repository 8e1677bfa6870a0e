/*
 * Decides whether parts of a server reply are usable. The tournament test calls the description's
 * test, which in turn runs those of its trophies and avatars, and it tests the leaderboard rows
 * directly. Achievements and achieved avatars have tests of their own, which the tournament test
 * does not call.
 */
#include "tournaments/data/TournamentsResponseTournamentData.h"

#include "tournaments/core/TournamentsHelper.h"

#include <algorithm>
#include <cstdlib>

namespace Corvane::Tallyrun::Tournaments {

namespace {

bool IsBoard(const std::string& text) {
    return TournamentsHelper::IsLeaderboardTypeValid(text);
}
bool IsMedal(const std::string& text) {
    return TournamentsHelper::IsTrophyTypeValid(text);
}

} // namespace

bool TournamentsResponseTournamentLeaderboardData::IsValid() const {
    return !U.empty() && Ms >= 0 && Mt >= 0 && Ts >= 0 && Tt >= 0;
}

// A MaxPlace of 0 is refused here, while the avatar test below accepts it.
bool TournamentsResponseTournamentTrophyData::IsValid() const {
    return MaxPlace > 0 && IsBoard(Type) && IsMedal(Medal) && AwardResourceId != 0;
}

bool TournamentsResponseAvatarData::IsValid() const {
    return IsBoard(BoardType) && MinScore >= 0 && MaxPlace >= 0 && Id != 0 &&
           TournamentsHelper::IsAvatarGiveTypeValid(GiveType);
}

bool TournamentsResponseTournamentAchievementData::IsValid() const {
    return !Trophy.empty() && ClaimedAt > 0 && IsBoard(Type) && IsMedal(Medal);
}

bool TournamentsResponseAchievementAvatarData::IsValid() const {
    return IsBoard(BoardType) && ClaimedAt > 0 && Id != 0 &&
           TournamentsHelper::IsAvatarGiveTypeValid(GiveType);
}

// Trophies must hold at least one element. Avatars may be empty, since all_of is true for an empty
// range.
bool TournamentsResponseTournamentInfoData::IsValid() const {
    if (Name.empty() || StartTime <= 0 || EndTime <= 0 || StartTime >= EndTime || Trophies.empty()) {
        return false;
    }
    // The generic parameter lets one lambda serve both element types.
    const auto valid = [](const auto& item) { return item.IsValid(); };
    return std::ranges::all_of(Trophies, valid) && std::ranges::all_of(Avatars, valid);
}

const TournamentsResponseTournamentInfoData* TournamentsResponseTournamentData::Info() const {
    return InfoOptionalField.empty() ? nullptr : &InfoOptionalField.front();
}

void TournamentsResponseTournamentData::SetInfo(const TournamentsResponseTournamentInfoData* info) {
    InfoOptionalField.clear();
    if (info != nullptr) {
        InfoOptionalField.push_back(*info);
    }
}

bool TournamentsResponseTournamentData::IsValid() const {
    // Accepts -12 to 12 inclusive. Widening before abs matters for the smallest 32-bit value,
    // whose magnitude does not fit in 32 bits.
    if (Uuid.empty() || std::abs(static_cast<long long>(TimeZone)) > 12) {
        return false;
    }
    // A missing description is accepted; one that is present must be valid.
    if (const auto* info = Info(); info != nullptr && !info->IsValid()) {
        return false;
    }
    // No rows at all is valid, so the demand for a row of the player's applies only to a filled
    // leaderboard.
    if (Scores.empty()) {
        return true;
    }
    if (!std::ranges::all_of(Scores, [](const auto& row) { return row.IsValid(); })) {
        return false;
    }
    // At least one row must be the player's; more than one is accepted.
    return std::ranges::any_of(Scores, [](const auto& row) { return row.P; });
}

} // namespace Corvane::Tallyrun::Tournaments
