/*
 * Passes a controller's language changes on to its own event, and answers language questions from
 * the controller's provider at the time of the call. Without a controller it gives empty codes and
 * raises no events.
 */
#include "l10n/LocalizationListener.h"

namespace Corvane::Localization {

LocalizationListener::LocalizationListener(std::shared_ptr<LocalizationControllerBase> localizationController)
    : _localizationController(std::move(localizationController)) {
    if (_localizationController) {
        // The handler captures this, so the listener must stay at one address while subscribed.
        _subscription = _localizationController->OnLanguageChange().Subscribe(
            [this] { _localizationChanged.Invoke(_localizationController->Provider()->GetActualCode()); });
    }
}

std::string LocalizationListener::GetLanguageCode() const {
    return _localizationController ? _localizationController->Provider()->GetActualCode() : std::string();
}

std::string LocalizationListener::GetDefaultLanguageCode() const {
    return _localizationController ? _localizationController->Provider()->GetDefaultCode() : std::string();
}

bool LocalizationListener::IsArabic() const {
    return _localizationController && _localizationController->Provider()->IsArabic();
}

} // namespace Corvane::Localization
