#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventTypeProviders.h"

namespace Corvane::Tallyrun::Events::Preparation {

class PreparationEvent;
class SubControllerProcessor;

// Opens a holiday event's screen from a "…://preparation" link: the event
// its "eventid" names (none for an id that is not a number), else the first
// event that opens. An event at or past its finish time does not open. Every
// link of the module is reported with its outcome; another target answers
// false and reports nothing. Main thread; processor and UI outlive it.
class SubControllerDeepLink final : public Core::IEventTypeFeatureDeeplink {
public:
    static constexpr const char* Target = "preparation";
    static constexpr const char* Placement = "g_event_reminder";

    SubControllerDeepLink(SubControllerProcessor& processor, Core::IEventTypeProviderUi& ui)
        : _processor(processor), _ui(ui) {}

    bool TryOpenByDeeplink(const Core::EventDeeplink& deeplink) override;

private:
    bool TryOpenEvent(PreparationEvent* event);

    SubControllerProcessor& _processor;
    Core::IEventTypeProviderUi& _ui;
};

} // namespace Corvane::Tallyrun::Events::Preparation
