/*
 * Answers the boosters' questions about onboarding progress and the board, working from the
 * services and board passed in and keeping no state of its own.
 */
#include "economy/boosters/BoosterGameQueries.h"

#include "board/model/BoardMatches.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/api/IGameProfileManager.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Tallyrun::Boosters::BoosterGameQueries {

bool IsAddOnboardingFinished(const BoosterServices& services) {
    const auto& profile = services.UserProfile->Profile();
    const std::int32_t session = profile.AddOnboardingSessionNumber;
    const std::int32_t gameNumber = services.GameProfile->Data().GameNumber;
    // With session 4, more than 4 levels must have been started and the game number must be 5 or
    // higher; game number 0 passes the second test too.
    return services.UserProfile->AddButtonOnboarding() == Data::AddButtonOnboardingState::Finished &&
           profile.TotalStartedLevels > session && (gameNumber > session || gameNumber == 0);
}

bool IsHammerEnabled(const BoosterServices& services) {
    return services.Params->GetIsHammerEnabled() && IsAddOnboardingFinished(services);
}

bool PairExistsOrEmpty(const Gameplay::BoardModel* board) {
    return !board || board->Cells().empty() || board->Matches().TryFindFirstPair(false).has_value();
}

std::int32_t PairsCount(const Gameplay::BoardModel* board) {
    return board ? static_cast<std::int32_t>(board->Matches().EnumeratePairs(false).size()) : 0;
}

std::optional<Gameplay::CellId> TryToFindCellForHammer(const Gameplay::BoardModel* board) {
    // This also covers a null board, so the board can be dereferenced below.
    if (PairExistsOrEmpty(board)) {
        return std::nullopt;
    }
    const Gameplay::BoardCellPtr cell = board->Matches().FindCellThatCreatesPairIfDestroyed();
    return cell ? std::optional(cell->Id()) : std::nullopt;
}

} // namespace Corvane::Tallyrun::Boosters::BoosterGameQueries
