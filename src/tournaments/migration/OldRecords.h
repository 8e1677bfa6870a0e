#pragma once

#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/TournamentsSavedGameResultsData.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The records the module kept as JSON texts under keys of the game's
// key-value store, read into the module's own records. A text of another
// shape than its record (a number where a text was kept, a list for an
// object) gives none: nothing moves for that key. Missing elements of a
// list are skipped. Nothing here throws.
namespace Corvane::Tallyrun::Tournaments::Migration::OldRecords {

// "TournamentsTournament": its "id"; none when empty.
std::optional<std::string> TournamentId(const nlohmann::json& old);

// "TournamentsCachedResources": its "Resources"; none without the list.
std::optional<std::vector<std::string>> CachedResources(const nlohmann::json& old);

struct LastRequest {
    std::int32_t TimeZone = 0;
    std::int32_t ScoreGroup = -1;
    std::string ServerState;
};
// "TournamentsSingleRequestInfo".
std::optional<LastRequest> LastRequestOf(const nlohmann::json& old);

// "TournamentsSingleRequest": the old reply as a stored one (never updated
// from the server in this run). Its infos take the old "has_max_score".
std::optional<TournamentsResponseData> Reply(const nlohmann::json& old);

using Results = std::vector<TournamentsSavedGameResultData>;
// "TournamentsSavedGameResults" in its first form (an object whose
// "Results" keep the game as texts); the valid results, none for another shape.
std::optional<Results> FirstFormResults(const nlohmann::json& old);

// The same key in its second form, a list of results. A list whose items do
// not read fails with why (the caller reports it); another shape gives an
// empty list.
struct SecondForm {
    Results Valid;
    std::optional<std::string> Error;
};
SecondForm SecondFormResults(const nlohmann::json& old);

// The whole text as an unsigned 32-bit number, else 0 ("12a" gives 0).
std::uint32_t UnsignedOrZero(const std::string& text);

} // namespace Corvane::Tallyrun::Tournaments::Migration::OldRecords
