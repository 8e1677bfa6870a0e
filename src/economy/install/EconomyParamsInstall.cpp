/*
 * Creates the typed parameters, their validator and the coins' wrapper, and binds them in the
 * context. Install comes before InstallCoinsParams, which takes the provider that Install returns.
 * The validator is built over the provider bound here, so both work from the same configuration
 * and error sender.
 */
#include "economy/install/EconomyParamsInstall.h"

#include "core/di/ServiceBinding.h"
#include "economy/coins/CoinsParamsWrapper.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/params/ExtendedParamsValidator.h"

namespace Corvane::Tallyrun::Economy {

using Core::DI::BindService;

Params Install(Core::ContextBase& context, const ParamsInstallDeps& deps) {
    Params made;
    made.Provider = std::make_shared<ExtendedParamsProvider>(deps.Config, deps.CachedConfig, deps.Errors);
    BindService<IExtendedParamsProvider>(context, made.Provider);
    made.Validator = std::make_shared<ExtendedParamsValidator>(made.Provider);
    BindService<ExtendedParamsProvider>(context, made.Provider);
    BindService<ExtendedParamsValidator>(context, made.Validator);
    return made;
}

std::shared_ptr<Coins::CoinsParamsWrapper>
InstallCoinsParams(Core::ContextBase& context, std::shared_ptr<ExtendedParamsProvider> params) {
    auto coins = std::make_shared<Coins::CoinsParamsWrapper>(std::move(params));
    BindService<Coins::CoinsParamsWrapper>(context, coins);
    return coins;
}

} // namespace Corvane::Tallyrun::Economy
