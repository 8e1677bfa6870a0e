#pragma once

#include "tournaments/api/ITournamentsController.h"

#include <string>
#include <vector>

namespace Corvane::Fakes {

// A tournaments module that may have an active tournament and takes the
// links it is told to.
class FakeTournamentsController final : public Tallyrun::Tournaments::ITournamentsController {
public:
    bool Active = false;
    bool TakesLinks = true;
    std::vector<std::string> Opened;

    bool IsCurrentTournamentActive() const override { return Active; }
    bool OpenTournamentsScreenFromDeeplink(const std::string& url) override {
        if (!TakesLinks) {
            return false;
        }
        Opened.push_back(url);
        return true;
    }
};

} // namespace Corvane::Fakes
