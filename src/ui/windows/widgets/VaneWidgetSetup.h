#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::VaneUI::Widgets {

enum class WidgetProviderMode : std::int32_t {
    ForcePromo = 0,
    ForceProgress = 1,
    CheckGameMode = 2,
    CheckEventProgress = 3,
};

// One event's rule for the card it adds to a result screen, for one level
// mode. An absent list of game modes allows every mode; an empty one none.
struct VaneWidgetSetup {
    std::int32_t SetupMode = 0;
    std::optional<std::vector<std::int32_t>> GameModeForProgressWidget;
    std::optional<std::vector<std::int32_t>> GameModeForPromoWidget;
    WidgetProviderMode ProviderMode = WidgetProviderMode::ForcePromo;
    bool EnableRewardedForWalletWidget = false;
};

} // namespace Corvane::VaneUI::Widgets
