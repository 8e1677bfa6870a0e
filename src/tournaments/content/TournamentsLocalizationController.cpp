/*
 * Offers one localisation provider, keyed by ProviderType, and takes it back; the provider is
 * initialised with the controller's GetActual value before it is offered.
 */
#include "tournaments/content/TournamentsLocalizationController.h"

#include "l10n/AdditionalLocalizationTextFileProvider.h"
#include "l10n/LocalizationControllerBase.h"

namespace Corvane::Tallyrun::Tournaments {

bool TournamentsLocalizationController::AddProvider(std::shared_ptr<Localization::LocalizationFiles> files) {
    if (!_localization) {
        return false;
    }
    auto provider = std::make_shared<Localization::AdditionalLocalizationTextFileProvider>(
        ProviderType, ProviderType, std::move(files), 0);
    provider->Initialize(_localization->GetActual());
    return _localization->TryAddAdditionalProvider(std::move(provider));
}

// HasProvider is asked first, so removing when nothing was added returns false without reaching
// the controller's own removal.
bool TournamentsLocalizationController::TryRemoveProvider() {
    return _localization && _localization->HasProvider(ProviderType) &&
           _localization->TryRemoveProvider(ProviderType);
}

} // namespace Corvane::Tallyrun::Tournaments
