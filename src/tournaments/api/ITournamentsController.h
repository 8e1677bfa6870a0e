#pragma once

#include <string>

namespace Corvane::Tallyrun::Tournaments {

// What the shell asks of the tournaments module when a deep link arrives.
class ITournamentsController {
public:
    virtual ~ITournamentsController() = default;
    // A current tournament exists and is in its active state.
    virtual bool IsCurrentTournamentActive() const = 0;
    // True when the module took the link and opened its screen.
    virtual bool OpenTournamentsScreenFromDeeplink(const std::string& url) = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
