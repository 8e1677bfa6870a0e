#pragma once

#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToGameplaySender.h"

namespace Corvane::Tallyrun::Gameplay {

// What the player does on and around the board, carried to the game logic.
// A send calls every receiver of that signal at once, in subscription order,
// on the sender's thread; a signal without receivers is lost. A receiver that
// throws ends the send and the error reaches the sender. Subscribing is safe
// from any thread and during a send, which keeps to the receivers it started
// with (a receiver unsubscribed meanwhile is skipped, so a destroyed one is
// never called). One bus per game scene.
class SignalsToGameplay final : public ISignalsToGameplayReceiver, public ISignalsToGameplaySender {
public:
    SignalsToGameplay() = default;
    SignalsToGameplay(const SignalsToGameplay&) = delete;
    SignalsToGameplay& operator=(const SignalsToGameplay&) = delete;

#define TALLYRUN_ROW(...) TALLYRUN_BUS_OVERRIDES(void, __VA_ARGS__)
    TALLYRUN_SIGNALS_TO_GAMEPLAY(TALLYRUN_ROW)
#undef TALLYRUN_ROW

private:
    struct Events {
#define TALLYRUN_ROW(...) TALLYRUN_BUS_EVENT(void, __VA_ARGS__)
        TALLYRUN_SIGNALS_TO_GAMEPLAY(TALLYRUN_ROW)
#undef TALLYRUN_ROW
    };
    Events _events;
};

} // namespace Corvane::Tallyrun::Gameplay
