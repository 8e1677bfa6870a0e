#pragma once

#include "events/croco_quest/event/ICrocoEventParts.h"
#include "events/framework/common/IEventKitStateHost.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The state machine's host, and the steps of a launch and of a termination
// that reach beyond the event. Main thread.
class ICrocoEventStateHost : public Core::IEventKitStateHost<CrocoQuestEventMetaData, ICrocoEventParts> {
public:
    // The launched notification, the banner and the full UI.
    virtual void Launch() = 0;
    // A pending popup (at launch of a finished event, and at its finish).
    virtual void RequestShowPopup() = 0;
    // Everything of a termination beyond the event's own parts; runs once.
    virtual void Terminate() = 0;
    // The termination closed the event's popups and screen; `screenWasOpen`:
    // the start screen opens in its place.
    virtual void CloseWindows(bool finishPopupOpen, bool pausePopupOpen, bool screenWasOpen) = 0;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
