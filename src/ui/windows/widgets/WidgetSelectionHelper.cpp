/*
 * Picks the card kind in two steps: the game mode is checked against both lists of the setup, then
 * ProviderMode decides which result counts.
 */
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <algorithm>

namespace Corvane::VaneUI::Widgets::WidgetSelectionHelper {

namespace {

// An absent list allows any mode, while a present but empty one allows none.
bool Allows(const std::optional<std::vector<std::int32_t>>& modes, std::int32_t gameMode) {
    return !modes || std::ranges::find(*modes, gameMode) != modes->end();
}

} // namespace

WidgetType GetWidgetType(const VaneWidgetSetup* setup, std::int32_t gameMode, bool eventHasProgress) {
    if (!setup) {
        return WidgetType::None;
    }
    const bool progress = Allows(setup->GameModeForProgressWidget, gameMode);
    const bool promo = Allows(setup->GameModeForPromoWidget, gameMode);
    switch (setup->ProviderMode) {
    case WidgetProviderMode::ForcePromo:
        return promo ? WidgetType::Promo : WidgetType::None;
    case WidgetProviderMode::ForceProgress:
        return progress ? WidgetType::Progress : WidgetType::None;
    case WidgetProviderMode::CheckGameMode:
        // Progress wins when both kinds are allowed.
        return progress ? WidgetType::Progress : promo ? WidgetType::Promo : WidgetType::None;
    case WidgetProviderMode::CheckEventProgress:
        // The event alone picks the kind here: with progress but a disallowed mode the result is
        // None, not Promo.
        if (eventHasProgress) {
            return progress ? WidgetType::Progress : WidgetType::None;
        }
        return promo ? WidgetType::Promo : WidgetType::None;
    }
    return WidgetType::None;
}

} // namespace Corvane::VaneUI::Widgets::WidgetSelectionHelper
