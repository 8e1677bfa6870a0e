#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "platform/api/IConfigController.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// What the game hands the module once, at start-up.
struct WaterSortControllerInitializationData {
    // Reads the remote switch; outlives the controller.
    Platform::IConfigController& ConfigController;
    // Game types whose wins credit moves; none or empty: every game type.
    std::optional<std::vector<std::int32_t>> CountedGameModes;
    bool IsEnabledByDefault = true;
    // The package store the module removes packages from; null: the
    // framework's, reached through the packages sub-controller it hands over.
    Core::ICommonEventPackages* Packages = nullptr;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
