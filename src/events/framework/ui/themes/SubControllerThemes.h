#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/ui/themes/IEventThemesProvider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The events' looks: theme providers per event and part, looked up with
// fallbacks to the event's other providers and to the app theme, all told
// the app's theme name. Main thread only.
//
// Event-wide lookups ask the event's Self, then (usePartsFallback) its parts
// in the order they were first added, then (useGlobalFallback) the app
// theme. Part lookups ask that part, then (useLocalRootFallback) the event's
// Self, then (useGlobalFallback) the app theme.
class SubControllerThemes {
public:
    struct EventThemeProvider {
        std::shared_ptr<IEventThemesProvider> Self;
        // Parts in the order they were first added; a replaced part keeps
        // its place.
        std::vector<std::pair<uint32_t, std::shared_ptr<IEventThemesProvider>>> Parts;
    };

    // Takes the app's current theme name and follows its changes.
    void Initialize();

    void AddThemesProvider(uint32_t eventType, uint32_t eventId, uint32_t part,
                           std::shared_ptr<IEventThemesProvider> provider);
    void AddThemesProvider(uint32_t eventType, uint32_t eventId,
                           std::shared_ptr<IEventThemesProvider> provider);
    void RemoveThemesProvider(uint32_t eventType, uint32_t eventId, uint32_t part);
    void RemoveThemesProvider(uint32_t eventType, uint32_t eventId);

    std::optional<Engine::Color> GetColor(uint32_t eventType, uint32_t eventId, std::string_view key,
                                          bool useGlobalFallback, bool usePartsFallback) const;
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(uint32_t eventType, uint32_t eventId,
                                                             std::string_view key, bool useGlobalFallback,
                                                             bool usePartsFallback) const;
    std::optional<Localization::ThemeSprite> GetSpriteExtended(uint32_t eventType, uint32_t eventId,
                                                               std::string_view key, bool useGlobalFallback,
                                                               bool usePartsFallback) const;
    std::optional<bool> GetState(uint32_t eventType, uint32_t eventId, std::string_view key,
                                 bool useGlobalFallback, bool usePartsFallback) const;

    std::optional<Engine::Color> GetColor(uint32_t eventType, uint32_t eventId, uint32_t part,
                                          std::string_view key, bool useGlobalFallback,
                                          bool useLocalRootFallback) const;
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(uint32_t eventType, uint32_t eventId,
                                                             uint32_t part, std::string_view key,
                                                             bool useGlobalFallback,
                                                             bool useLocalRootFallback) const;
    std::optional<Localization::ThemeSprite> GetSpriteExtended(uint32_t eventType, uint32_t eventId,
                                                               uint32_t part, std::string_view key,
                                                               bool useGlobalFallback,
                                                               bool useLocalRootFallback) const;
    std::optional<bool> GetState(uint32_t eventType, uint32_t eventId, uint32_t part, std::string_view key,
                                 bool useGlobalFallback, bool useLocalRootFallback) const;

    const std::string& CurrentThemeName() const { return _currentThemeName; }
    // Raised once after every provider was told the new theme name.
    Base::Event<>& ThemeChanged() { return _themeChanged; }

    // What the app theme change does; public so that a test drives it.
    void OnAppThemeChanged();

private:
    template <typename T, typename Ask, typename Global>
    std::optional<T> LookupEvent(uint32_t eventType, uint32_t eventId, bool useGlobalFallback,
                                 bool usePartsFallback, Ask ask, Global global) const;
    template <typename T, typename Ask, typename Global>
    std::optional<T> LookupPart(uint32_t eventType, uint32_t eventId, uint32_t part, bool useGlobalFallback,
                                bool useLocalRootFallback, Ask ask, Global global) const;

    std::map<std::pair<uint32_t, uint32_t>, EventThemeProvider> _providers;
    std::string _currentThemeName;
    Base::Event<> _themeChanged;
    Base::Subscription _appThemeSubscription;
};

} // namespace Corvane::Tallyrun::Events::Core
