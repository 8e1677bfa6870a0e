/*
 * Declares a listener that forwards language changes from a controller it shares ownership of; it
 * stores no language itself, so its getters follow the controller's provider.
 */
#pragma once

#include "base/Subscription.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/api/ILocalizationListener.h"

#include <memory>

namespace Corvane::Localization {

// Reports a controller's language to the windows.
class LocalizationListener final : public ILocalizationListener {
public:
    // Null reports no language.
    explicit LocalizationListener(std::shared_ptr<LocalizationControllerBase> localizationController);

    Base::Event<const std::string&>& LocalizationChanged() override { return _localizationChanged; }
    std::string GetLanguageCode() const override;
    std::string GetDefaultLanguageCode() const override;
    bool IsArabic() const override;

private:
    std::shared_ptr<LocalizationControllerBase> _localizationController;
    Base::Event<const std::string&> _localizationChanged;
    // As the last member it is destroyed first, while the event and the controller its handler
    // uses still exist.
    Base::Subscription _subscription;
};

} // namespace Corvane::Localization
