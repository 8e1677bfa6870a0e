/*
 * Chooses one smart-seed provider during construction and forwards seed requests to it. The
 * settings decide whether there is a provider and of which kind. The provider shares the data
 * manager that holds the player's saved progress, and without a provider requests get an empty
 * SeedInfo.
 */
#include "session/seeds/SmartSeedsController.h"

#include "base/NullObject.h"
#include "core/api/NoGameErrors.h"
#include "core/data/RequiredArgument.h"
#include "session/seeds/ResourceNames.h"

#include <fmt/format.h>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds {

SmartSeedsController::SmartSeedsController(Services services) : _services(std::move(services)) {
    DataManagement::RequiredArgument(_services.ResourceProvider, "IResourceProviderFacade");
    DataManagement::RequiredArgument(_services.SeedsParams, "ExtendedParamsProvider");
    DataManagement::RequiredArgument(_services.DataProvider, "dataProvider");
    // Has to come before CreateProvider, which dereferences Errors without a null check.
    Base::DefaultTo<Platform::NoGameErrors>(_services.Errors);
    CreateProvider();
}

// After an explicit Dispose this disposes the provider a second time, so providers have to accept
// a repeated call.
SmartSeedsController::~SmartSeedsController() {
    Dispose();
}

void SmartSeedsController::CreateProvider() {
    if (_seedsProvider) {
        _seedsProvider->Dispose();
        _seedsProvider.reset();
    }
    const auto& params = *_services.SeedsParams;
    if (!params.GetIsSmartSeedsEnabled()) {
        return;
    }
    // Made once and then kept. This happens before the type check, so with an invalid type
    // DataManager() is set while Provider() is null.
    if (!_dataManager) {
        _dataManager = std::make_shared<SmartSeedsDataManager>(_services.DataProvider);
    }
    const auto type = params.GetSmartSeedsType();
    // A type of 2, for instance, is reported as "Invalid value: 2" and leaves the controller
    // without a provider.
    if (type != 0 && type != 1) {
        _services.Errors->SendGameDataError("api_params", 1, Platform::ExceptionReason::invalid_value,
                                            "SmartSeedsType", fmt::format("Invalid value: {}", type));
        return;
    }
    // A missing or refused name does not stop the set-up: the provider is still made and receives
    // an empty optional.
    auto balanceId = Generators::ResourceNames::CheckedRemoteName(params.GetSmartSeedsBalance(),
                                                                  "smart_seeds_balance", *_services.Errors);
    if (type == 0) {
        _seedsProvider = std::make_unique<SeedsSequenceProvider>(_services.ResourceProvider, _dataManager,
                                                                 std::move(balanceId), _services.Errors);
    } else {
        _seedsProvider = std::make_unique<AutoBalanceSeedsProvider>(_services.ResourceProvider, _dataManager,
                                                                    std::move(balanceId),
                                                                    _services.AutoBalance, _services.Errors);
    }
}

Generators::SeedInfo SmartSeedsController::GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) {
    return _seedsProvider ? _seedsProvider->GetSeed(type, stageIdx, isSeedGenUsed) : Generators::SeedInfo{};
}

// The provider is disposed but not released, so Provider() still returns it and GetSeed still
// forwards to it.
void SmartSeedsController::Dispose() {
    if (_seedsProvider) {
        _seedsProvider->Dispose();
    }
}

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds
