#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsThemedColorList;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

// The picture behind the gradient promo popup: its looks, when it has a
// list of them, take the event's theme colours as it shows.
class EventPreparationPromoWithGradientBackground final
    : public Core::CommonPromoPopupWithGradientBackground {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationPromoWithGradientBackground>& d);

    Engine::Handle<Core::CommonEventsThemedColorList> _themedColorList;
    // The framework's looks (none, or gone: the looks keep the template's).
    std::function<std::weak_ptr<Core::SubControllerThemes>()> _themes;

    void Show() override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
