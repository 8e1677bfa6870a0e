#pragma once

#include "base/Random.h"
#include "economy/coins/CoinsParamsWrapper.h"
#include "economy/coins/CoinsRepository.h"
#include "economy/coins/ICoinsSource.h"

#include <memory>

namespace Corvane::Tallyrun::Coins {

// The coin box after every "coins_box_games_count" finished games, paying a
// uniform amount from "coins_box_count_min" to "coins_box_count_max".
class DefaultCoinsSource final : public ICoinsSource {
public:
    // Repository and parameters are required; a null `random` draws from a
    // time-seeded generator.
    DefaultCoinsSource(std::shared_ptr<CoinsRepository> repository,
                       std::shared_ptr<const CoinsParamsWrapper> params,
                       std::shared_ptr<Base::Random> random = nullptr);

    std::int32_t GetCount() const override { return _lastCalculatedValue; }
    std::int32_t GetExtraCount() const override { return _lastCalculatedExtraValue; }
    void Recalculate() override;
    // Starts counting toward the next box.
    void OnClaim() override;
    bool HasReachedTarget() const override;
    void OnPopupClaimButtonClicked() override {}

private:
    const std::shared_ptr<CoinsRepository> _repository;
    const std::shared_ptr<const CoinsParamsWrapper> _params;
    const std::shared_ptr<Base::Random> _random;
    std::int32_t _lastCalculatedValue = 0;
    std::int32_t _lastCalculatedExtraValue = 0;
};

} // namespace Corvane::Tallyrun::Coins
