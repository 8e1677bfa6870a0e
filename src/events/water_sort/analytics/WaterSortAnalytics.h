#pragma once

#include "base/EnumNames.h"
#include "events/framework/analytics/EventKitAnalytics.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/module/WaterSortConstants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every report of the module as one operation: the framework's "lo_" events
// with the module's identity and values, and the module's own
// "lo_level_start", "lo_level_finish", "lo_stage_finish" and
// "lo_currency_got". Parameters go in the order the analytics service
// expects; enumeration values are sent as their names. Main thread.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics {

using Core::Analytics::AnalyticsParameters;
using Core::Analytics::ExceptionReason;

enum class ScreenType { g_event_screen, g_get_more_moves };
constexpr auto EnumNames(ScreenType) {
    using enum ScreenType;
    return std::to_array<Base::EnumName<ScreenType>>(
        {{g_event_screen, "g_event_screen"}, {g_get_more_moves, "g_get_more_moves"}});
}
enum class ScreenAction { play, cancel, back, tutorial, g_event_get_more_moves };
constexpr auto EnumNames(ScreenAction) {
    using enum ScreenAction;
    return std::to_array<Base::EnumName<ScreenAction>>({{play, "play"},
                                                        {cancel, "cancel"},
                                                        {back, "back"},
                                                        {tutorial, "tutorial"},
                                                        {g_event_get_more_moves, "g_event_get_more_moves"}});
}
enum class WidgetType { currency, progress, promo };
constexpr auto EnumNames(WidgetType) {
    using enum WidgetType;
    return std::to_array<Base::EnumName<WidgetType>>(
        {{currency, "currency"}, {progress, "progress"}, {promo, "promo"}});
}
enum class WidgetActionEnum { double_currency, progress, promo };
constexpr auto EnumNames(WidgetActionEnum) {
    using enum WidgetActionEnum;
    return std::to_array<Base::EnumName<WidgetActionEnum>>(
        {{double_currency, "double_currency"}, {progress, "progress"}, {promo, "promo"}});
}
enum class StateType { active, completed, time_out };
constexpr auto EnumNames(StateType) {
    using enum StateType;
    return std::to_array<Base::EnumName<StateType>>(
        {{active, "active"}, {completed, "completed"}, {time_out, "time_out"}});
}

// The module's own events.
void CurrencyGot(const WaterSortAnalyticsSource& ev, std::uint32_t value, std::string_view source,
                 std::optional<std::string_view> boosters = std::nullopt);
void WaterSortLevelStarted(const WaterSortAnalyticsSource& ev);
// Send before the level's counters are reset.
void WaterSortLevelFinished(const WaterSortAnalyticsSource& ev);
void WaterSortStageFinished(const WaterSortAnalyticsSource& ev, std::uint32_t stage);

void EventStart(const WaterSortAnalyticsSource& ev);
void EventFinish(const WaterSortAnalyticsSource& ev, bool isComplete);
void StateNew(const WaterSortAnalyticsSource& ev);
void StateWait(const WaterSortAnalyticsSource& ev);
void StateActive(const WaterSortAnalyticsSource& ev);
void StateTimeout(const WaterSortAnalyticsSource& ev);
void StateCompleted(const WaterSortAnalyticsSource& ev);
void StateTerminated(const WaterSortAnalyticsSource& ev);
// For a saved event the master config stopped naming.
void StateRemoved(const WaterSortEventMetaDataModel& metaData);
void OnBannerClick(const WaterSortAnalyticsSource& ev, std::string_view bannerType);
// `ev` null: the link named no event of the module.
void Deeplink(const WaterSortAnalyticsSource* ev, std::string_view url, bool isOpen);
void OnScreenShow(const WaterSortAnalyticsSource& ev, ScreenType screen, std::string_view placement);
void OnScreenAction(const WaterSortAnalyticsSource& ev, ScreenType screen, ScreenAction action);
// `value` −1: none.
void WidgetShow(const WaterSortAnalyticsSource& ev, WidgetType type, std::uint32_t position,
                std::int32_t value, bool rewardedEnable);
void WidgetAction(const WaterSortAnalyticsSource& ev, std::string_view action, WidgetType type,
                  std::uint32_t position, std::int32_t value, bool clickOnRewarded);
void RewardsClaim(const WaterSortAnalyticsSource& ev, std::uint32_t awardId);
void Onboarding(const WaterSortAnalyticsSource& ev, std::string_view step);

// The module's identity in the kit's shared reports.
inline constexpr Core::Analytics::EventKitAnalytics Kit{WaterSortConstants::EventTypeName,
                                                        WaterSortConstants::ModuleVersion};
// "lo_validation_error" with the object "package_<type>_<id>".
using Core::Analytics::PackageInvalid;
// "game_handled_exception" of module "watersort"; the framework cuts the
// source and the message to 128 characters.
inline constexpr auto& HandledException = Core::Analytics::EventKitHandledException<Kit>;
inline constexpr auto& PackageException = Core::Analytics::EventKitPackageException<Kit>;
void ActionSheetDataError(const WaterSortAnalyticsSource& ev, std::string_view message);

// The lower-case package type name of reports ("levels"); "" for an unknown type.
using Core::Analytics::PackageTypeName;
AnalyticsParameters GetWidgetAdditions(const WaterSortAnalyticsSource& ev, WidgetType type,
                                       std::uint32_t position, std::int32_t value,
                                       std::optional<std::string_view> boosters);
StateType GetState(const WaterSortAnalyticsSource& ev);
// The reached steps of a waiting event, comma-separated; "" for none.
std::string GetWaitText(const WaterSortAnalyticsSource& ev);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics
