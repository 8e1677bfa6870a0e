/*
 * Lists the kinds for the server's reply, a request and a single tournament, tying each data type
 * to the name and description the tool uses for it.
 */
#include "tournaments/tools/TournamentsToolKinds.h"

namespace Corvane::Tallyrun::Tournaments::Tools {

std::vector<Kind> WireKinds() {
    return {
        KindOf<TournamentsResponseData>("reply",
                                        "the server's reply, or the stored \"tournaments_response\""),
        KindOf<TournamentsRequestData>("request", "the body of a request to the server"),
        KindOf<TournamentsResponseTournamentData>("tournament", "one tournament of a reply, alone"),
    };
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
