/*
 * Registers event texts with the app's localization controller and looks them up there. Every
 * operation goes through GetProviderName, so adding, removing and translating agree on one name
 * per event type and id, while the part tells an event's providers apart. CreateAdditionalProvider
 * only builds a provider; it takes effect once passed to TryAddLocalizationEvent.
 */
#include "events/framework/ui/texts/SubControllerLocalization.h"

#include "events/framework/ui/texts/LocalizationUtils.h"
#include "l10n/ArabicSupport.h"

namespace Corvane::Tallyrun::Events::Core {

const std::string& SubControllerLocalization::GetProviderName(uint32_t eventType, uint32_t eventId) {
    // The name is formatted once per event and then reused. Map entries keep their address and
    // none is erased here, so the returned reference stays valid while this object lives.
    auto [it, added] = _providersNames.try_emplace({eventType, eventId});
    if (added)
        it->second = LocalizationUtils::GetProviderName(eventType, eventId);
    return it->second;
}

std::shared_ptr<Localization::AdditionalLocalizationTextFileProvider>
SubControllerLocalization::CreateAdditionalProvider(
    uint32_t eventType, uint32_t eventId, std::shared_ptr<Localization::LocalizationFiles> localizationFiles,
    std::string_view part, int priority, bool withInitialize) {
    auto provider = std::make_shared<Localization::AdditionalLocalizationTextFileProvider>(
        GetProviderName(eventType, eventId), LocalizationUtils::GetProviderPart(part).Name,
        std::move(localizationFiles), priority);
    // Without an app controller there is no current language to set, so the provider is returned
    // uninitialized even when withInitialize is true.
    if (withInitialize && _localization)
        provider->Initialize(_localization->GetActual());
    return provider;
}

bool SubControllerLocalization::TryAddLocalizationEvent(
    const std::shared_ptr<Localization::AdditionalLocalizationTextFileProvider>& provider) {
    return _localization && _localization->TryAddAdditionalProvider(provider);
}

bool SubControllerLocalization::TryRemoveLocalizationEvent(uint32_t eventType, uint32_t eventId,
                                                           std::string_view part) {
    // Nothing can have been added without the controller, so the removal counts as done.
    if (!_localization)
        return true;
    const auto& type = GetProviderName(eventType, eventId);
    const auto providerPart = LocalizationUtils::GetProviderPart(part);
    // An empty part removes by event name alone, taking all its parts; a named part, even "main",
    // removes just that one.
    if (providerPart.IsMain)
        return _localization->HasProvider(type) ? _localization->TryRemoveProvider(type) : true;
    return _localization->HasProvider(type, providerPart.Name)
               ? _localization->TryRemoveProvider(type, providerPart.Name)
               : true;
}

std::optional<std::string> SubControllerLocalization::GetTranslation(std::string_view key, uint32_t eventType,
                                                                     uint32_t eventId, bool withFix,
                                                                     bool useGeneralAsFallback) {
    if (!_localization)
        return std::nullopt;
    auto text = _localization->GetValueByKey(key, GetProviderName(eventType, eventId), useGeneralAsFallback);
    // An empty text counts as missing, so callers get nullopt rather than a blank label.
    if (text.empty())
        return std::nullopt;
    // Shaping is for display only; pass withFix as false to get the text as stored.
    if (withFix && _localization->IsArabic())
        return Localization::ArabicSupport::Fix(text, false, _localization->UseHindu());
    return text;
}

} // namespace Corvane::Tallyrun::Events::Core
