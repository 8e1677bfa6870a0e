/*
 * Keeps the providers in two structures: a map from type to named entries for lookup, and a flat
 * list ordered by priority. Adding and removing must change both, or a provider would be found by
 * name yet be absent from the list, or the reverse. Lookups by type or name use the map alone.
 */
#include "l10n/AdditionalProvidersManager.h"

#include <algorithm>

namespace Corvane::Localization {

bool AdditionalProvidersManager::AddProvider(std::shared_ptr<IAdditionalLocalizationProvider> provider) {
    if (!provider) {
        return false;
    }
    const std::string type = provider->ProviderName();
    const std::string name = provider->InternalName();
    if (type.empty() || name.empty()) {
        return false;
    }
    // Creates the type's entry if it is new. A duplicate can only be found in an entry that
    // already existed, so a refusal below leaves no empty type behind.
    Named& named = _additionalProviders[type];
    if (std::ranges::any_of(named, [&name](const auto& entry) { return entry.first == name; })) {
        return false;
    }
    // Copies the pointer here because the next line moves it away.
    named.emplace_back(name, provider);
    _providers.push_back(std::move(provider));
    // The newcomer goes last before the sort, and stability keeps it behind its equals: adding
    // priority 5 to 5, 0 gives the old 5, the new 5, then 0.
    std::ranges::stable_sort(_providers, std::greater<>{},
                             &IAdditionalLocalizationProvider::ProviderPriority);
    return true;
}

bool AdditionalProvidersManager::RemoveProviders(std::string_view type) {
    const auto it = _additionalProviders.find(type);
    if (it == _additionalProviders.end()) {
        return false;
    }
    // The flat list is cleaned by pointer first, since the map entry that holds those pointers is
    // erased afterwards.
    for (const auto& entry : it->second) {
        std::erase(_providers, entry.second);
    }
    _additionalProviders.erase(it);
    return true;
}

bool AdditionalProvidersManager::RemoveProvider(std::string_view type, std::string_view name) {
    const auto it = _additionalProviders.find(type);
    if (it == _additionalProviders.end()) {
        return false;
    }
    Named& named = it->second;
    const auto entry = std::ranges::find(named, name, &Named::value_type::first);
    if (entry == named.end()) {
        return false;
    }
    // Must come before the erase below, which invalidates the iterator it reads.
    std::erase(_providers, entry->second);
    named.erase(entry);
    return true;
}

bool AdditionalProvidersManager::HasProvider(std::string_view type) const {
    return _additionalProviders.contains(type);
}

bool AdditionalProvidersManager::HasProvider(std::string_view type, std::string_view name) const {
    const auto it = _additionalProviders.find(type);
    return it != _additionalProviders.end() &&
           std::ranges::find(it->second, name, &Named::value_type::first) != it->second.end();
}

std::vector<std::shared_ptr<IAdditionalLocalizationProvider>>
AdditionalProvidersManager::ProvidersOf(std::string_view type) const {
    // Builds a separate list, so a caller may remove providers while going through it.
    std::vector<std::shared_ptr<IAdditionalLocalizationProvider>> providers;
    if (const auto it = _additionalProviders.find(type); it != _additionalProviders.end()) {
        for (const auto& entry : it->second) {
            providers.push_back(entry.second);
        }
    }
    return providers;
}

} // namespace Corvane::Localization
