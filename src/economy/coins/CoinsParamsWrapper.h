#pragma once

#include "economy/params/ExtendedParamsProvider.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Coins {

// The coin parameters: the coins switch and the two booster prices are
// fixed when this is made (for the whole run); the others are read live.
class CoinsParamsWrapper {
public:
    // A null provider throws ArgumentNullException("extendedParamsProvider").
    explicit CoinsParamsWrapper(
        std::shared_ptr<const Economy::ExtendedParamsProvider> extendedParamsProvider);

    bool AreCoinsEnabled() const { return _areCoinsEnabled; }
    std::int32_t GetHintCoinsPrice() const { return _hintCoinsPrice; }
    std::int32_t GetHammerCoinsPrice() const { return _hammerCoinsPrice; }

    std::int32_t GetCoinsStartCount() const { return _provider->GetCoinsStartCount(); }
    std::int32_t GetCoinsBoxGamesCount() const { return _provider->GetCoinsBoxGamesCount(); }
    std::int32_t GetCoinsBoxCountMin() const { return _provider->GetCoinsBoxCountMin(); }
    std::int32_t GetCoinsBoxCountMax() const { return _provider->GetCoinsBoxCountMax(); }
    std::int32_t GetCoinsAdMultiplier() const { return _provider->GetCoinsAdMultiplier(); }
    bool GetGameViewShow() const { return _provider->GetGameViewShow(); }

private:
    const std::shared_ptr<const Economy::ExtendedParamsProvider> _provider;
    const bool _areCoinsEnabled;
    const std::int32_t _hintCoinsPrice;
    const std::int32_t _hammerCoinsPrice;
};

} // namespace Corvane::Tallyrun::Coins
