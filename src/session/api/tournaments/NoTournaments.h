#pragma once

#include "session/api/tournaments/ITournamentsWrapper.h"

namespace Corvane::Tallyrun::Tournaments {

// No tournaments: a finished level's score goes nowhere and no popup is due.
class NoTournaments final : public ITournamentsWrapper {
public:
    void OnLevelCompleted(std::int32_t) override {}
    bool TryShowPendingPopup() override { return false; }
};

} // namespace Corvane::Tallyrun::Tournaments
