/*
 * Most of the hub's methods are generated here from the event list TALLYRUN_GAME_EVENTS, plain
 * events with a void result and awaited ones with a task. The two events outside the list are
 * written by hand below.
 */
#include "session/events/GameEvents.h"

#include <exception>
#include <utility>

namespace Corvane::Tallyrun::Gameplay {

GameEvents::GameEvents() = default;
GameEvents::~GameEvents() = default;

#define TALLYRUN_EVENT(...) TALLYRUN_BUS_DEFINITIONS(GameEvents, void, __VA_ARGS__)
#define TALLYRUN_AWAITED(...) TALLYRUN_BUS_DEFINITIONS(GameEvents, Core::Tasks::Task<>, __VA_ARGS__)
// The header expands the same list for its overrides and its storage, so the list is the one place
// to add an ordinary event.
TALLYRUN_GAME_EVENTS(TALLYRUN_EVENT, TALLYRUN_AWAITED)
#undef TALLYRUN_AWAITED
#undef TALLYRUN_EVENT

Base::Subscription GameEvents::SubscribeExternalOnboarding(
    Base::Event<std::shared_ptr<ExternalOnboardingData>>::Handler handler) {
    return Signals::SubscribeIfSet(_externalOnboarding, std::move(handler));
}

Base::Subscription GameEvents::SubscribeBoosterClicked(Base::Event<Boosters::BoosterType>::Handler handler) {
    return Signals::SubscribeIfSet(_boosterClicked, std::move(handler));
}

void GameEvents::InvokeExternalOnboarding() {
    if (_externalOnboarding.Empty()) {
        return;
    }
    _externalOnboarding.Invoke(std::make_shared<ExternalOnboardingData>());
}

Core::Tasks::Task<> GameEvents::InvokeBoosterClicked(Boosters::BoosterType boosterType) {
    // Handlers run before the task is returned, so it is already complete or failed, and awaiting
    // it only brings out the error.
    try {
        _boosterClicked.Invoke(boosterType);
    } catch (...) {
        return Core::Tasks::Task<>::FromException(std::current_exception());
    }
    return Core::Tasks::CompletedTask();
}

} // namespace Corvane::Tallyrun::Gameplay
