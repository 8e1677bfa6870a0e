#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/EventKitGradientContent.h"

#include <functional>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerThemes;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The gradient promo popup's middle: a picture whose colour is the event's
// Resources theme colour of `_backgroundColorKeyTop` (a missing key keeps
// the template's). `_themes`: the framework's themes; empty or null:
// nothing is coloured.
class EventPreparationPromoWithGradientContent final
    : public Core::EventKitBackgroundContent<Core::CommonPromoPopupWithGradientContent,
                                             std::function<Core::SubControllerThemes*()>> {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationPromoWithGradientContent>& d);

    float ShowAndGetHeight() override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
