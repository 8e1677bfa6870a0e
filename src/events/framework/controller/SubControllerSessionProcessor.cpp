/*
 * Relays app session states to the event types, asking the events processor for its list at every
 * change rather than keeping a copy.
 */
#include "events/framework/controller/SubControllerSessionProcessor.h"

#include "events/framework/dispatch/SubControllerEventsProcessor.h"

namespace Corvane::Tallyrun::Events::Core {

void SubControllerSessionProcessor::Initialize(Platform::IVaneAppController& appController,
                                               SubControllerEventsProcessor& eventsProcessor) {
    _eventsProcessor = &eventsProcessor;
    _sessionState = appController.SessionStateChanged().Subscribe([this](Platform::VaneSessionState state) {
        for (const auto& sub : _eventsProcessor->Subs()) {
            // The list may hold empty slots, which are skipped.
            if (sub) {
                sub->OnSessionStateChanged(state);
            }
        }
    });
}

} // namespace Corvane::Tallyrun::Events::Core
