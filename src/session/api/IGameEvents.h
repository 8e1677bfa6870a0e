#pragma once

#include "economy/api/BoosterType.h"
#include "session/api/GameEventsTable.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// Subscribing to the game event hub. A subscription lasts until its token
// goes, so a destroyed subscriber is never called; the same handler
// subscribed twice is called twice. An empty handler subscribes nothing. The
// hub outlives every game scene: a scene's objects drop their tokens when
// they are disposed.
class IGameEvents {
public:
    virtual ~IGameEvents() = default;

#define TALLYRUN_EVENT(...) TALLYRUN_BUS_SUBSCRIBE_PURE(void, __VA_ARGS__)
#define TALLYRUN_AWAITED(...) TALLYRUN_BUS_SUBSCRIBE_PURE(Core::Tasks::Task<>, __VA_ARGS__)
    TALLYRUN_GAME_EVENTS(TALLYRUN_EVENT, TALLYRUN_AWAITED)
#undef TALLYRUN_AWAITED
#undef TALLYRUN_EVENT
    [[nodiscard]] virtual Base::Subscription
    SubscribeExternalOnboarding(Base::Event<std::shared_ptr<ExternalOnboardingData>>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeBoosterClicked(Base::Event<Boosters::BoosterType>::Handler handler) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
