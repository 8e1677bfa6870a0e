#pragma once

#include "base/Event.h"

#include <functional>
#include <utility>

// Declaring a signal bus
// ======================
//
// A bus (SignalsToView, SignalsToGameplay, GameEvents) is written once, as a
// table: an X-macro beside its interfaces whose rows name a signal, its send
// method, the send's parameters and, in the same order, their names.
//
//     #define TALLYRUN_SIGNALS_TO_GAMEPLAY(SIGNAL)
//         SIGNAL(CellClicked, SendCellClick, (CellId id), (id))
//         SIGNAL(AddPointsClick, SendAddPointsClick, (), ())
//
// (every line but the last ending in a backslash). Each site that needs the signals expands the table with a
// row macro that fixes the send's return type (void here, a task for an awaited event) and hands the row to
// one of the generators below:
//
//     #define TALLYRUN_ROW(...) TALLYRUN_BUS_SUBSCRIBE_PURE(void, __VA_ARGS__)
//     TALLYRUN_SIGNALS_TO_GAMEPLAY(TALLYRUN_ROW)
//     #undef TALLYRUN_ROW
//
// which gives, per row:
// - TALLYRUN_BUS_SUBSCRIBE_PURE: the receiver interface's
//   `Subscribe<Name>(handler)`, the handler taking the send's parameters;
// - TALLYRUN_BUS_SEND_PURE: the sender interface's pure virtual send, so a
//   test may implement the sender by hand and record what is sent;
// - TALLYRUN_BUS_OVERRIDES and TALLYRUN_BUS_EVENT: the implementation's two
//   overrides and, inside its `Events` struct, the event named `<Name>`;
// - TALLYRUN_BUS_DEFINITIONS(Class, ...): the overrides' bodies, for the
//   .cpp: subscribe adds the handler to the event, send raises it with the
//   arguments, as Base::Event (or AsyncEvent) says.
//
// Rules:
// - The names of a row's second list must be those of the first, in order:
//   the compiler checks the names, not the order of two of the same type.
// - A signal whose send does more than raise its event (a fallback without
//   receivers, a payload made on demand) is written out by hand beside the
//   table and says why.
// - An empty handler subscribes nothing and returns an empty token.
#define TALLYRUN_BUS_SUBSCRIBE_PURE(Return, Name, Send, Params, Args)                                        \
    [[nodiscard]] virtual ::Corvane::Base::Subscription Subscribe##Name(                                     \
        std::function<Return Params> handler) = 0;
#define TALLYRUN_BUS_SEND_PURE(Return, Name, Send, Params, Args) virtual Return Send Params = 0;
#define TALLYRUN_BUS_OVERRIDES(Return, Name, Send, Params, Args)                                             \
    ::Corvane::Base::Subscription Subscribe##Name(std::function<Return Params> handler) override;            \
    Return Send Params override;
#define TALLYRUN_BUS_EVENT(Return, Name, Send, Params, Args)                                                 \
    ::Corvane::Tallyrun::Gameplay::Signals::EventFor<Return Params> Name;
#define TALLYRUN_BUS_DEFINITIONS(Class, Return, Name, Send, Params, Args)                                    \
    ::Corvane::Base::Subscription Class::Subscribe##Name(std::function<Return Params> handler) {             \
        return ::Corvane::Tallyrun::Gameplay::Signals::SubscribeIfSet(_events.Name, std::move(handler));     \
    }                                                                                                        \
    Return Class::Send Params {                                                                              \
        return ::Corvane::Tallyrun::Gameplay::Signals::RaiseWithMoved(_events.Name) Args;                    \
    }

namespace Corvane::Tallyrun::Gameplay::Signals {

// The event that carries a signal of the given send signature. Plain sends
// (returning void) use Base::Event; AsyncEvent.h adds the awaited kind.
template <class Signature> struct EventOf;

template <class... Args> struct EventOf<void(Args...)> { using Type = Base::Event<Args...>; };

template <class Signature> using EventFor = typename EventOf<Signature>::Type;

// Calls `event.Invoke` with the send's own by-value parameters, moved: the
// send owns them and does not use them again.
template <class Event> auto RaiseWithMoved(const Event& event) {
    return [&event](auto&... params) { return event.Invoke(std::move(params)...); };
}

template <class Event, class Handler> Base::Subscription SubscribeIfSet(Event& event, Handler handler) {
    return handler ? event.Subscribe(std::move(handler)) : Base::Subscription();
}

} // namespace Corvane::Tallyrun::Gameplay::Signals
