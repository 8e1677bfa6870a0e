/*
 * Implements two independent helpers of the progress controller: the award lookup and claim, and
 * the calculation of moves for a won game. The award side works on its own list and treats a
 * missing bridge as nothing to do; the calculation keeps no state.
 */
#include "base/Exceptions.h"
#include "events/water_sort/progress/WaterSortAwardsController.h"
#include "events/water_sort/progress/WaterSortMoves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortAwardsController::Cache() const {
    if (_awards) {
        _awards->CacheAwards(&_configAwards);
    }
}

void WaterSortAwardsController::UseNewAwards(Awards configAwards) {
    _configAwards = std::move(configAwards);
    Cache();
}

void WaterSortAwardsController::TryClaimAward() const {
    const std::uint32_t award = GetAwardId();
    if (award != 0 && _awards) {
        _awards->ClaimAward(award, true);
    }
}

std::uint32_t WaterSortAwardsController::GetAwardId() const {
    // An empty list gives the same 0 as a first award with id 0, and TryClaimAward skips both.
    return _configAwards.empty() ? 0 : _configAwards.front().AwardId;
}

namespace WaterSortMoves {

std::int32_t ForWin(float movesPerFinish, const Binding::WaterSortEventLevelData& game) {
    const float coefficient = game.RewardCoefficient < 0 ? 1.0f : game.RewardCoefficient;
    const double raw = static_cast<double>(movesPerFinish * coefficient);
    double rounded = 0;
    switch (game.Round) {
    case Binding::RoundLogic::CeilToInt:
        rounded = std::ceil(raw);
        break;
    case Binding::RoundLogic::FloorToInt:
        rounded = std::floor(raw);
        break;
    case Binding::RoundLogic::RoundToInt:
        rounded = std::round(raw);
        // std::round sends halves away from zero, so they are redone: 2.5 gives 2 * round(1.25) =
        // 2, and 3.5 gives 2 * round(1.75) = 4.
        if (std::abs(raw - std::trunc(raw)) == 0.5) {
            rounded = 2.0 * std::round(raw / 2.0); // a half goes to the even neighbour
        }
        break;
    default:
        throw Base::ArgumentOutOfRangeException("Round");
    }
    constexpr double Low = std::numeric_limits<std::int32_t>::min();
    constexpr double High = std::numeric_limits<std::int32_t>::max();
    // Converting NaN or an out-of-range double to an integer is undefined, hence the NaN test and
    // the clamp before the cast.
    std::int32_t moves = std::isnan(rounded) ? 0 : static_cast<std::int32_t>(std::clamp(rounded, Low, High));
    // Tested after rounding, so 0.3 rounded down to 0 still earns 1, while negative results stay
    // as they are.
    if (game.ForceRoundToOne && moves == 0) {
        moves = 1;
    }
    return moves;
}

} // namespace WaterSortMoves

} // namespace Corvane::Tallyrun::Events::WaterSort
