#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Migration {

// A tournament's progress as a game kept it in its own save, before the
// module kept "events_progress". Absent lists stay absent; the game's
// getter hands it over (TournamentsLegacyProgressDataExtractor).
struct TournamentsEventProgress {
    struct SimpleKeyValue {
        std::string Key;
        std::string Value;
    };

    std::optional<std::vector<std::int32_t>> SeenPlayerRanks;
    std::optional<std::vector<std::int32_t>> SeenPlayerScores;
    bool VisitedTournamentScreen = false;
    bool VisitedLeaderboards = false;
    std::int32_t InitialGamesToCalibrate = 0;
    std::int32_t PendingScore = 0;
    bool CalibrationEventSend = false;
    bool NewTournamentEventSend = false;
    bool FinishEventSend = false;
    // Missing pairs stay missing.
    std::optional<std::vector<std::optional<SimpleKeyValue>>> CustomValues;
};

} // namespace Corvane::Tallyrun::Tournaments::Migration
