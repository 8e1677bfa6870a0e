/*
 * Hands the gallery's pages one shared events controller, made on the first call and again after
 * the last holder has let go.
 */
#include "events/framework/ui/gallery/SampleFramework.h"

#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/gallery/SampleEvent.h"
#include "l10n/LocalizationControllerBase.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

std::shared_ptr<IEventsFramework>
SampleFramework::Framework(std::shared_ptr<Localization::LocalizationControllerBase> localization) {
    // A live controller is returned as it is, and this call's `localization` goes unused.
    if (auto shared = _controller.lock()) {
        return shared;
    }
    auto controller = std::make_shared<EventsController>();
    controller->Localization().Initialize(std::move(localization));
    controller->Themes().Initialize();
    controller->Themes().AddThemesProvider(SampleEvent::Type, SampleEvent::Id, SampleEvent::Themes());
    // Stays weak, so the returned pointer keeps the controller alive.
    _controller = controller;
    return controller;
}

} // namespace Corvane::Tallyrun::Events::Core::Gallery
