/*
 * Gives one event type its own view of the shared themes: each call adds the stored type id and
 * forwards to SubControllerThemes, so callers pass only the event id and, where needed, a part.
 * Providers are held by the shared controller, not here. Initialize must come first: until then
 * adds and removals do nothing and lookups return nullopt. Theme changes are passed on through
 * this object's own signal.
 */
#include "events/framework/ui/themes/CommonEventThemesController.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventThemesController::Initialize(SubControllerThemes& themes) {
    // Only the address is kept, so the themes must outlive every later call on this controller.
    _themes = &themes;
    // The callback captures this, so the controller must stay at the same address while
    // subscribed. Listeners hear of every change the shared themes announce, not only those of
    // this event type.
    _subscription = themes.ThemeChanged().Subscribe([this] { _themeChanged.Invoke(); });
}

void CommonEventThemesController::AddThemesProvider(uint32_t eventId, uint32_t part,
                                                    std::shared_ptr<IEventThemesProvider> provider) {
    // Before Initialize the provider is dropped, not queued, so it has to be added again
    // afterwards.
    if (_themes)
        _themes->AddThemesProvider(_eventTypeId, eventId, part, std::move(provider));
}

void CommonEventThemesController::AddThemesProvider(uint32_t eventId,
                                                    std::shared_ptr<IEventThemesProvider> provider) {
    if (_themes)
        _themes->AddThemesProvider(_eventTypeId, eventId, std::move(provider));
}

void CommonEventThemesController::RemoveThemesProvider(uint32_t eventId, uint32_t part) {
    if (_themes)
        _themes->RemoveThemesProvider(_eventTypeId, eventId, part);
}

void CommonEventThemesController::RemoveThemesProvider(uint32_t eventId) {
    // The part is left out here, which selects the event-wide overload of the shared themes.
    if (_themes)
        _themes->RemoveThemesProvider(_eventTypeId, eventId);
}

// Defines both overloads of one lookup, event-wide and by part, under the same name as the
// SubControllerThemes method they call. With event id 7 and part 2, GetColor forwards the type id,
// 7, 2 and then the key. The last flag differs between the two: a fallback to parts in the first,
// to the event's root in the second.
#define TALLYRUN_EVENT_TYPE_THEME_LOOKUPS(Name, Type)                                                        \
    std::optional<Type> CommonEventThemesController::Name(                                                   \
        uint32_t eventId, std::string_view key, bool useGlobalFallback, bool usePartsFallback) const {       \
        if (!_themes)                                                                                        \
            return std::nullopt;                                                                             \
        return _themes->Name(_eventTypeId, eventId, key, useGlobalFallback, usePartsFallback);               \
    }                                                                                                        \
    std::optional<Type> CommonEventThemesController::Name(uint32_t eventId, uint32_t part,                   \
                                                          std::string_view key, bool useGlobalFallback,      \
                                                          bool useLocalRootFallback) const {                 \
        if (!_themes)                                                                                        \
            return std::nullopt;                                                                             \
        return _themes->Name(_eventTypeId, eventId, part, key, useGlobalFallback, useLocalRootFallback);     \
    }

// A result type with a comma outside parentheses would be split into two macro arguments, so such
// a type needs an alias first.
TALLYRUN_EVENT_TYPE_THEME_LOOKUPS(GetColor, Engine::Color)
TALLYRUN_EVENT_TYPE_THEME_LOOKUPS(GetSprite, std::shared_ptr<Engine::Sprite>)
TALLYRUN_EVENT_TYPE_THEME_LOOKUPS(GetSpriteExtended, Localization::ThemeSprite)
TALLYRUN_EVENT_TYPE_THEME_LOOKUPS(GetState, bool)

#undef TALLYRUN_EVENT_TYPE_THEME_LOOKUPS

} // namespace Corvane::Tallyrun::Events::Core
