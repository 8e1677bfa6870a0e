#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"

#include <functional>
#include <string>

namespace Corvane::Engine {
class Image;
}
namespace Corvane::Tallyrun::Events::Core {
class SubControllerThemes;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The gradient promo popup's middle: a picture whose colour is the event's
// Resources theme colour of `_backgroundColorKeyTop` (a missing key keeps
// the template's).
class EventPreparationPromoWithGradientContent final : public Core::CommonPromoPopupWithGradientContent {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationPromoWithGradientContent>& d);

    float _height = 220;
    Engine::Handle<Engine::Image> _background;
    std::string _backgroundColorKeyTop;
    // The framework's themes; empty or null: nothing is coloured.
    std::function<Core::SubControllerThemes*()> _themes;

    float ShowAndGetHeight() override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
