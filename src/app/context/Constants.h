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

// The event type ids equal the game types of the same modules (each module
// declares its own in its folder).
inline constexpr std::uint32_t TeamRaceEventTypeId = static_cast<std::uint32_t>(Gameplay::GameType::TeamRace);
inline constexpr std::uint32_t TeamRaceNoTeamEventTypeId =
    static_cast<std::uint32_t>(Gameplay::GameType::TeamRaceNoTeam);
inline constexpr std::uint32_t CrocoQuestEventTypeId =
    static_cast<std::uint32_t>(Gameplay::GameType::CrocoQuest);
inline constexpr std::uint32_t PostcardEventTypeId = static_cast<std::uint32_t>(Gameplay::GameType::Postcard);
inline constexpr std::uint32_t WaterSortEventTypeId =
    static_cast<std::uint32_t>(Gameplay::GameType::WaterSort);

inline constexpr bool IsDevBuild = false;
inline constexpr bool IsGamehostEditor = false;

} // namespace Corvane::Tallyrun::Constants
