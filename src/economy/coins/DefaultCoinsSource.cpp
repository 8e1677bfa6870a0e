/*
 * Draws the coin box amounts and keeps them until the next draw, so the getters return the same
 * numbers however often they are read. Recalculate also stores the finished-games progress in the
 * repository, and HasReachedTarget judges that stored value, so it must run before the target test
 * can notice newly finished games.
 */
#include "economy/coins/DefaultCoinsSource.h"

#include "core/data/RequiredArgument.h"

#include <algorithm>
#include <limits>

namespace Corvane::Tallyrun::Coins {

DefaultCoinsSource::DefaultCoinsSource(std::shared_ptr<CoinsRepository> repository,
                                       std::shared_ptr<const CoinsParamsWrapper> params,
                                       std::shared_ptr<Base::Random> random)
    : _repository(DataManagement::RequiredArgument(std::move(repository), "repository")),
      _params(DataManagement::RequiredArgument(std::move(params), "params")),
      _random(random ? std::move(random) : std::make_shared<Base::Random>()) {}

void DefaultCoinsSource::Recalculate() {
    _repository->SetCurrentProgress(_repository->CalculateFinishedGamesProgress());
    // A minimum above the maximum (reported by the validation pass) draws
    // between the two the other way round.
    const std::int32_t min = _params->GetCoinsBoxCountMin();
    const std::int32_t max = _params->GetCoinsBoxCountMax();
    const std::int32_t low = std::min(min, max);
    const std::int32_t high = std::max(min, max);
    // The upper bound of Next is exclusive, hence the + 1: 10 to 20 calls Next(10, 21). At the
    // int32 maximum the + 1 would overflow, so that one value is left out of the draw.
    _lastCalculatedValue = high == std::numeric_limits<std::int32_t>::max() ? _random->Next(low, high)
                                                                            : _random->Next(low, high + 1);
    // A multiplier below 1 gives no extra (never a negative one).
    const std::int64_t extra =
        static_cast<std::int64_t>(_lastCalculatedValue) * (std::max(_params->GetCoinsAdMultiplier(), 1) - 1);
    // Computed in 64 bits because the product can exceed int32. A draw of 15 with multiplier 3
    // gives an extra of 30.
    _lastCalculatedExtraValue = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(extra, 0, std::numeric_limits<std::int32_t>::max()));
}

void DefaultCoinsSource::OnClaim() {
    _repository->ResetFinishedGamesProgress();
}

// Without stored progress the target counts as not reached.
bool DefaultCoinsSource::HasReachedTarget() const {
    const auto& progress = _repository->CurrentProgress();
    return progress && progress->HasReachedTarget();
}

} // namespace Corvane::Tallyrun::Coins
