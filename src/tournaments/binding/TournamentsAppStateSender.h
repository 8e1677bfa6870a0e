#pragma once

#include "base/Event.h"
#include "tournaments/binding/TournamentsBindingServices.h"
#include "tournaments/core/ITournamentsAppStateSender.h"

#include <memory>

namespace Corvane::Tallyrun::Tournaments {

// The game as the module sees it: no score group, every counted game's
// score, and Play on a tournament screen starting the default game.
class TournamentsAppStateSender final : public ITournamentsAppStateSender {
public:
    // The services outlive this.
    explicit TournamentsAppStateSender(const TournamentsBindingServices& services) : _services(&services) {}
    // The services are kept by reference: a temporary would be gone by the
    // first request.
    explicit TournamentsAppStateSender(TournamentsBindingServices&&) = delete;

    std::int32_t ScoreGroup() const override { return -1; }
    Base::Event<std::int32_t>& OnLevelCompleted() override { return _onLevelCompleted; }
    // Prepares the default game, counts the attempt (and a started level
    // while no pair is found), then loads the game scene from the
    // tournaments screen once a game-start interstitial, if one shows, has
    // closed. The rectangle is not used.
    void PlayLevelRequested(float x, float y, float width, float height) override;

    Base::Event<> OnTournamentUpdated;

private:
    const TournamentsBindingServices* _services;
    Base::Event<std::int32_t> _onLevelCompleted;
};

} // namespace Corvane::Tallyrun::Tournaments
