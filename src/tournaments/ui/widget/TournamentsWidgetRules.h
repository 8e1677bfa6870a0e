#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments {
struct TournamentsSettings;
namespace Events {
class TournamentEvent;
}
} // namespace Corvane::Tallyrun::Tournaments

// What the result screen's tournament card shows for a tournament: its face
// (calibration games left, or the player's places), its texts by key and its
// numbers. Engine-free so that the card and its tests share one reading.
namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetRules {

struct Row {
    bool Visible = false;
    std::string NameKey;
    std::int32_t Place = 0; // 1-based
    std::int32_t Delta = 0; // places gained since the last reply; 0 hides the badge
    bool operator==(const Row&) const = default;
};

struct Face {
    bool Calibration = false;
    std::string TitleKey;
    // The tournament waits for the server: no places, no badges.
    bool WaitingForUpdate = false;
    // Calibration: the text's key, and the count it is formatted with (none
    // for the one-game text).
    std::string CalibrationKey;
    std::optional<std::int32_t> CalibrationCount;
    // The player's places: the total's row, the best's row (in the upper
    // half of the card when it is the only one) and the score row.
    Row First;
    Row Second;
    bool SecondInUpperHalf = false;
    bool ScoreVisible = false;
    std::string ScoreNameKey;
    std::int32_t Score = 0;
    bool Star = false;
};

Face FaceOf(Events::TournamentEvent& tournament, const TournamentsSettings& settings);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetRules
