#pragma once

#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/IFastThemesAccess.h"
#include "events/framework/ui/themes/SubControllerThemes.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::Core {

// Fixes event, part and fallbacks once over a themes source (the
// framework's sub-controller, or one type's controller): with a part every
// getter asks the part lookup with usePartsFallback as its root fallback,
// without one the event-wide lookup. The source outlives the access.
template <typename Source, typename... EventKey>
class CommonEventFastThemesAccess final : public IFastThemesAccess {
public:
    CommonEventFastThemesAccess(const Source& themes, EventKey... eventKey, std::optional<uint32_t> part,
                                bool useGlobalFallback, bool usePartsFallback)
        : _themes(&themes), _eventKey(eventKey...), _usePart(part.has_value()), _part(part.value_or(0)),
          _useGlobalFallback(useGlobalFallback), _usePartsFallback(usePartsFallback) {}

    std::optional<Engine::Color> GetColor(std::string_view key) const override {
        return Ask([&](auto... k) { return _themes->GetColor(k...); }, key);
    }
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const override {
        return Ask([&](auto... k) { return _themes->GetSprite(k...); }, key);
    }
    std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view key) const override {
        return Ask([&](auto... k) { return _themes->GetSpriteExtended(k...); }, key);
    }
    std::optional<bool> GetState(std::string_view key) const override {
        return Ask([&](auto... k) { return _themes->GetState(k...); }, key);
    }

private:
    template <typename F> auto Ask(F f, std::string_view key) const {
        return std::apply(
            [&](auto... ids) {
                return _usePart ? f(ids..., _part, key, _useGlobalFallback, _usePartsFallback)
                                : f(ids..., key, _useGlobalFallback, _usePartsFallback);
            },
            _eventKey);
    }

    const Source* _themes;
    std::tuple<EventKey...> _eventKey;
    bool _usePart;
    uint32_t _part;
    bool _useGlobalFallback;
    bool _usePartsFallback;
};

// Over the framework's themes: (themes, event type id, event id, part, flags).
using CommonEventFastThemesAccessRoot = CommonEventFastThemesAccess<SubControllerThemes, uint32_t, uint32_t>;
// Over one type's controller: (controller, event id, part, flags).
using CommonEventFastThemesAccessSub = CommonEventFastThemesAccess<CommonEventThemesController, uint32_t>;

} // namespace Corvane::Tallyrun::Events::Core
