#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Corvane::Platform {

// How a game came to its end, as "g_game_finish" reports it.
enum class GameFinishStatus : std::int32_t { level_completed = 0, level_restarted = 1 };

// The game's own analytics events ("g_..."), as the game session sends them.
class IGameAnalyticsSender {
public:
    virtual ~IGameAnalyticsSender() = default;

    // "g_game_start" with the placement the game scene was opened with.
    virtual void SendGameStart(std::string_view placement) = 0;
    // "g_stage_start".
    virtual void SendStageStart() = 0;
    // "g_game_continue"; `gameType` is the game type's number.
    virtual void SendGameContinue(std::int32_t gameType) = 0;
    // "g_game_quit".
    virtual void SendGameQuit() = 0;
    // "g_hint_add": `type` is the booster type's name ("Hint", "Hammer"),
    // `reason` why the boosters came ("free" for the start grants).
    virtual void SendHintAdd(std::string_view type, std::int32_t addedCount, std::int32_t totalCount,
                             std::string_view reason) = 0;
    // "g_hint_use": a hint was used or a hammer hit a cell, with the count
    // held, the board's pairs and the reason ("coins") when given; counts one
    // action of the game.
    virtual void SendHintUse(std::string_view type, std::int32_t countRemaining, std::int32_t pairsCount,
                             std::optional<std::string_view> reason) = 0;
    // "g_hint_tap": a hint was tried or hammer mode switched on; match "1" or "0".
    virtual void SendHintTap(std::string_view type, std::int32_t countRemaining, bool isHaveMatch) = 0;
    // The game message "no_pairs_emotion" (only while "hint_emotion_enabled" is 1).
    virtual void SendNoPairsGameMessage() = 0;
    // "g_stage_finish": the stage that ended, with the open cells left.
    virtual void SendStageFinish(std::int32_t gameType, bool isWin, std::int32_t openCells) = 0;
    // "g_game_finish": the game that ended, then the milestones.
    virtual void SendGameFinish(GameFinishStatus status, std::int32_t gameType, bool isWin) = 0;
    // "g_game_clear".
    virtual void SendGameClear() = 0;
    // "g_game_add" with the disjoint pairs that were open when add was pressed.
    virtual void SendGameAdd(std::int32_t pairsAvailable) = 0;
    // "g_segment_change" with the player's new segment.
    virtual void SendSegmentChange(bool isSlowPlayer) = 0;
};

} // namespace Corvane::Platform
