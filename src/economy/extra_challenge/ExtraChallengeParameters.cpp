/*
 * Passes the typed parameters through RequiredArgument before storing them, as the getters
 * dereference the pointer without a check of their own.
 */
#include "economy/extra_challenge/ExtraChallengeParameters.h"

#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::ExtraChallenge {

ExtraChallengeParameters::ExtraChallengeParameters(
    std::shared_ptr<const Economy::ExtendedParamsProvider> params, bool enabled)
    : _params(DataManagement::RequiredArgument(std::move(params), "params")), _enabled(enabled) {}

} // namespace Corvane::Tallyrun::ExtraChallenge
