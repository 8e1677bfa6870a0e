#pragma once

#include "events/holiday/ui/popups/EventPreparationTutorialSliderPage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class Image;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// A tutorial page showing the app icon of the event's popups.
class EventPreparationTutorialSliderPageWithAppIcon final : public EventPreparationTutorialSliderPage {
public:
    // The event's app icon; none when the module or the event is gone (the
    // image is then left as it is).
    using AppIconOf = std::function<std::optional<std::shared_ptr<Engine::Sprite>>(std::uint32_t eventId)>;

    static void DescribeCopy(Engine::CopyDescription<EventPreparationTutorialSliderPageWithAppIcon>& d);

    Engine::Handle<Engine::Image> _appIcon;
    AppIconOf _appIconOf;

    void SetEventId(std::uint32_t eventId) override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
