#pragma once

#include "events/framework/common/IEventKitStateHost.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/records/PostcardCommonData.h"

namespace Corvane::Tallyrun::Events::Postcard {

// The state machine's host, with the steps of a launch and of an end that
// reach beyond the event (the processor, the banner requests, the
// framework's popups, the module's termination). The event implements it.
// Main thread.
class IPostcardEventStateHost : public Core::IEventKitStateHost<PostcardEventMetaData, IPostcardEventParts> {
public:
    // The event as the reports read it.
    virtual const IPostcardEventParts& Parts() const = 0;
    const IPostcardEventParts& AnalyticsSource() const final { return Parts(); }
    // The module's finished events already hold a meta of this id.
    virtual bool IsAmongFinishedEvents() const = 0;
    // The config's start conditions hold the impossible-to-launch key 100.
    virtual bool HasImpossibleStartCondition() const = 0;

    virtual bool IsCanShowBanner() const = 0;
    virtual void AllowBanner() = 0;
    // Also raises the event's CanShowFullUi.
    virtual void AllowFullUi() = 0;
    // The processor's EventLaunched.
    virtual void InvokeLaunched() = 0;
    // The banner's show request, then the framework's popups asked for.
    virtual void RequestShowBanner() = 0;
    virtual void RequestShowPopups() = 0;
    virtual void ClosePromoPopup() = 0;
    virtual void CloseFinishPopup() = 0;
    // Everything of an end beyond the state machine's own parts, in order:
    // EventTerminated raised and the screen opener told, downloads stopped,
    // registrations undone, the event handed to the module's termination
    // (it leaves the processor, its meta is filed, its packages removed),
    // the processor's EventFinished. Runs once.
    virtual void Terminate() = 0;
    // Closes the open event screen and opens the start screen.
    virtual void CloseEventScreen() = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
