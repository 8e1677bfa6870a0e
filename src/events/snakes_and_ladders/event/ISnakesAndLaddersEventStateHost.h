#pragma once

#include "base/Event.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalyticsSource.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

// What an event's state machine asks of the event around it: its record,
// saving, its packages and race, and the steps of a launch and of an end
// that reach beyond the event. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersEventStateHost {
public:
    virtual ~ISnakesAndLaddersEventStateHost() = default;
    virtual SnakesAndLaddersEventMetaData& Meta() = 0;
    virtual const SnakesAndLaddersAnalyticsSource& AnalyticsSource() const = 0;
    virtual void SaveCommonData() = 0;
    virtual void SaveFinishData() = 0;
    // The record leaves the cached list for the pre-removed one.
    virtual void LightFinish() = 0;

    virtual bool AllPackagesRegistered() const = 0;
    virtual bool AllPackagesDownloaded() const = 0;
    virtual void AllowValidations() = 0;

    virtual bool IsProgressComplete() const = 0;
    virtual Base::Event<>& ProgressCompleted() = 0;
    // The opponents start moving, once, at the player's first look.
    virtual void LaunchEnemies() = 0;

    virtual bool IsCanShowFullUi() const = 0;
    // The launched notification, the banner show request and the full UI.
    virtual void Launch() = 0;
    virtual void RequestShowPopup() = 0;
    // The banner hide request (after the finish popup closes).
    virtual void HideBanner() = 0;
    // Everything of an end beyond the state machine's own parts: the banner
    // hidden, the opponents stopped, the downloads stopped, the
    // registrations undone, the event restarted or filed, the finished
    // notification. Runs once.
    virtual void TerminateOrRestart() = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
