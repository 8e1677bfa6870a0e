#pragma once

#include <cstdint>
#include <string_view>

// The module's identity as the framework, its files and its reports name it.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortConstants {

inline constexpr std::string_view EventTypeName = "watersort";
inline constexpr std::uint32_t EventTypeId = 111;
// A stored common data of any other version clears the framework's cached
// master config once.
inline constexpr std::string_view ModuleVersion = "1.5.0";
inline constexpr std::string_view ModuleDirectory = "com.corvane.events.watersort";
// Remote switch: the module runs only when it reads exactly 1.
inline constexpr std::string_view EnabledSwitch = "events_watersort_enabled";

// Remote switches of the event's adverts, read at every request.
inline constexpr std::string_view BannerEnabledSwitch = "ws_banner_enabled";
inline constexpr std::string_view InterstitialEnabledSwitch = "ws_inter_enabled";
// Seconds after the finish date until a finished event is terminated.
inline constexpr std::uint32_t TerminationAfter = 172800;
inline constexpr std::string_view DeeplinkHost = "watersort";

inline constexpr std::string_view CommonDataPath = "common_data";
inline constexpr std::string_view FinishDataPath = "finish_data";
inline constexpr std::string_view ProgressDirectory = "progresses";
inline constexpr std::string_view DefaultSequencePath = "Sequence1";
inline constexpr std::string_view SequencePathMask = "Sequence{0}";
inline constexpr std::string_view LevelPathMask = "Levels/Level{0}";

// Reminders: the id (the event id is not appended), the title and text keys.
inline constexpr std::string_view NotificationStartId = "watersort_notiffication_start_";
inline constexpr std::string_view NotificationStartTitle = "um_sort_notification_start_title";
inline constexpr std::string_view NotificationStartText = "um_sort_notification_start_body";
inline constexpr std::string_view NotificationDayLastId = "watersort_notiffication_1dayleft_";
inline constexpr std::string_view NotificationDayLastTitle = "um_sort_notification_1dleft_title";
inline constexpr std::string_view NotificationDayLastText = "um_sort_notification_1dleft_body";

inline constexpr std::uint8_t DefaultSegment = 1;
inline constexpr std::uint16_t OnboardingTotalSteps = 5;

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortConstants
