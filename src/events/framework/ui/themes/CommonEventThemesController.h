/*
 * Lets the code of one event type manage and query theme looks by event id and part, with the type
 * id fixed at construction. It keeps a bare pointer to a SubControllerThemes that it does not own,
 * so that object has to outlive this one. Theme changes reach its subscribers through its own
 * event, so they need no access to the shared object.
 */
#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/ui/themes/SubControllerThemes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// One event type's front on the framework's themes: every call passes the
// type id on. Before Initialize lookups find nothing and adds are dropped.
class CommonEventThemesController {
public:
    explicit CommonEventThemesController(uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}
    virtual ~CommonEventThemesController() = default;

    // From now on each change of the framework's themes raises ThemeChanged
    // for the handlers subscribed at that moment.
    virtual void Initialize(SubControllerThemes& themes);
    virtual void AddThemesProvider(uint32_t eventId, uint32_t part,
                                   std::shared_ptr<IEventThemesProvider> provider);
    // Sets the event-wide provider and leaves the parts alone; a null provider clears it in the
    // same way.
    virtual void AddThemesProvider(uint32_t eventId, std::shared_ptr<IEventThemesProvider> provider);
    virtual void RemoveThemesProvider(uint32_t eventId, uint32_t part);
    // Drops the event's whole entry, its parts included.
    virtual void RemoveThemesProvider(uint32_t eventId);

    // With both flags false only the event-wide provider can answer; ReadThemeColours relies on
    // this to report colours the event itself lacks.
    virtual std::optional<Engine::Color> GetColor(uint32_t eventId, std::string_view key,
                                                  bool useGlobalFallback, bool usePartsFallback) const;
    // The last flag points the other way here: it lets a part fall back to the event-wide
    // provider, never to sibling parts.
    virtual std::optional<Engine::Color> GetColor(uint32_t eventId, uint32_t part, std::string_view key,
                                                  bool useGlobalFallback, bool useLocalRootFallback) const;
    // Two kinds of empty: none is a miss, while a present null pointer is a hit and ends the
    // search.
    virtual std::optional<std::shared_ptr<Engine::Sprite>>
    GetSprite(uint32_t eventId, std::string_view key, bool useGlobalFallback, bool usePartsFallback) const;
    virtual std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(uint32_t eventId, uint32_t part,
                                                                     std::string_view key,
                                                                     bool useGlobalFallback,
                                                                     bool useLocalRootFallback) const;
    virtual std::optional<Localization::ThemeSprite> GetSpriteExtended(uint32_t eventId, std::string_view key,
                                                                       bool useGlobalFallback,
                                                                       bool usePartsFallback) const;
    virtual std::optional<Localization::ThemeSprite> GetSpriteExtended(uint32_t eventId, uint32_t part,
                                                                       std::string_view key,
                                                                       bool useGlobalFallback,
                                                                       bool useLocalRootFallback) const;
    // A present false is a hit, so test the optional and its value separately.
    virtual std::optional<bool> GetState(uint32_t eventId, std::string_view key, bool useGlobalFallback,
                                         bool usePartsFallback) const;
    virtual std::optional<bool> GetState(uint32_t eventId, uint32_t part, std::string_view key,
                                         bool useGlobalFallback, bool useLocalRootFallback) const;

    uint32_t EventTypeId() const { return _eventTypeId; }
    Base::Event<>& ThemeChanged() { return _themeChanged; }

private:
    uint32_t _eventTypeId;
    SubControllerThemes* _themes = nullptr;
    Base::Event<> _themeChanged;
    // Declared after _themeChanged and therefore destroyed before it.
    Base::Subscription _subscription;
};

} // namespace Corvane::Tallyrun::Events::Core
