/*
 * Joins the subscribing and the raising side of the game's events in one object, so a handler
 * added through one interface is reached by a raise through the other. One event list is expanded
 * twice, first into method overrides and then into fields.
 */
#pragma once

#include "session/api/IGameEvents.h"
#include "session/api/IGameEventsInvoker.h"

namespace Corvane::Tallyrun::Gameplay {

// The game event hub: one object for the whole run, bound under both of its
// interfaces. Its whole state is one subscriber list per event.
class GameEvents final : public IGameEvents, public IGameEventsInvoker {
public:
    GameEvents() = default;
    // A copy would split the hub: handlers added to one object would not hear events raised on the
    // other.
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

#define TALLYRUN_EVENT(...) TALLYRUN_BUS_OVERRIDES(void, __VA_ARGS__)
#define TALLYRUN_AWAITED(...) TALLYRUN_BUS_OVERRIDES(Core::Tasks::Task<>, __VA_ARGS__)
    TALLYRUN_GAME_EVENTS(TALLYRUN_EVENT, TALLYRUN_AWAITED)
#undef TALLYRUN_AWAITED
#undef TALLYRUN_EVENT
    Base::Subscription SubscribeExternalOnboarding(
        Base::Event<std::shared_ptr<ExternalOnboardingData>>::Handler handler) override;
    Base::Subscription SubscribeBoosterClicked(Base::Event<Boosters::BoosterType>::Handler handler) override;
    void InvokeExternalOnboarding() override;
    Core::Tasks::Task<> InvokeBoosterClicked(Boosters::BoosterType boosterType) override;

private:
    struct Events {
// The macros are defined anew because their meaning changes: here each list entry yields storage,
// not methods.
#define TALLYRUN_EVENT(...) TALLYRUN_BUS_EVENT(void, __VA_ARGS__)
#define TALLYRUN_AWAITED(...) TALLYRUN_BUS_EVENT(Core::Tasks::Task<>, __VA_ARGS__)
        TALLYRUN_GAME_EVENTS(TALLYRUN_EVENT, TALLYRUN_AWAITED)
#undef TALLYRUN_AWAITED
#undef TALLYRUN_EVENT
    };
    Events _events;
    // These two are kept outside Events because their methods are written by hand.
    Base::Event<std::shared_ptr<ExternalOnboardingData>> _externalOnboarding;
    Base::Event<Boosters::BoosterType> _boosterClicked;
};

} // namespace Corvane::Tallyrun::Gameplay
