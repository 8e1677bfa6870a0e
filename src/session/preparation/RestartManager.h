#pragma once

#include "economy/api/IExtendedParamsProvider.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// Tells the main menu whether the seeded restart is switched on.
class RestartManager {
public:
    // Null throws ArgumentNullException("ExtendedParamsProvider").
    explicit RestartManager(std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider);

    // "seed_gen" and "restart_enabled" are both on.
    bool IsEnabled() const;

private:
    std::shared_ptr<const Economy::IExtendedParamsProvider> _extendedParamsProvider;
};

} // namespace Corvane::Tallyrun::Gameplay
