#pragma once

#include "l10n/IAdditionalLocalizationProvider.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

// The registered module providers: by type and name, and in one list
// sorted by priority, highest first (equal priorities keep their order).
class AdditionalProvidersManager {
public:
    // Refuses a provider without type or name and a second one of the same
    // type and name (the first stays).
    bool AddProvider(std::shared_ptr<IAdditionalLocalizationProvider> provider);
    bool RemoveProviders(std::string_view type);
    bool RemoveProvider(std::string_view type, std::string_view name);
    // A type stays registered, possibly empty, after its last provider went by name.
    bool HasProvider(std::string_view type) const;
    bool HasProvider(std::string_view type, std::string_view name) const;

    const std::vector<std::shared_ptr<IAdditionalLocalizationProvider>>& Providers() const {
        return _providers;
    }
    // The providers of `type` in registration order; empty when none.
    std::vector<std::shared_ptr<IAdditionalLocalizationProvider>> ProvidersOf(std::string_view type) const;

private:
    using Named = std::vector<std::pair<std::string, std::shared_ptr<IAdditionalLocalizationProvider>>>;
    std::map<std::string, Named, std::less<>> _additionalProviders;
    std::vector<std::shared_ptr<IAdditionalLocalizationProvider>> _providers;
};

} // namespace Corvane::Localization
