#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

class SubControllerUi;

// Opens an event's screen for a link whose target is "croco" (placement
// "g_event_reminder"): the event its "eventid" names, else the first event
// whose retry is not running and whose screen opens. An event in its retry
// opens nothing. Every croco link is reported with the event found (or
// none) and whether a screen opened. The UI outlives it. Main thread.
class CrocoQuestFeatureDeeplink final : public Core::IEventTypeFeatureDeeplink {
public:
    explicit CrocoQuestFeatureDeeplink(SubControllerUi& ui) : _ui(&ui) {}

    bool TryOpenByDeeplink(const Core::EventDeeplink& deeplink) override;

private:
    SubControllerUi* _ui;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
