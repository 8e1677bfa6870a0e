#pragma once

#include <cstdint>

// Values shared by the game's screens and modules.
namespace Corvane::Tallyrun::Constants {

inline constexpr float DelayAnimationBetweenCells = 0.05f;
inline constexpr float AddInterAnimUITime = 0.3f;
inline constexpr float AddInterAnimBoardTime = 0.0f;
inline constexpr float AddInterAnimTotalTime = 0.3f;
inline constexpr float AddInterAnimBoardShowingTime = 0.0f;
inline constexpr float WinScreenTabletWidgetWidth = 375.0f;

// The event type ids equal the game types of the same modules.
inline constexpr std::uint32_t TeamRaceEventTypeId = 105;
inline constexpr std::uint32_t TeamRaceNoTeamEventTypeId = 114;
inline constexpr std::uint32_t CrocoQuestEventTypeId = 106;
inline constexpr std::uint32_t PostcardEventTypeId = 107;
inline constexpr std::uint32_t WaterSortEventTypeId = 111;

inline constexpr bool IsDevBuild = false;
inline constexpr bool IsGamehostEditor = false;

} // namespace Corvane::Tallyrun::Constants
