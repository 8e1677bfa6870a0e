/*
 * Builds the holiday's banner, UI and win screen cards over one controller and carries out the
 * show requests that need a lookup first; a missing processor, event or framework UI turns a
 * request into nothing.
 */
#include "events/holiday/ui/HolidayScreens.h"

#include "events/framework/ui/SubControllerUi.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"

namespace Corvane::Tallyrun::Events::Preparation {

// The members initialise in declared order, so _ui gets IsTablet before the move hands it to
// _banner, and _cards gets a built _ui.
HolidayScreens::HolidayScreens(EventPreparationController& controller, Options options)
    : _controller(&controller), _ui(controller, std::move(options.Windows), options.IsTablet),
      _banner(controller, std::move(options.IsTablet)),
      _cards(std::make_shared<PreparationEventFeatureWinScreenWidgets>(controller, _ui)) {}

void HolidayScreens::ShowBanner(std::uint32_t eventId) {
    SubControllerProcessor* processor = _controller->Processor();
    if (PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr) {
        _banner.RequestShowBanner(*event);
    }
}

void HolidayScreens::ShowPopup(std::uint32_t) {
    if (Core::SubControllerUi* ui = _controller->Framework().Ui) {
        ui->RequestShowPopup();
    }
}

void HolidayScreens::RequestShowPopup(PreparationEvent& event) {
    ShowPopup(event.EventId());
}

} // namespace Corvane::Tallyrun::Events::Preparation
