#pragma once

#include "tournaments/api/ITournamentsWrapper.h"

namespace Corvane::Tallyrun::Tournaments {

// No tournaments: a finished level's score goes nowhere.
class NoTournaments final : public ITournamentsWrapper {
public:
    void OnLevelCompleted(std::int32_t) override {}
};

} // namespace Corvane::Tallyrun::Tournaments
