#pragma once

#include "session/api/GameType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events {

// Which levels count for an event: its own, any game's, both, or score points.
enum class EventLevelMode : std::int32_t { Self = 0, Any = 1, Universal = 2, ScorePoints = 3 };

// A rectangle on the screen, in screen points (origin bottom-left).
struct ScreenRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// A request to play one event level, handed game to framework to module
// and back.
struct EventPlayRequest {
    // The event type id; the same number as the event's game type.
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::string EventAnalyticsId{};
    std::uint32_t Segment = 0;
    EventLevelMode LevelMode = EventLevelMode::Self;
    std::uint32_t LevelNum = 0;
    // The level's id in the event's "levels" content; empty for a level that
    // is not an event level.
    std::string LevelId{};
    // The game session derives the level's score target from it; 0 means none.
    std::uint32_t Difficulty = 0;
    // Of a level left unfinished; 0 when fresh.
    float Progress = 0;
    // The button that asked for the level, when known.
    std::optional<ScreenRect> PlayButton{};

    bool UseAnyLevel() const { return LevelMode == EventLevelMode::Any; }
    // True stores Any, false Self (whatever the mode was).
    void SetUseAnyLevel(bool value) { LevelMode = value ? EventLevelMode::Any : EventLevelMode::Self; }
    Gameplay::GameType GameType() const { return static_cast<Gameplay::GameType>(EventType); }

    bool operator==(const EventPlayRequest&) const = default;
};

} // namespace Corvane::Tallyrun::Events
