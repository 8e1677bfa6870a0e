#pragma once

#include "core/data/IDataProvider.h"
#include "core/di/ContextBase.h"
#include "session/bonus/ChooseBonusController.h"

#include <filesystem>
#include <memory>

namespace Corvane::Net {
class IResourceProviderFacade;
}
namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

struct ChooseBonusInstallDeps {
    std::filesystem::path Assets;
    // The bonus's saved state.
    std::shared_ptr<DataManagement::IDataProvider> Saves;
    // The balance comes from it; null: no balance.
    std::shared_ptr<Net::IResourceProviderFacade> Resources;
    // Shared by the offers' draws and the cards' wheels.
    std::shared_ptr<Base::Random> Random;
    // The game's services; Manager and Catalog are filled here, and a null
    // BoardDigitCounter (no emoji popups' parts) becomes one that counts
    // nothing.
    ChooseBonusController::Services Services;
    // Where an unusable balance or catalog is reported.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Makes the stage bonus of the default game (its saved state, the shipped
// catalog, the balance from the resources) and binds the controller (as
// itself and IChooseBonusOffer), the manager and the catalog. Without coins
// or saves there is no bonus: nothing is bound and false is returned.
bool Install(Core::ContextBase& context, ChooseBonusInstallDeps deps);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
