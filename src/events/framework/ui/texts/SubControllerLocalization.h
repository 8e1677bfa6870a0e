#pragma once

#include "base/EnumNames.h"
#include "l10n/AdditionalLocalizationTextFileProvider.h"
#include "l10n/LocalizationControllerBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// The events' texts: one app text provider per event part, all under the
// event's provider name, and lookups among them. Before Initialize (or
// without an app controller) adds are refused, removals succeed and
// lookups find nothing. Main thread only.
class SubControllerLocalization {
public:
    // Takes the app's controller (the one the events framework was given).
    void Initialize(std::shared_ptr<Localization::LocalizationControllerBase> localization) {
        _localization = std::move(localization);
    }

    // The app's controller: null before Initialize or without one.
    Localization::LocalizationControllerBase* App() const { return _localization.get(); }
    bool IsArabic() const { return _localization && _localization->IsArabic(); }
    bool UseHindu() const { return _localization && _localization->UseHindu(); }

    const std::string& GetProviderName(uint32_t eventType, uint32_t eventId);

    // Not registered yet; withInitialize sets it to the app's current
    // language at once.
    std::shared_ptr<Localization::AdditionalLocalizationTextFileProvider>
    CreateAdditionalProvider(uint32_t eventType, uint32_t eventId,
                             std::shared_ptr<Localization::LocalizationFiles> localizationFiles,
                             std::string_view part, int priority, bool withInitialize);
    // Refused for none or a provider without language files.
    bool TryAddLocalizationEvent(
        const std::shared_ptr<Localization::AdditionalLocalizationTextFileProvider>& provider);
    // An empty part removes every part of the event. What is not there
    // counts as removed.
    bool TryRemoveLocalizationEvent(uint32_t eventType, uint32_t eventId, std::string_view part = {});

    // The event's parts first, then with useGeneralAsFallback the app's own
    // texts; withFix shapes Arabic for display.
    std::optional<std::string> GetTranslation(std::string_view key, uint32_t eventType, uint32_t eventId,
                                              bool withFix = true, bool useGeneralAsFallback = false);
    template <Base::NamedEnum E>
    std::optional<std::string> GetTranslation(E key, uint32_t eventType, uint32_t eventId,
                                              bool withFix = true, bool useGeneralAsFallback = false) {
        return GetTranslation(Base::NameOf(key), eventType, eventId, withFix, useGeneralAsFallback);
    }

private:
    std::shared_ptr<Localization::LocalizationControllerBase> _localization;
    std::map<std::pair<uint32_t, uint32_t>, std::string> _providersNames;
};

} // namespace Corvane::Tallyrun::Events::Core
