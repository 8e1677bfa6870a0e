#pragma once

#include "core/data/IDataProvider.h"
#include "core/di/ContextBase.h"
#include "session/bonus/ChooseBonusController.h"

#include <filesystem>
#include <memory>

namespace Corvane::Net {
class IResourceProviderFacade;
}

namespace Corvane::Tallyrun {

// Makes the stage bonus of the default game (its saved state, the shipped
// catalog, the balance from the resources) and binds the controller, the
// manager and the catalog in `context`. `services` holds the game's
// services; Manager, Catalog and BoardDigitCounter are filled here. Without
// coins there is no bonus: nothing is bound and the step is logged as
// skipped. `random` is shared by the offers' draws and the cards' wheels.
void BindChooseBonus(Core::ContextBase& context, const std::filesystem::path& assets,
                     std::shared_ptr<DataManagement::IDataProvider> saves,
                     std::shared_ptr<Net::IResourceProviderFacade> resources, std::shared_ptr<Base::Random> random,
                     Gameplay::ChooseBonus::ChooseBonusController::Services services);

} // namespace Corvane::Tallyrun
