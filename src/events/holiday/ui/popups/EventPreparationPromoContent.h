#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/EventKitGradientContent.h"

#include <functional>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerThemes;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The default promo popup's middle: a frame and a two-colour gradient
// coloured from the event's Resources themes, all three or none (a missing
// key keeps the template's colours).
// `_themes`: the framework's themes; empty or null: nothing is coloured.
class EventPreparationPromoContent final
    : public Core::EventKitGradientContent<Core::CommonPromoPopupContent,
                                           std::function<Core::SubControllerThemes*()>> {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationPromoContent>& d);

    float ShowAndGetHeight() override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
