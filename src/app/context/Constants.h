#pragma once

#include "session/api/GameType.h"

#include <cstdint>

// Values shared by the game's screens and modules.
namespace Corvane::Tallyrun::Constants {

inline constexpr float DelayAnimationBetweenCells = 0.05f;
inline constexpr float AddInterAnimUITime = 0.3f;
inline constexpr float AddInterAnimBoardTime = 0.0f;
inline constexpr float AddInterAnimTotalTime = 0.3f;
inline constexpr float AddInterAnimBoardShowingTime = 0.0f;
inline constexpr float WinScreenTabletWidgetWidth = 375.0f;

// The team race's type ids equal its game types (the event modules declare
// their own in their folders).
inline constexpr std::uint32_t TeamRaceEventTypeId = static_cast<std::uint32_t>(Gameplay::GameType::TeamRace);
inline constexpr std::uint32_t TeamRaceNoTeamEventTypeId =
    static_cast<std::uint32_t>(Gameplay::GameType::TeamRaceNoTeam);

inline constexpr bool IsDevBuild = false;
inline constexpr bool IsGamehostEditor = false;

} // namespace Corvane::Tallyrun::Constants
