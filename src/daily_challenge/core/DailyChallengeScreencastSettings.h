#pragma once

// Switches for recording the module's screens. Nothing turns them on; while
// IsScreencast were on, the module's popups would show and hide at once.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeScreencastSettings {

inline constexpr bool IsScreencast = false;
inline constexpr bool ShowToastOffline = false;
inline constexpr bool ShowToastConnectionError = false;
inline constexpr bool ShowPopover = false;
inline constexpr bool ShowBannerContinue = false;
inline constexpr bool ShowBannerCompleted = false;

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeScreencastSettings
