#pragma once

#include "board/model/BoardModel.h"
#include "economy/boosters/BoosterServices.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Boosters::BoosterGameQueries {

// The add-button onboarding ended in an earlier game than the running one.
bool IsAddOnboardingFinished(const BoosterServices& services);
// "hammer_enabled" and the add onboarding finished.
bool IsHammerEnabled(const BoosterServices& services);
// The board has a pair, or no cells at all (also with no board).
bool PairExistsOrEmpty(const Gameplay::BoardModel* board);
// Pairs of the whole board, as the boosters' analytics count them.
std::int32_t PairsCount(const Gameplay::BoardModel* board);
// Stuck with cells left: the first cell whose closing would open a pair.
std::optional<Gameplay::CellId> TryToFindCellForHammer(const Gameplay::BoardModel* board);

} // namespace Corvane::Tallyrun::Boosters::BoosterGameQueries
