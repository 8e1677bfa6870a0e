#pragma once

#include <cmath>
#include <string_view>

// Values several parts of the module share.
namespace Corvane::Tallyrun::DailyChallenge::Constants {

inline constexpr std::string_view PackageVersion = "3.1.4";
inline constexpr std::string_view PackageId = "com.corvane.dailychallenge";
inline constexpr std::string_view PackageName = "dailychallenge";
inline constexpr std::string_view ModuleDataFile = "ModuleData";
inline constexpr std::string_view CacheManagerDataFile = "CacheManagerData";
inline constexpr std::string_view ResourcesManagerDataFile = "ResourcesManagerData";
inline constexpr std::string_view StreamingPacksFolder = "Corvane";

// Tolerance of every day-completeness test.
inline constexpr float Epsilon = 1e-6f;

inline constexpr int NotificationsCount = 7;
inline constexpr int NotificationsMinHour = 10;
inline constexpr int NotificationsMaxHour = 22;
inline constexpr int NotificationsPreferredHours = 18;
inline constexpr int NotificationsPreferredMinutes = 58;
inline constexpr std::string_view NotificationLargeIconName = "dcnot";

namespace Backend {
// From this day of a month on the next month is asked for too.
inline constexpr int DateForDownloadNextMonth = 20;
} // namespace Backend

// A day whose progress lies within Epsilon of 1 is complete.
inline bool IsComplete(float progress) {
    return std::fabs(progress - 1.0f) < Epsilon;
}

} // namespace Corvane::Tallyrun::DailyChallenge::Constants
