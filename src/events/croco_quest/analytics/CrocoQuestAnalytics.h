#pragma once

#include "base/EnumNames.h"
#include "events/croco_quest/event/ICrocoEventParts.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/analytics/EventKitAnalytics.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every report of the croco quest module as one operation: each sends one
// event through the framework's events analytics with the module's identity
// ("croco-quest", "1.8.0"), parameters in the order the analytics service
// expects, enumeration values as their names. Nothing is stored. Main thread.
namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestAnalytics {

using Core::Analytics::AnalyticsParameters;
using Core::Analytics::ExceptionReason;

inline constexpr std::string_view TypeName = "croco-quest";

enum class ScreenType { ge_screen, g_event_pause };
constexpr auto EnumNames(ScreenType) {
    using enum ScreenType;
    return std::to_array<Base::EnumName<ScreenType>>(
        {{ge_screen, "ge_screen"}, {g_event_pause, "g_event_pause"}});
}
enum class BannerState { active, pause };
constexpr auto EnumNames(BannerState) {
    using enum BannerState;
    return std::to_array<Base::EnumName<BannerState>>({{active, "active"}, {pause, "pause"}});
}
enum class LevelsType { sequence, any };
constexpr auto EnumNames(LevelsType) {
    using enum LevelsType;
    return std::to_array<Base::EnumName<LevelsType>>({{sequence, "sequence"}, {any, "any"}});
}
enum class LevelResult { win, lose };
constexpr auto EnumNames(LevelResult) {
    using enum LevelResult;
    return std::to_array<Base::EnumName<LevelResult>>({{win, "win"}, {lose, "lose"}});
}
enum class WidgetType { progress, promo, currency };
constexpr auto EnumNames(WidgetType) {
    using enum WidgetType;
    return std::to_array<Base::EnumName<WidgetType>>(
        {{progress, "progress"}, {promo, "promo"}, {currency, "currency"}});
}

// "lo_state"; StateWait's message is GetWaitText.
void StateNew(const ICrocoEventParts& ev);
void StateWait(const ICrocoEventParts& ev);
void StateActive(const ICrocoEventParts& ev);
void StateCompleted(const ICrocoEventParts& ev);
void StateTimeout(const ICrocoEventParts& ev);
void StateTerminated(const ICrocoEventParts& ev);
// "disappeared", for a saved event the master config stopped naming.
void StateRemoved(const CrocoQuestEventMetaData& meta);

void EventStart(const ICrocoEventParts& ev);
// Send after the race was reset: the attempt is the new one.
void EventRestart(const ICrocoEventParts& ev);
void EventFinish(const ICrocoEventParts& ev, bool isComplete);
// `isPlayerFailed`: of the level result just applied.
void EventProgress(const ICrocoEventParts& ev, bool isLevelWin, bool isPlayerFailed);
// `rewards`: the player's shares, in list order; "time_1s" counts from the
// event's start on the shared clock.
void RewardsClaim(const ICrocoEventParts& ev, std::uint32_t awardId,
                  std::span<const Core::Analytics::EventReward> rewards);

void OnScreenShow(const ICrocoEventParts& ev, ScreenType screen, std::string_view placement);
void OnScreenAction(const ICrocoEventParts& ev, ScreenType screen, Core::Analytics::ScreenActionType action);
void OnScreenAction(const ICrocoEventParts& ev, ScreenType screen, std::string_view action);
// Always segment 0 and state "ready"; an empty banner type is "standard".
void OnBannerClick(const ICrocoEventParts& ev, std::string_view bannerType);
// `completedState`: the widget shows its completed state.
void WidgetShow(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position, bool completedState);
void WidgetAction(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position, bool completedState);
// `ev` null: the link found no event of the module.
void Deeplink(const ICrocoEventParts* ev, std::string_view url, bool isOpen);

// The module's identity in the kit's shared reports.
inline constexpr Core::Analytics::EventKitAnalytics Kit{TypeName, Constants::Module::Version};
// "lo_validation_error" with the object "package_<type>_<id>".
using Core::Analytics::PackageInvalid;
// Source "packages", object "ev_<event>_<type>_<id>".
inline constexpr auto& PackageException = Core::Analytics::EventKitPackageException<Kit>;
void ActionSheetDataError(const ICrocoEventParts& ev, std::string_view message);
void WinScreenDataError(const ICrocoEventParts& ev, std::string_view message);
// What the event screen's hide threw: reason "exception", subject
// "CrocoQuestEventScreenVc", "exception:<what> stack_trace:" (no portable
// stack trace is at hand).
void ScreenHideException(std::string_view what);
// "game_handled_exception" of the module.
inline constexpr auto& HandledException = Core::Analytics::EventKitHandledException<Kit>;
// Failures of a saved record: `message` is cut by MessageSubstring; a write
// failure's object is `prefix` followed by its reason's name.
void SendWriteGameHandledException(std::string_view failureName, std::string_view message,
                                   std::string_view fileName, std::string_view prefix);
void SendDeserializeGameHandledException(std::string_view message, std::string_view fileName,
                                         std::string_view prefix);
void SendSerializeGameHandledException(std::string_view message, std::string_view fileName,
                                       std::string_view prefix);
// The first 128 characters of `message`.
std::string MessageSubstring(std::string_view message);

// The lower-case package type name of reports ("levels"); "" for an unknown type.
using Core::Analytics::PackageTypeName;
// Comma-separated, without a trailing comma; "" with nothing to report.
std::string GetWaitText(const ICrocoEventParts& ev);
AnalyticsParameters GetWidgetAdditions(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position,
                                       bool completedState);
// The banner's "mode"; none without an event.
std::optional<AnalyticsParameters> GetAdditionsDict(const ICrocoEventParts* ev);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestAnalytics
