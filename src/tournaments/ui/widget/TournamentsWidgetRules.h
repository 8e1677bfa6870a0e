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
    // While games wait for the server: the total with them counted, shown
    // as waiting where the place would stand.
    std::optional<std::int32_t> WaitingScore;
    bool operator==(const Row&) const = default;
};

struct Face {
    bool Calibration = false;
    // The small live board of a card configured as a new widget.
    bool Animated = false;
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

// `isNewWidget`: a calibrated tournament shows the animated face.
Face FaceOf(Events::TournamentEvent& tournament, const TournamentsSettings& settings,
            bool isNewWidget = false);

// What the card tells its host once its tournament's data is in.
enum class TournamentsWidgetScrollState { Animation = 0, NoInternet = 1, NoScroll = 2 };

// The retry button fits its text with 20 units to spare, 72 wide at least
// and 110 at most; past that the text shrinks to fit.
struct RetryButtonSize {
    float Width = 0;
    bool AutoSizeText = false;
    bool operator==(const RetryButtonSize&) const = default;
};
RetryButtonSize RetryButtonWidth(float textPreferredWidth);

// The animated face's move of the player from row `OldRank` to `NewRank`
// (0-based): which rows show first, which row stands in, where the list
// scrolls.
struct RankChangePlan {
    bool Plays = false;
    // The player was first and dropped.
    bool FirstDown = false;
    // The rows take their final order before the move.
    bool FinalOrderFirst = false;
    // Where the list is centred before the move, by rank (the row above
    // it for a rank past 0) or by index; neither: it stays on `OldRank`.
    std::optional<std::int32_t> CentreRank;
    std::optional<std::int32_t> CentreIndex;
    // The row hidden while its copy stands in.
    std::int32_t HiddenRow = 0;
    // The mask shrinks at the top (else at the bottom).
    bool MaskUp = false;
    // The index the list scrolls to between 0.3 s and 1.3 s.
    std::int32_t ScrollTarget = 0;
    bool operator==(const RankChangePlan&) const = default;
};
RankChangePlan PlanRankChange(std::int32_t oldRank, std::int32_t newRank);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetRules
