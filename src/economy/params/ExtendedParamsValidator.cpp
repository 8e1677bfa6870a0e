/*
 * Calls a fixed list of the provider's getters only for the reports they cause; the results are
 * dropped. A getter that is not on the list is not covered by the pass.
 */
#include "economy/params/ExtendedParamsValidator.h"

#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::Economy {

ExtendedParamsValidator::ExtendedParamsValidator(std::shared_ptr<ExtendedParamsProvider> provider)
    : _provider(DataManagement::RequiredArgument(std::move(provider), "provider")) {}

void ExtendedParamsValidator::Validate() {
    _provider->SetShouldSendErrorsToAnalytics(true);
    const ExtendedParamsProvider& p = *_provider;
    (void)p.GetIsInteractionClearOn();
    (void)p.GetDelayInteractionClear();
    (void)p.GetIsInteractionAddOn();
    (void)p.GetDelayInteractionAdd();
    (void)p.GetInteractionParamsSlow();
    (void)p.GetIsHapticEnabledByDefault();
    (void)p.GetAreCoinsEnabled();
    (void)p.GetCoinsStartCount();
    (void)p.GetCoinsBoxGamesCount();
    (void)p.GetCoinsBoxCountMin();
    (void)p.GetCoinsBoxCountMax();
    (void)p.GetCoinsAdMultiplier();
    (void)p.GetHintCoinsPrice();
    (void)p.GetHintsInstallCount();
    (void)p.GetStagesDb();
    // The provider is shared with the rest of the game, so the flag has to go off again, or later
    // ordinary reads would be reported too.
    _provider->SetShouldSendErrorsToAnalytics(false);
}

} // namespace Corvane::Tallyrun::Economy
