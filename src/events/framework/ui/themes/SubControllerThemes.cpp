/*
 * Keeps theme providers in a map keyed by event type and event id, and answers lookups from them.
 * The theme name flows from ThemeManager into _currentThemeName and on to the providers, both when
 * one is added and on each app theme change. LookupEvent and LookupPart hold the search order, and
 * a macro makes the public getters from them. Call Initialize before the first add: it does not
 * tell providers already present, which would keep the earlier name until the next change.
 */
#include "events/framework/ui/themes/SubControllerThemes.h"

#include "l10n/themes/ThemeManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

using Localization::ThemeManager;
using Localization::ThemeSprite;

void SubControllerThemes::Initialize() {
    _currentThemeName = ThemeManager::ThemeName().value_or("");
    // The handler holds a bare this, so the object must stay at one address while subscribed.
    _appThemeSubscription = ThemeManager::OnThemeChanged().Subscribe([this] { OnAppThemeChanged(); });
}

void SubControllerThemes::AddThemesProvider(uint32_t eventType, uint32_t eventId, uint32_t part,
                                            std::shared_ptr<IEventThemesProvider> provider) {
    // Creates the event's entry when this is its first provider, so parts can exist without a
    // Self.
    auto& parts = _providers[{eventType, eventId}].Parts;
    auto it =
        std::ranges::find(parts, part, &std::pair<uint32_t, std::shared_ptr<IEventThemesProvider>>::first);
    // Replacing in place keeps the fallback order: after adding parts 7, 3 and 7 again, the list
    // is still 7, 3 and the new 7 is asked first.
    if (it != parts.end())
        it->second = provider;
    else
        parts.emplace_back(part, provider);
    // A provider starts on the current theme at once instead of waiting for the next change. Null
    // may be stored; the loops and lookups skip it.
    if (provider)
        provider->SetTheme(_currentThemeName);
}

void SubControllerThemes::AddThemesProvider(uint32_t eventType, uint32_t eventId,
                                            std::shared_ptr<IEventThemesProvider> provider) {
    _providers[{eventType, eventId}].Self = provider;
    if (provider)
        provider->SetTheme(_currentThemeName);
}

void SubControllerThemes::RemoveThemesProvider(uint32_t eventType, uint32_t eventId, uint32_t part) {
    auto entry = _providers.find({eventType, eventId});
    // Uses find, not operator[], so removing from an unknown event creates no entry.
    if (entry == _providers.end())
        return;
    std::erase_if(entry->second.Parts, [part](const auto& p) { return p.first == part; });
}

void SubControllerThemes::RemoveThemesProvider(uint32_t eventType, uint32_t eventId) {
    _providers.erase({eventType, eventId});
}

// SetTheme must not add or remove providers here, since the loops hold iterators into the map and
// its part lists.
void SubControllerThemes::OnAppThemeChanged() {
    // Stored before the loops, so the providers and any later add get the same new name.
    _currentThemeName = ThemeManager::ThemeName().value_or("");
    for (auto& [id, entry] : _providers) {
        if (entry.Self)
            entry.Self->SetTheme(_currentThemeName);
        for (auto& [part, provider] : entry.Parts)
            if (provider)
                provider->SetTheme(_currentThemeName);
    }
    // Raised after the loops, so a handler that reads looks again gets the new theme from all
    // providers.
    _themeChanged.Invoke();
}

// The first engaged optional wins, whatever it holds: a state of false from Self ends the search
// before parts or app theme are asked. The global callable runs only after every allowed provider
// missed, and an event without an entry still reaches it.
template <typename T, typename Ask, typename Global>
std::optional<T> SubControllerThemes::LookupEvent(uint32_t eventType, uint32_t eventId,
                                                  bool useGlobalFallback, bool usePartsFallback, Ask ask,
                                                  Global global) const {
    if (auto entry = _providers.find({eventType, eventId}); entry != _providers.end()) {
        if (entry->second.Self)
            if (auto hit = ask(*entry->second.Self))
                return hit;
        if (usePartsFallback)
            for (const auto& [part, provider] : entry->second.Parts)
                if (provider)
                    if (auto hit = ask(*provider))
                        return hit;
    }
    if (useGlobalFallback)
        return global();
    return std::nullopt;
}

// Sibling parts are never asked. If part 2 lacks a key that Self has, the lookup finds it only
// with useLocalRootFallback; with both flags false it gives none.
template <typename T, typename Ask, typename Global>
std::optional<T> SubControllerThemes::LookupPart(uint32_t eventType, uint32_t eventId, uint32_t part,
                                                 bool useGlobalFallback, bool useLocalRootFallback, Ask ask,
                                                 Global global) const {
    if (auto entry = _providers.find({eventType, eventId}); entry != _providers.end()) {
        const auto& parts = entry->second.Parts;
        auto it = std::ranges::find_if(parts, [part](const auto& p) { return p.first == part; });
        // An unknown part and a part with a null provider both count as a miss and go on to the
        // fallbacks.
        if (it != parts.end() && it->second)
            if (auto hit = ask(*it->second))
                return hit;
        if (useLocalRootFallback && entry->second.Self)
            if (auto hit = ask(*entry->second.Self))
                return hit;
    }
    if (useGlobalFallback)
        return global();
    return std::nullopt;
}

// One definition per value kind for both lookup shapes.
#define TALLYRUN_EVENT_THEME_LOOKUPS(Name, Type)                                                             \
    std::optional<Type> SubControllerThemes::Name(uint32_t eventType, uint32_t eventId,                      \
                                                  std::string_view key, bool useGlobalFallback,              \
                                                  bool usePartsFallback) const {                             \
        return LookupEvent<Type>(                                                                            \
            eventType, eventId, useGlobalFallback, usePartsFallback,                                         \
            [key](const IEventThemesProvider& p) { return p.Name(key); },                                    \
            [key] { return ThemeManager::Name##Static(key); });                                              \
    }                                                                                                        \
    std::optional<Type> SubControllerThemes::Name(uint32_t eventType, uint32_t eventId, uint32_t part,       \
                                                  std::string_view key, bool useGlobalFallback,              \
                                                  bool useLocalRootFallback) const {                         \
        return LookupPart<Type>(                                                                             \
            eventType, eventId, part, useGlobalFallback, useLocalRootFallback,                               \
            [key](const IEventThemesProvider& p) { return p.Name(key); },                                    \
            [key] { return ThemeManager::Name##Static(key); });                                              \
    }

// The name is used three ways: as the getter here, as the provider's method and, with Static
// appended, as ThemeManager's function (GetColor, GetColorStatic). A new value kind needs all
// three. The lambdas keep only a view of the key, which is enough because they run within the
// call.
TALLYRUN_EVENT_THEME_LOOKUPS(GetColor, Engine::Color)
TALLYRUN_EVENT_THEME_LOOKUPS(GetSprite, std::shared_ptr<Engine::Sprite>)
TALLYRUN_EVENT_THEME_LOOKUPS(GetSpriteExtended, ThemeSprite)
TALLYRUN_EVENT_THEME_LOOKUPS(GetState, bool)

#undef TALLYRUN_EVENT_THEME_LOOKUPS

} // namespace Corvane::Tallyrun::Events::Core
