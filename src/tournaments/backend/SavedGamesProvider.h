#pragma once

#include "tournaments/data/TournamentsSavedGameResultsData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Corvane::Tallyrun::Tournaments {

class TimeStampController;
class TournamentsSavedGameResultsDataWrapper;

// The won games the server has not accepted yet ("saved_game_results"),
// grouped by the user token they were won under, and the ones in a request
// now (in memory only, so a restart offers every saved game again).
class SavedGamesProvider {
public:
    using PerUser = std::map<std::string, TournamentsSavedGameResultsData>;

    // The wrapper and the clock outlive this.
    SavedGamesProvider(std::shared_ptr<TournamentsSavedGameResultsDataWrapper> wrapper,
                       TimeStampController& clock);

    bool HasSavedGameResults();
    // A negative score is ignored. A game saved before the server's clock is
    // known keeps the device's UTC time until TryApplyServerTimestamp.
    void SavePassedLevel(std::int32_t score, const std::string& token);
    // The valid games on the server's clock that no request carries, by
    // token in saving order; none when nothing is saved.
    std::optional<PerUser> GetGameResultsToSendPerUser();
    void TryApplyServerTimestamp();
    void AppToPending(const TournamentsSavedGameResultsData& results);
    // Unmarks them; a success also deletes them from the saved list.
    void RemoveFromPending(bool success, const TournamentsSavedGameResultsData& results);
    void OverrideEmptyTokensForSavedGameResults(const std::string& token);
    bool IsPending(std::int64_t resultId) const { return _pendingForResponse.contains(resultId); }

private:
    TournamentsSavedGameResultsData& Saved();
    void SaveGameResult(std::int64_t resultId, const std::string& token,
                        std::shared_ptr<SavedGameInfoData> result);
    void RemoveFromCache(const TournamentsSavedGameResultsData& results);
    void WriteAsync();

    std::shared_ptr<TournamentsSavedGameResultsDataWrapper> _dataWrapper;
    TimeStampController* _timestampController;
    // Result id to how many times it was marked.
    std::unordered_map<std::int64_t, std::int32_t> _pendingForResponse;
    std::int64_t _lastResultId = 0;
    bool _lastResultIdRead = false;
};

} // namespace Corvane::Tallyrun::Tournaments
