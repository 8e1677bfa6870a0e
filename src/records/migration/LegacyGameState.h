#pragma once

#include "records/api/GameProfileData.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Data {

// The game state as the first versions kept it (JSON texts), and its
// conversion into today's records. Grids are arrays of columns, each an array
// of cells, the first index the column and the second the row. Every reader
// takes a document of any shape: members that are missing or of another kind
// keep their defaults.
namespace LegacyGameState {

// Mask bits of a cell.
inline constexpr std::int32_t HiddenOn = 1;
inline constexpr std::int32_t ClosedOn = 2;

struct StepCell {
    std::int32_t Mask = 0;
    std::int32_t CellNumber = 0;

    friend bool operator==(const StepCell&, const StepCell&) = default;
};
// [column][row].
using Grid = std::vector<std::vector<StepCell>>;

struct Step {
    std::int32_t Clears = 0;
    std::int32_t Multiplier = 0;
    std::int32_t CountAddNumbers = 0;
    std::int32_t Score = 0;
    Grid Cells;
};

// The progress of the version-1.3 files: the last step is the board in play.
struct OptimizedProgress {
    std::vector<Step> Steps;
    bool IsConstructed = false;
};

// The version-1.11 game profile, the members the conversions read.
struct GameProfile111 {
    std::int32_t Clears = 0, UserScore = 0, UserScoreCurrentStage = 0, CountAddNumbers = 0;
    std::int32_t StageCountPairs = 0, TotalCountPairs = 0, TotalAddNumbers = 0, TotalHints = 0;
    std::int32_t Misclicks = 0, ActionsCount = 0, MaxAddForBoard = 0, StageBonusAdds = 0;
    std::int32_t TotalFinishedLevels = 0, TotalStartedLevels = 0, Hints = 0, Hammers = 0;
    std::int32_t TooltipHintShowCounter = 0, AddOnboardingSessionNumber = 2147483647, EventScoreTarget = 0;
    std::string Seed;
    bool IsFirstSessionStageFinished = false, WasHammerUsed = false, WasSecondChanceUsed = false;
    std::vector<std::int32_t> CompletedTutorials;
};

// A grid cell: {"Mask", "CellNumber"}, or a dot model under "CellModel"
// whose mask is one number or the flags IsHidden, IsClosed, IsNew, IsLast.
StepCell ReadCell(const nlohmann::json& cell);
Grid ReadGrid(const nlohmann::json& grid);
// The "gameData" member of a progress record (none when it is absent).
std::optional<OptimizedProgress> ReadOptimizedProgress(const nlohmann::json& document);
GameProfile111 ReadGameProfile111(const nlohmann::json& document);

// The board in play: the last step's cells in reading order up to the first
// empty or hidden slot, closed ones closed, as the board format's bytes.
// None without steps.
std::optional<std::vector<std::uint8_t>> ConvertBoard(const OptimizedProgress& progress);
// Today's per-game profile; every other field keeps its default.
GameProfileData ConvertProfile(const GameProfile111& old);

// The unversioned grids were stored bottom up: the rows from the top that
// show a number, top row first, ending before the first row that shows none.
Grid TrimUnversionedGrid(const Grid& grid);

} // namespace LegacyGameState

} // namespace Corvane::Tallyrun::Data
