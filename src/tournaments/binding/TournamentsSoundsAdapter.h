#pragma once

#include "tournaments/core/ITournamentsSoundsAdapter.h"

#include <functional>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

// The click is the game's main-button sound; other placements play nothing.
class TournamentsSoundsAdapter final : public ITournamentsSoundsAdapter {
public:
    explicit TournamentsSoundsAdapter(std::function<void()> playClick) : _playClick(std::move(playClick)) {}

    void SoundRequested(TournamnetsSoundPlacement placement) override {
        if (placement == TournamnetsSoundPlacement::click && _playClick) {
            _playClick();
        }
    }

private:
    std::function<void()> _playClick;
};

} // namespace Corvane::Tallyrun::Tournaments
