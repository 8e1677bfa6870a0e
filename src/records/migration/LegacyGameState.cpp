/*
 * Reads old JSON game states into plain structures and converts those to today's board bytes and
 * profile. The readers put defaults in place of missing or mistyped members, so the converters
 * work on complete structures and never see JSON. For a board, ReadOptimizedProgress collects the
 * steps through ReadGrid and ReadCell, and ConvertBoard then takes the last one. Grids are indexed
 * by column first, then row, throughout.
 */
#include "records/migration/LegacyGameState.h"

#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardModel.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Data::LegacyGameState {

namespace {

// Checks the JSON type before reading instead of catching an error, and does not convert between
// types: 1 is not true, and 5.0 is not an integer, so both give the fallback.
template <class T> T Member(const nlohmann::json& object, const char* name, T fallback = T{}) {
    if (!object.is_object()) {
        return fallback;
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        return fallback;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return found->is_boolean() ? found->get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->get<std::string>() : fallback;
    } else {
        if (!found->is_number_integer()) {
            return fallback;
        }
        const auto value = found->get<std::int64_t>();
        // Values out of 32 bits are not the old records' own: keep the default.
        if (value < INT32_MIN || value > INT32_MAX) {
            return fallback;
        }
        return static_cast<T>(value);
    }
}

// Builds the mask for cells that store separate booleans instead of a Mask number. A cell with
// IsNew and IsLast gets 4 + 8 = 12.
std::int32_t FlagsMask(const nlohmann::json& dot) {
    std::int32_t mask = 0;
    if (Member<bool>(dot, "IsHidden")) {
        mask |= HiddenOn;
    }
    if (Member<bool>(dot, "IsClosed")) {
        mask |= ClosedOn;
    }
    if (Member<bool>(dot, "IsNew")) {
        mask |= 4;
    }
    if (Member<bool>(dot, "IsLast")) {
        mask |= 8;
    }
    return mask;
}

} // namespace

// Accepts a cell either directly or wrapped in a "CellModel" member.
StepCell ReadCell(const nlohmann::json& cell) {
    const nlohmann::json* dot = &cell;
    if (cell.is_object() && cell.contains("CellModel")) {
        dot = &cell["CellModel"];
    }
    StepCell read;
    read.CellNumber = Member<std::int32_t>(*dot, "CellNumber");
    // A Mask that is present decides alone: if it is not an integer, the mask is 0 and the
    // booleans are not consulted.
    read.Mask =
        dot->is_object() && dot->contains("Mask") ? Member<std::int32_t>(*dot, "Mask") : FlagsMask(*dot);
    return read;
}

Grid ReadGrid(const nlohmann::json& grid) {
    Grid read;
    if (!grid.is_array()) {
        return read;
    }
    for (const auto& column : grid) {
        // A column that is no array is still added, empty, so that the columns after it keep their
        // index.
        auto& cells = read.emplace_back();
        if (column.is_array()) {
            for (const auto& cell : column) {
                cells.push_back(ReadCell(cell));
            }
        }
    }
    // A grid is rectangular: short columns are filled with empty slots.
    std::size_t height = 0;
    // Columns of 3, 1 and 0 cells all end up with 3. ConvertBoard and TrimUnversionedGrid depend
    // on this, since they take the height from the first column alone.
    for (const auto& column : read) {
        height = std::max(height, column.size());
    }
    for (auto& column : read) {
        column.resize(height);
    }
    return read;
}

// Gives none only when the gameData object is missing. Without a Steps array the result is a
// progress with no steps, which ConvertBoard in turn answers with none.
std::optional<OptimizedProgress> ReadOptimizedProgress(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("gameData") || !document["gameData"].is_object()) {
        return std::nullopt;
    }
    const auto& gameData = document["gameData"];
    OptimizedProgress progress;
    progress.IsConstructed = Member<bool>(gameData, "IsConstructed");
    if (gameData.contains("Steps") && gameData["Steps"].is_array()) {
        for (const auto& item : gameData["Steps"]) {
            Step step;
            step.Clears = Member<std::int32_t>(item, "Clears");
            step.Multiplier = Member<std::int32_t>(item, "Multiplier");
            step.CountAddNumbers = Member<std::int32_t>(item, "CountAddNumbers");
            step.Score = Member<std::int32_t>(item, "Score");
            if (item.is_object() && item.contains("Cells")) {
                step.Cells = ReadGrid(item["Cells"]);
            }
            // An item that is no object is kept as a step of default values, so the number and
            // order of the steps stay those of the document.
            progress.Steps.push_back(std::move(step));
        }
    }
    return progress;
}

GameProfile111 ReadGameProfile111(const nlohmann::json& d) {
    GameProfile111 p;
    p.Clears = Member<std::int32_t>(d, "Clears");
    p.UserScore = Member<std::int32_t>(d, "UserScore");
    p.UserScoreCurrentStage = Member<std::int32_t>(d, "UserScoreCurrentStage");
    p.CountAddNumbers = Member<std::int32_t>(d, "CountAddNumbers");
    p.StageCountPairs = Member<std::int32_t>(d, "StageCountPairs");
    p.TotalCountPairs = Member<std::int32_t>(d, "TotalCountPairs");
    p.TotalAddNumbers = Member<std::int32_t>(d, "TotalAddNumbers");
    p.TotalHints = Member<std::int32_t>(d, "TotalHints");
    p.Misclicks = Member<std::int32_t>(d, "Misclicks");
    p.ActionsCount = Member<std::int32_t>(d, "ActionsCount");
    p.MaxAddForBoard = Member<std::int32_t>(d, "MaxAddForBoard");
    p.StageBonusAdds = Member<std::int32_t>(d, "StageBonusAdds");
    p.TotalFinishedLevels = Member<std::int32_t>(d, "TotalFinishedLevels");
    p.TotalStartedLevels = Member<std::int32_t>(d, "TotalStartedLevels");
    p.Hints = Member<std::int32_t>(d, "Hints");
    p.Hammers = Member<std::int32_t>(d, "Hammers");
    p.TooltipHintShowCounter = Member<std::int32_t>(d, "TooltipHintShowCounter");
    // The only number here whose default is not 0: an absent value reads as the largest int32.
    p.AddOnboardingSessionNumber = Member<std::int32_t>(d, "AddOnboardingSessionNumber", 2147483647);
    p.EventScoreTarget = Member<std::int32_t>(d, "EventScoreTarget");
    p.Seed = Member<std::string>(d, "Seed");
    p.IsFirstSessionStageFinished = Member<bool>(d, "IsFirstSessionStageFinished");
    p.WasHammerUsed = Member<bool>(d, "WasHammerUsed");
    p.WasSecondChanceUsed = Member<bool>(d, "WasSecondChanceUsed");
    if (d.is_object() && d.contains("CompletedTutorials") && d["CompletedTutorials"].is_array()) {
        for (const auto& id : d["CompletedTutorials"]) {
            if (id.is_number_integer()) {
                p.CompletedTutorials.push_back(id.get<std::int32_t>());
            }
        }
    }
    return p;
}

// Replays the cells of the last step into a new model, row by row, and serializes that model.
// Earlier steps are not used.
std::optional<std::vector<std::uint8_t>> ConvertBoard(const OptimizedProgress& progress) {
    if (progress.Steps.empty()) {
        return std::nullopt;
    }
    const Grid& cells = progress.Steps.back().Cells;
    const int width = static_cast<int>(cells.size());
    const int height = cells.empty() ? 0 : static_cast<int>(cells.front().size());
    Gameplay::BoardModel model(width, Gameplay::BoardModel::Settings::Default(), Gameplay::BoardRules{});
    model.Clear();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const StepCell& cell = cells[column][row];
            if (cell.CellNumber == 0 || (cell.Mask & HiddenOn) != 0) {
                // The first empty or hidden cell ends the board, whatever follows it. With a width
                // of 9, a hidden cell at row 2, column 4 leaves 2 * 9 + 4 = 22 cells.
                return Gameplay::BoardDataSerializer::Serialize(model.GetData());
            }
            model.AddCell(static_cast<std::uint8_t>(cell.CellNumber), 0);
            if ((cell.Mask & ClosedOn) != 0) {
                // AddCell is given no position, so this depends on the loop order matching the
                // order in which the model places its cells.
                model.CloseCell({row, column});
            }
        }
    }
    return Gameplay::BoardDataSerializer::Serialize(model.GetData());
}

// Carries over only the members listed. The counts of added numbers and hints change their names
// on the way, such as TotalHints to HintsUsed; the stocks of hints and hammers and the completed
// tutorials are not copied.
GameProfileData ConvertProfile(const GameProfile111& old) {
    GameProfileData profile;
    profile.EventScoreTarget = old.EventScoreTarget;
    profile.Clears = old.Clears;
    profile.UserScore = old.UserScore;
    profile.UserScoreCurrentStage = old.UserScoreCurrentStage;
    profile.StageCountPairs = old.StageCountPairs;
    profile.TotalCountPairs = old.TotalCountPairs;
    profile.StageAddsUsed = old.CountAddNumbers;
    profile.TotalAddsUsed = old.TotalAddNumbers;
    profile.Misclicks = old.Misclicks;
    profile.ActionsCount = old.ActionsCount;
    profile.Seed = old.Seed;
    profile.MaxAddsAllowed = old.MaxAddForBoard;
    profile.StageBonusAdds = old.StageBonusAdds;
    profile.WasSecondChanceUsed = old.WasSecondChanceUsed;
    profile.HintsUsed = old.TotalHints;
    return profile;
}

// Keeps the unbroken run of visible rows at the end of the grid and turns it over, so the last row
// becomes row 0. With 5 rows of which 4 and 3 show something and 2 does not, the result is row 4,
// then row 3; rows 0 and 1 are dropped even if they show cells.
Grid TrimUnversionedGrid(const Grid& grid) {
    const int width = static_cast<int>(grid.size());
    const int height = grid.empty() ? 0 : static_cast<int>(grid.front().size());
    auto shows = [&](int row) {
        for (int x = 0; x < width; ++x) {
            const StepCell& cell = grid[x][row];
            if (cell.CellNumber != 0 && (cell.Mask & HiddenOn) == 0) {
                return true;
            }
        }
        return false;
    };
    int used = 0;
    // The limit is tested before the row is looked at, which keeps the row index from falling
    // below 0 when all rows are visible.
    while (width >= 1 && used < height && shows(height - 1 - used)) {
        ++used;
    }
    Grid trimmed(width);
    for (int x = 0; x < width; ++x) {
        for (int k = 0; k < used; ++k) {
            trimmed[x].push_back(grid[x][height - 1 - k]);
        }
    }
    return trimmed;
}

} // namespace Corvane::Tallyrun::Data::LegacyGameState
