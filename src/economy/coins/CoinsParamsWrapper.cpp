/*
 * Reads the coins switch and both booster prices once, at construction.
 */
#include "economy/coins/CoinsParamsWrapper.h"

#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::Coins {

// The provider is declared first in the class, so it is checked and set before the three values
// are read from it.
CoinsParamsWrapper::CoinsParamsWrapper(
    std::shared_ptr<const Economy::ExtendedParamsProvider> extendedParamsProvider)
    : _provider(
          DataManagement::RequiredArgument(std::move(extendedParamsProvider), "extendedParamsProvider")),
      _areCoinsEnabled(_provider->GetAreCoinsEnabled()), _hintCoinsPrice(_provider->GetHintCoinsPrice()),
      _hammerCoinsPrice(_provider->GetHammerCoinsPrice()) {}

} // namespace Corvane::Tallyrun::Coins
