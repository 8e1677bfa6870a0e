#pragma once

#include "base/EnumNames.h"
#include "events/framework/analytics/EventKitAnalytics.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalyticsSource.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every analytics occasion of the board race as one event: the framework's
// "lo_" events with the module's additions ("lo_replay_num" always,
// "pattern_id" only for a chosen pattern), and the module's own
// "lo_get_dice". Values of the enumerations below are sent as their names.
// Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersAnalytics {

using Core::Analytics::AnalyticsParameters;
using Core::Analytics::ExceptionReason;

enum class RollType { standard, snake, ladder };
constexpr auto EnumNames(RollType) {
    return std::to_array<Base::EnumName<RollType>>(
        {{RollType::standard, "standard"}, {RollType::snake, "snake"}, {RollType::ladder, "ladder"}});
}
enum class StateType { active, active_no_win, finish_win, finish_complete, finish_timeout };
constexpr auto EnumNames(StateType) {
    using enum StateType;
    return std::to_array<Base::EnumName<StateType>>({{active, "active"},
                                                     {active_no_win, "active_no_win"},
                                                     {finish_win, "finish_win"},
                                                     {finish_complete, "finish_complete"},
                                                     {finish_timeout, "finish_timeout"}});
}
enum class ScreenType { ge_screen, ge_no_dice, snakes_and_ladders_finish_restart };
constexpr auto EnumNames(ScreenType) {
    using enum ScreenType;
    return std::to_array<Base::EnumName<ScreenType>>(
        {{ge_screen, "ge_screen"},
         {ge_no_dice, "ge_no_dice"},
         {snakes_and_ladders_finish_restart, "snakes_and_ladders_finish_restart"}});
}
enum class ScreenActionType { ok, to_event };
constexpr auto EnumNames(ScreenActionType) {
    return std::to_array<Base::EnumName<ScreenActionType>>(
        {{ScreenActionType::ok, "ok"}, {ScreenActionType::to_event, "to_event"}});
}
enum class WidgetType { progress, promo, currency };
constexpr auto EnumNames(WidgetType) {
    return std::to_array<Base::EnumName<WidgetType>>({{WidgetType::progress, "progress"},
                                                      {WidgetType::promo, "promo"},
                                                      {WidgetType::currency, "currency"}});
}
enum class WidgetActionType { open, double_currency };
constexpr auto EnumNames(WidgetActionType) {
    return std::to_array<Base::EnumName<WidgetActionType>>(
        {{WidgetActionType::open, "open"}, {WidgetActionType::double_currency, "double_currency"}});
}

// "Banner", "Resources", "Localization" or "Levels"; "" for another type.
std::string_view PackageTypeName(std::uint32_t packageType);

// The dice source of a dice reward cell.
inline constexpr std::string_view RewardSource = "reward";

// The module's identity in the kit's shared reports.
inline constexpr Core::Analytics::EventKitAnalytics Kit{Constants::Common::EventTypeName,
                                                        Constants::Common::Version};
// Handled-exception reports of module "snakes-and-ladders" "1.6.2".
inline constexpr auto& HandledException = Core::Analytics::EventKitHandledException<Kit>;
// Source "packages", object "ev_<event>_<type in lower case>_<package>".
inline constexpr auto& PackageInvalid = Core::Analytics::EventKitPackageException<Kit>;
// Source "packages", object "ev_<event>_resources_<resources package>", reason no_data.
void ActionSheetError(const SnakesAndLaddersAnalyticsSource& ev, std::string_view message);

void StateChanged(Core::Analytics::EventState state, const SnakesAndLaddersEventMetaData& metaData,
                  std::string_view message);
void StateNew(const SnakesAndLaddersAnalyticsSource& ev);
void StateWait(const SnakesAndLaddersAnalyticsSource& ev);
void StateActive(const SnakesAndLaddersAnalyticsSource& ev);
void StateCompleted(const SnakesAndLaddersAnalyticsSource& ev);
void StateTimeout(const SnakesAndLaddersAnalyticsSource& ev);
void StateRemoved(const SnakesAndLaddersEventMetaData& metaData);
void StateTerminated(const SnakesAndLaddersAnalyticsSource& ev);

void EventStart(const SnakesAndLaddersAnalyticsSource& ev);
void EventFinish(const SnakesAndLaddersAnalyticsSource& ev, bool isComplete);
// The player's roll, at the current time.
void OnProgressChangedUser(const SnakesAndLaddersAnalyticsSource& ev, std::uint32_t diceValue,
                           std::uint32_t throwsAvailable, std::uint32_t cellFrom, std::uint32_t cellFinal);
void OnProgressChangedEnemy(const SnakesAndLaddersAnalyticsSource& ev, std::uint32_t enemyId,
                            std::uint32_t throwDate, std::uint32_t diceValue, std::uint32_t throwsAvailable,
                            std::uint32_t cellFrom, std::uint32_t cellFinal);
// `ev` null: the link opened no event.
void Deeplink(const SnakesAndLaddersAnalyticsSource* ev, std::string_view url, bool isOpen);
void OnBannerClick(const SnakesAndLaddersAnalyticsSource& ev, std::string_view bannerType);
void OnScreenShow(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen, std::string_view placement);
void OnScreenAction(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen, ScreenActionType action);
void OnScreenAction(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen,
                    Core::Analytics::ScreenActionType action);
void OnScreenAction(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen, std::string_view action);
// `value` below 0 is left out, and so are no boosters.
void WidgetShow(const SnakesAndLaddersAnalyticsSource& ev, WidgetType type, std::uint32_t position,
                std::int32_t value, std::optional<std::string_view> boosters);
void WidgetAction(const SnakesAndLaddersAnalyticsSource& ev, WidgetType type, WidgetActionType action,
                  std::uint32_t position, std::int32_t value, std::optional<std::string_view> boosters);
void RewardsClaim(const SnakesAndLaddersAnalyticsSource& ev,
                  const Serialization::Dictionary<std::string, std::uint32_t>& rewards);
void Onboarding(const SnakesAndLaddersAnalyticsSource& ev, std::string_view step);
// "lo_get_dice"; the source is "reward" when `isReward`.
void OnDiceAccepted(const SnakesAndLaddersAnalyticsSource& ev, bool isReward, std::string_view source,
                    std::uint32_t count, std::optional<std::string_view> boosters);

// What the framework's banner analytics appends to this module's banner events.
AnalyticsParameters GetBannerAdditions(const SnakesAndLaddersAnalyticsSource& ev);
AnalyticsParameters GetStandardAdditions(const SnakesAndLaddersAnalyticsSource& ev);
AnalyticsParameters GetWidgetAdditions(const SnakesAndLaddersAnalyticsSource& ev, WidgetType type,
                                       std::uint32_t position, std::int32_t value,
                                       std::optional<std::string_view> boosters);
StateType GetState(const SnakesAndLaddersAnalyticsSource& ev);
// "id:1,dif:2,thr:3,ses:4,total:40;id:2,…", or "zero-enemies".
std::string CreateEnemiesInfo(const SnakesAndLaddersAnalyticsSource& ev);
// Standard at the last cell or on a plain move; else ladder up, snake down.
RollType GetRollType(std::uint32_t from, std::uint32_t dice, std::uint32_t to, std::uint32_t boardSize);
std::string GetWaitText(const SnakesAndLaddersAnalyticsSource& ev);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersAnalytics
