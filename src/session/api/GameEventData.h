#pragma once

#include "board/model/CellAndPos.h"
#include "board/model/IBoardActionEvent.h"
#include "board/model/MatchInfo.h"
#include "session/api/StageMatchScoreInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

// The payloads of the game event hub. Each is built by the game controller
// for one raise and copied into every handler's call; the callbacks they hold
// are shared. A RuntimeStepIdx is the number of the game step that raised it.
namespace Corvane::Tallyrun::Gameplay {

// Cells with the positions they had when listed.
using CellSequence = std::vector<CellAndPos>;
// Answers, when called, whether the game is ending (its game over is
// scheduled or it has finished); handlers call it to cut animations short.
using IsGameFinishedQuery = std::function<bool()>;

struct MatchEventData {
    std::uint32_t RuntimeStepIdx = 0;
    Gameplay::MatchInfo MatchInfo = Gameplay::MatchInfo::None();
    StageMatchScoreInfo ScoreInfo;
    IsGameFinishedQuery GetIsGameFinished;
    BoardActionEvents Events;
    // The hammer booster closed one cell.
    bool WithHammer = false;
};

struct RowsRemovedData {
    std::uint32_t RuntimeStepIdx = 0;
    // Every cell of the removed rows, at its position before the match.
    CellSequence RemovedCells;
    // The cells that move up.
    CellSequence DisplacedCells;
    // The view calls it once the removal animation has played.
    std::function<void()> OnComplete;
};

struct RowRemovalProcessedData {
    std::uint32_t RuntimeStepIdx = 0;
    // The match cleared the field.
    bool IsStageFinished = false;
};

struct BoardActionEventsData {
    std::uint32_t RuntimeStepIdx = 0;
    StageMatchScoreInfo ScoreInfo;
    BoardActionEvents Actions;
};

struct CellsAddedEventData {
    std::uint32_t RuntimeStepIdx = 0;
    CellSequence Cells;
    // The cells that were on the board before and are still open, if listed.
    std::optional<CellSequence> OldCells;
    std::optional<Gameplay::BoardActionEvents> BoardActionEvents;
    IsGameFinishedQuery GetIsGameFinished;
};

struct FieldCleanedData {
    std::uint32_t RuntimeStepIdx = 0;
    IsGameFinishedQuery GetIsGameFinished;
};

// Names an ease of the tweening library ("OutQuad", ...); the game session
// passes it through unread.
using AnimEase = std::string;

struct CellsShuffledEventData {
    CellSequence Cells;
    float AnimTime = 0;
    Gameplay::AnimEase AnimEase;
    bool DisableBackground = false;
};

struct CellsCollapsedEventData {
    CellSequence DisplacedCells;
    float AnimTime = 0;
    Gameplay::AnimEase AnimEase;
};

struct GameFinishedData {
    bool IsWin = false;

    std::size_t Hash() const {
        const std::size_t type = typeid(GameFinishedData).hash_code();
        return type ^ (std::hash<bool>{}(IsWin) + 0x9e3779b97f4a7c15ULL + (type << 6) + (type >> 2));
    }
    // "GameFinishedData { IsWin = True }".
    std::string ToString() const {
        return std::string("GameFinishedData { IsWin = ") + (IsWin ? "True" : "False") + " }";
    }
    friend bool operator==(const GameFinishedData&, const GameFinishedData&) = default;
};

// Handed to the external-onboarding handlers; they may set IsActivated, and
// nothing in the game session reads it back.
struct ExternalOnboardingData {
    bool IsActivated = false;
};

} // namespace Corvane::Tallyrun::Gameplay
