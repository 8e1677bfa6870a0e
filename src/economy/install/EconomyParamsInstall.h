#pragma once

#include "core/di/ContextBase.h"

#include <memory>

namespace Corvane::Platform {
class IConfigController;
class IGameErrorsAndExceptionsAnalyticsSender;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Coins {
class CoinsParamsWrapper;
}

// The game's typed remote parameters.
namespace Corvane::Tallyrun::Economy {

class ExtendedParamsProvider;
class ExtendedParamsValidator;
class IExtendedParamsProvider;

struct ParamsInstallDeps {
    std::shared_ptr<Platform::IConfigController> Config;
    // Serves the parameters the game reads once per start.
    std::shared_ptr<Platform::IConfigController> CachedConfig;
    // Where unreadable parameters are reported.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

struct Params {
    std::shared_ptr<ExtendedParamsProvider> Provider;
    std::shared_ptr<ExtendedParamsValidator> Validator;
};

// Binds the parameters (as themselves and IExtendedParamsProvider) and their
// validator, which checks them once the configuration is loaded.
Params Install(Core::ContextBase& context, const ParamsInstallDeps& deps);

// Binds the coins' parameters over the typed ones.
std::shared_ptr<Coins::CoinsParamsWrapper> InstallCoinsParams(Core::ContextBase& context,
                                                              std::shared_ptr<ExtendedParamsProvider> params);

} // namespace Corvane::Tallyrun::Economy
