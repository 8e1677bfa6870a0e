#pragma once

#include "ui/elements/VaneButtonStyle.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerThemes;

// The kit's button style over an event's looks: each key is the event
// theme's colour (its parts, then the app theme); with an event type or id
// of 0, before Initialize, or once the themes are gone, the app theme's alone.
class CommonEventsButtonStyle : public UiElements::VaneButtonStyle {
public:
    void Initialize(std::uint32_t eventType, std::uint32_t eventId,
                    std::weak_ptr<SubControllerThemes> themes);
    bool IsInitialized() const { return _isInitialized; }

protected:
    std::optional<Engine::Color> GetColor(const std::string& key) const override;

private:
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    std::weak_ptr<SubControllerThemes> _themes;
    bool _isInitialized = false;
};

} // namespace Corvane::Tallyrun::Events::Core
