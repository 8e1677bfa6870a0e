#pragma once

#include "ui/elements/VaneButtonStyle.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerThemes;

// The kit's button style over an event's looks: each key is the event
// theme's colour (its parts, then the app theme); with an event type or id
// of 0, or before Initialize, the app theme's alone.
class CommonEventsButtonStyle : public UiElements::VaneButtonStyle {
public:
    // `themes` none takes the framework's; it outlives the style.
    void Initialize(std::uint32_t eventType, std::uint32_t eventId, SubControllerThemes* themes = nullptr);
    bool IsInitialized() const { return _isInitialized; }

protected:
    std::optional<Engine::Color> GetColor(const std::string& key) const override;

private:
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    SubControllerThemes* _themes = nullptr;
    bool _isInitialized = false;
};

} // namespace Corvane::Tallyrun::Events::Core
