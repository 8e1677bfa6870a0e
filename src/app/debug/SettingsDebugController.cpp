/*
 * Carries out the debug page's requests on the localization controller, the profiles and the pairs
 * overlay. The localization controller is required, and the constructor throws without it, so the
 * language methods use it unchecked. The two profile managers are optional, and the getters that
 * need them fall back to an empty name or null.
 */
#include "app/debug/SettingsDebugController.h"

#include "base/Exceptions.h"
#include "core/api/ILocalizationController.h"
#include "game_ui/board/debug/PairsView.h"
#include "records/balance/GameSettings.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"

#include <algorithm>
#include <vector>

namespace Corvane::Tallyrun {

SettingsDebugController::SettingsDebugController(Services services) : _services(std::move(services)) {
    if (!_services.LocalizationController) {
        throw Base::ArgumentNullException("localizationController");
    }
}

std::string SettingsDebugController::BalanceName() const {
    if (!_services.GameProfileManager) {
        return {};
    }
    // Either the settings or their name can be absent; both cases give an empty text.
    const auto settings = _services.GameProfileManager->GameSettings();
    return settings && settings->SettingsName ? *settings->SettingsName : std::string();
}

// The result is not owned by the caller and must be checked for null, as the page's OnShow does.
const Data::DevelopProfileManager* SettingsDebugController::DevelopProfile() const {
    return _services.UserProfileManager ? &_services.UserProfileManager->Dev() : nullptr;
}

void SettingsDebugController::PrevLanguage() {
    auto& localization = *_services.LocalizationController;
    const std::vector<std::string> list = localization.GetLanguagesList();
    if (list.empty()) {
        return;
    }
    const auto current = std::ranges::find(list, localization.GetActual());
    // Wraps around: from the first language, or from one not in the list, it goes to the last. The
    // empty check above keeps end() - 1 valid.
    const auto previous = current == list.end() || current == list.begin() ? list.end() - 1 : current - 1;
    localization.SetLanguage(*previous);
}

void SettingsDebugController::NextLanguage() {
    auto& localization = *_services.LocalizationController;
    const std::vector<std::string> list = localization.GetLanguagesListUnique();
    if (list.empty()) {
        return;
    }
    const auto current = std::ranges::find(list, localization.GetActual());
    // The mirror case: the last language, or an unlisted one, leads to the first.
    const auto next = current == list.end() || current + 1 == list.end() ? list.begin() : current + 1;
    localization.SetLanguage(*next);
}

void SettingsDebugController::ShowPairs(bool isOn) {
    // The switch is static, so it applies to the overlay as a whole and not to this controller
    // alone.
    GameUi::PairsView::SetIsEnabled(isOn);
}

// The overlay starts from the developer profile's switch and follows this
// page after that.
bool SettingsDebugController::PairsShown() const {
    return GameUi::PairsView::IsEnabled();
}

// The developer profile's other overrides are fixed in this build.
void SettingsDebugController::ForceAddPointsApply(std::int32_t) {}
void SettingsDebugController::OnSimulateGameFinishes(int) {}

} // namespace Corvane::Tallyrun
