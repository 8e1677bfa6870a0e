#pragma once

#include "tournaments/rewards/ITournamentsAvatarSubscriber.h"

namespace Corvane::Tallyrun::Tournaments {

// A view's place in the avatar controller's queue of answers, held in a
// shared pointer that the answer's callback also captures: the controller
// may ask it about a view long gone, so it must outlive the view. The view
// marks it when it is destroyed.
struct TournamentsAvatarTicket final : ITournamentsAvatarSubscriber {
    bool WasDestroyed() const override { return Destroyed; }
    bool Destroyed = false;
};

} // namespace Corvane::Tallyrun::Tournaments
