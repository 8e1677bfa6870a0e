#pragma once

#include "events/framework/common/IEventKitStateHost.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalyticsSource.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

// The state machine's host, with the race and the steps of a launch and of
// an end that reach beyond the event. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersEventStateHost
    : public Core::IEventKitStateHost<SnakesAndLaddersEventMetaData, SnakesAndLaddersAnalyticsSource> {
public:
    // The opponents start moving, once, at the player's first look.
    virtual void LaunchEnemies() = 0;
    // The launched notification, the banner show request and the full UI.
    virtual void Launch() = 0;
    virtual void RequestShowPopup() = 0;
    // Everything of an end beyond the state machine's own parts: the banner
    // hidden, the opponents stopped, the downloads stopped, the
    // registrations undone, the event restarted or filed, the finished
    // notification. Runs once.
    virtual void TerminateOrRestart() = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
