#pragma once

#include "core/di/ContextBase.h"

#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}

namespace Corvane::Tallyrun {

struct GlobalParametersInstallDeps {
    // The binary save stack. Required.
    std::shared_ptr<DataManagement::IDataProvider> Binary;
};

// Binds IGlobalParametersController, initialised.
void Install(Core::ContextBase& context, const GlobalParametersInstallDeps& deps);

} // namespace Corvane::Tallyrun
