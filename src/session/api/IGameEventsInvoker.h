#pragma once

#include "economy/api/BoosterType.h"
#include "session/api/GameEventsTable.h"

namespace Corvane::Tallyrun::Gameplay {

// Raising the game event hub's events, on the main thread. An asynchronous
// event (one that takes a token) starts every handler and completes when all
// have, as AsyncEvent says; the hub only passes the token on. A plain event
// calls its handlers at once and a throwing one ends the raise, the error
// reaching the raiser, except for BoosterClicked, whose error goes into the
// returned task instead.
class IGameEventsInvoker {
public:
    virtual ~IGameEventsInvoker() = default;

#define TALLYRUN_EVENT(...) TALLYRUN_BUS_SEND_PURE(void, __VA_ARGS__)
#define TALLYRUN_AWAITED(...) TALLYRUN_BUS_SEND_PURE(Core::Tasks::Task<>, __VA_ARGS__)
    TALLYRUN_GAME_EVENTS(TALLYRUN_EVENT, TALLYRUN_AWAITED)
#undef TALLYRUN_AWAITED
#undef TALLYRUN_EVENT
    // Makes one ExternalOnboardingData for all handlers, and none without handlers.
    virtual void InvokeExternalOnboarding() = 0;
    virtual Core::Tasks::Task<> InvokeBoosterClicked(Boosters::BoosterType boosterType) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
