/*
 * Declares the reports that the live-event framework and its modules send, together with the enums
 * whose values become wire texts. An enum sent by name sits beside an EnumNames function that
 * pairs its values with text, and the implementation fetches that text through Base::NameOf.
 * Several reports have a text form that does the sending and an enum form that resolves names and
 * forwards to it. The functions are free functions in a nested namespace and keep nothing between
 * calls, so the caller supplies identity, segment and version afresh each time.
 */
#pragma once

#include "base/EnumNames.h"
#include "core/data/CheckedSaveFile.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/records/MasterConfig.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What happens to live events, turned into analytics events: one function
// per event, each sending its parameters in a fixed order through
// CorvaneAnalytics::SendEvent. Every "lo_" event starts with the event's
// identity ("id", "uid", "lo_type") and carries "module_ver"; `additions`
// follow the fixed parameters in their own order, and a key already sent
// keeps its first value. Enumeration values go out as their member names,
// which are the wire texts. Main thread; nothing is reported back.
namespace Corvane::Tallyrun::Events::Core::Analytics {

// The reports by name. Their numeric values are not sent, so the order here carries no meaning,
// while a changed text in EnumNames changes what is received.
enum class AnalyticsEvent {
    // The one report without the lo_ prefix; it carries module, version and source instead of an
    // event's identity.
    game_handled_exception,
    lo_screen,
    lo_screen_action,
    lo_download_error,
    lo_validation_error,
    lo_package_download_success,
    lo_show_loading,
    // Concerns an event type as a whole, so it is sent with lo_type but without id and uid.
    lo_availability,
    lo_state,
    lo_show_banner,
    lo_banner_click,
    lo_deeplink,
    lo_onboarding,
    lo_start,
    lo_restart,
    lo_finish,
    lo_level_start,
    lo_level_finish,
    lo_level_lose,
    lo_stage_finish,
    lo_reward_claim,
    lo_widget,
    lo_widget_action,
    lo_progress,
};
// The unnamed parameter only selects the overload by its type; its value is not read. The function
// stays in the enum's own namespace, where argument-dependent lookup can find it.
constexpr auto EnumNames(AnalyticsEvent) {
    using enum AnalyticsEvent;
    // std::to_array takes its length from the list, so it does not notice a row left out; add the
    // row together with the enumerator.
    return std::to_array<Base::EnumName<AnalyticsEvent>>({
        {game_handled_exception, "game_handled_exception"},
        {lo_screen, "lo_screen"},
        {lo_screen_action, "lo_screen_action"},
        {lo_download_error, "lo_download_error"},
        {lo_validation_error, "lo_validation_error"},
        {lo_package_download_success, "lo_package_download_success"},
        {lo_show_loading, "lo_show_loading"},
        {lo_availability, "lo_availability"},
        {lo_state, "lo_state"},
        {lo_show_banner, "lo_show_banner"},
        {lo_banner_click, "lo_banner_click"},
        {lo_deeplink, "lo_deeplink"},
        {lo_onboarding, "lo_onboarding"},
        {lo_start, "lo_start"},
        {lo_restart, "lo_restart"},
        {lo_finish, "lo_finish"},
        {lo_level_start, "lo_level_start"},
        {lo_level_finish, "lo_level_finish"},
        {lo_level_lose, "lo_level_lose"},
        {lo_stage_finish, "lo_stage_finish"},
        {lo_reward_claim, "lo_reward_claim"},
        {lo_widget, "lo_widget"},
        {lo_widget_action, "lo_widget_action"},
        {lo_progress, "lo_progress"},
    });
}

// No function below takes this enum: ShowBanner and ClickBanner accept their state as text, so a
// value has to be turned into its name first.
enum class EventShowState { ready, loading };
constexpr auto EnumNames(EventShowState) {
    return std::to_array<Base::EnumName<EventShowState>>(
        {{EventShowState::ready, "ready"}, {EventShowState::loading, "loading"}});
}

// new_ ends in an underscore because new is a C++ keyword.
enum class EventState { new_, wait, active, completed, time_out, disappeared, terminated };
constexpr auto EnumNames(EventState) {
    using enum EventState;
    // The row for new_ is the one where text and enumerator differ, so the wire text must be read
    // from this table and not from the spelling above.
    return std::to_array<Base::EnumName<EventState>>({{new_, "new"},
                                                      {wait, "wait"},
                                                      {active, "active"},
                                                      {completed, "completed"},
                                                      {time_out, "time_out"},
                                                      {disappeared, "disappeared"},
                                                      {terminated, "terminated"}});
}

// The reasons EventFinish accepts as an enum; its text form takes others.
enum class EventFinishReason { win, time };
constexpr auto EnumNames(EventFinishReason) {
    return std::to_array<Base::EnumName<EventFinishReason>>(
        {{EventFinishReason::win, "win"}, {EventFinishReason::time, "time"}});
}

// Screens that Screen and ScreenAction send under type. ScreenOf picks among
// g_event_no_connection, g_event_full_storage and g_event_smth_wrong for the alert popups.
enum class EventScreenType {
    g_event_reward,
    g_event_tutorial,
    g_event_time_over,
    g_event_win,
    g_event_no_connection,
    g_event_smth_wrong,
    g_event_full_storage,
    ge_screen,
    lo_avatar_prom,
    lo_avatar_reward,
    g_promo_popup,
    g_locked_popup,
};
// `using enum` brings the names into this function only. OpenPlacement spells some enumerators the
// same way, ge_screen among them, and the local scope keeps the two sets from clashing.
constexpr auto EnumNames(EventScreenType) {
    using enum EventScreenType;
    return std::to_array<Base::EnumName<EventScreenType>>({
        {g_event_reward, "g_event_reward"},
        {g_event_tutorial, "g_event_tutorial"},
        {g_event_time_over, "g_event_time_over"},
        {g_event_win, "g_event_win"},
        {g_event_no_connection, "g_event_no_connection"},
        {g_event_smth_wrong, "g_event_smth_wrong"},
        {g_event_full_storage, "g_event_full_storage"},
        {ge_screen, "ge_screen"},
        {lo_avatar_prom, "lo_avatar_prom"},
        {lo_avatar_reward, "lo_avatar_reward"},
        {g_promo_popup, "g_promo_popup"},
        {g_locked_popup, "g_locked_popup"},
    });
}

// What was chosen on a screen, sent by ScreenAction under action. continue_ avoids the C++
// keyword.
enum class ScreenActionType { play, continue_, ok, back, contact_us, tutorial, apply, later, close };
// The text goes out, not the enumerator, so renaming an enumerator is harmless to the receiver as
// long as its text here stays the same.
constexpr auto EnumNames(ScreenActionType) {
    using enum ScreenActionType;
    return std::to_array<Base::EnumName<ScreenActionType>>({{play, "play"},
                                                            {continue_, "continue"},
                                                            {ok, "ok"},
                                                            {back, "back"},
                                                            {contact_us, "contact_us"},
                                                            {tutorial, "tutorial"},
                                                            {apply, "apply"},
                                                            {later, "later"},
                                                            {close, "close"}});
}

// Holds a single action; WidgetAction also has a text form for others.
enum class WidgetActionType { open };
constexpr auto EnumNames(WidgetActionType) {
    return std::to_array<Base::EnumName<WidgetActionType>>({{WidgetActionType::open, "open"}});
}

// Where a screen was opened from, sent by Screen under placement. Four names also occur in
// EventScreenType, so one text can arrive as type in one report and as placement in another. Being
// scoped enums, the two cannot be swapped in a call by mistake.
enum class OpenPlacement {
    ge_banner_coming_soon,
    g_startscreen,
    g_event_banner_active,
    g_event_reminder,
    g_event_winscreen,
    g_event_gamescreen,
    ge_screen,
    g_event_no_connection,
    g_event_smth_wrong,
    g_event_full_storage,
};
// A placement added above needs a row here, because Screen looks up its text before sending.
constexpr auto EnumNames(OpenPlacement) {
    using enum OpenPlacement;
    return std::to_array<Base::EnumName<OpenPlacement>>({
        {ge_banner_coming_soon, "ge_banner_coming_soon"},
        {g_startscreen, "g_startscreen"},
        {g_event_banner_active, "g_event_banner_active"},
        {g_event_reminder, "g_event_reminder"},
        {g_event_winscreen, "g_event_winscreen"},
        {g_event_gamescreen, "g_event_gamescreen"},
        {ge_screen, "ge_screen"},
        {g_event_no_connection, "g_event_no_connection"},
        {g_event_smth_wrong, "g_event_smth_wrong"},
        {g_event_full_storage, "g_event_full_storage"},
    });
}

// Sent under reason in game_handled_exception. DamagedCachedFile uses three of them:
// read_exception, no_data and parse_error.
enum class ExceptionReason {
    no_data,
    invalid_value,
    parse_error,
    no_file,
    read_exception,
    write_exception,
    // A reason within a handled exception, distinct from lo_download_error, which is a report of
    // its own with a url.
    download_error
};
constexpr auto EnumNames(ExceptionReason) {
    using enum ExceptionReason;
    return std::to_array<Base::EnumName<ExceptionReason>>({{no_data, "no_data"},
                                                           {invalid_value, "invalid_value"},
                                                           {parse_error, "parse_error"},
                                                           {no_file, "no_file"},
                                                           {read_exception, "read_exception"},
                                                           {write_exception, "write_exception"},
                                                           {download_error, "download_error"}});
}

// The framework's alert popups.
enum class EventsAlertPopupType { NoInternet, NoDiskSpace, SomethingWrong };

// The kinds of reward a claim names, sent by member name.
enum class EventsRewardType { Hints = 1, Coins = 2, Custom = 3 };
// RewardClaim uses these texts as dictionary keys, so they must differ from one another: two types
// with the same text would share one entry.
constexpr auto EnumNames(EventsRewardType) {
    return std::to_array<Base::EnumName<EventsRewardType>>({{EventsRewardType::Hints, "Hints"},
                                                            {EventsRewardType::Coins, "Coins"},
                                                            {EventsRewardType::Custom, "Custom"}});
}
// Set Type explicitly: it has no default, and since the enumerators start at 1, a zero-initialised
// reward has a type without a row in EnumNames.
struct EventReward {
    EventsRewardType Type;
    // An amount of 0 is not filtered out; it appears in the text as in Coins:0.
    std::uint32_t Amount = 0;
};

// What the level analytics read of an event level's play request.
struct LevelPlayInfo {
    // Sent as id in the level reports, where it is used instead of the meta's AnalyticsId.
    std::string EventAnalyticsId;
    // Sent as uid next to EventAnalyticsId, so both must belong to the same event.
    std::uint32_t EventId = 0;
    // Number and id go out side by side as level_num and level_id; neither is derived from the
    // other here.
    std::uint32_t LevelNum = 0;
    std::string LevelId;
    // Sent as difficulty_level, a plain number without a table of names.
    std::uint32_t Difficulty = 0;
};

namespace EventsCoreAnalytics {

// Serves in two places: as module in the framework's own handled exceptions and as lo_type in its
// own download errors.
inline constexpr std::string_view ModuleName = "events.core";
// Goes out as version in the framework's handled exceptions and as module_ver in its download
// errors. Reports about a module's event carry the version from the meta or from an argument
// instead.
inline constexpr std::string_view ModuleVersion = "1.14.0";
// The name put before an award id in the reward text, as in award:7. It differs from each reward
// type's text, so the two cannot share an entry.
inline constexpr std::string_view RewardAward = "award";
inline constexpr std::string_view RewardAvatar = "avatar";

// The source keeps its last 128 characters, the message its first 128;
// "object" and "message" are left out when empty.
void GameHandledException(std::string_view moduleName, std::string_view version, std::string_view source,
                          std::string_view reason, std::string_view subject, std::string_view message);
// Chosen when the reason is an ExceptionReason; it ends in the form above and so obeys the same
// limits.
void GameHandledException(std::string_view moduleName, std::string_view version, std::string_view source,
                          ExceptionReason reason, std::string_view subject, std::string_view message);
// The framework's own: module "events.core", version "1.14.0".
void GameHandledExceptionInternal(std::string_view source, ExceptionReason reason,
                                  std::string_view subject = {}, std::string_view message = {});
// A cached record of the framework found damaged: read_exception for one
// that does not read, no_data for an empty one, parse_error for the rest;
// the message ends by saying whether its good copy answered.
void DamagedCachedFile(std::string_view source, std::string_view subject,
                       DataManagement::CheckedSaveFile::Damage damage, std::string_view message,
                       bool fromGoodCopy);

// The form for a screen or placement that has no enumerator; both are sent as given.
void Screen(const AnalyticsEventMeta& meta, std::string_view screen, std::string_view placement,
            std::uint32_t segment, const AnalyticsParameters& additions = {});
// Screen and placement must both be enums. No overload mixes an enum with a text, so a mixed call
// has to convert the enum to its name first.
void Screen(const AnalyticsEventMeta& meta, EventScreenType screen, OpenPlacement placement,
            std::uint32_t segment, const AnalyticsParameters& additions = {});
// Reports an alert popup as the screen ScreenOf assigns to it: NoInternet is sent as
// g_event_no_connection.
void Screen(const AnalyticsEventMeta& meta, EventsAlertPopupType alert, OpenPlacement placement,
            std::uint32_t segment, const AnalyticsParameters& additions = {});
// The screen name of an alert popup.
EventScreenType ScreenOf(EventsAlertPopupType alert);

// Takes no placement, so where the screen was opened from is told only by the Screen report.
void ScreenAction(const AnalyticsEventMeta& meta, std::string_view screen, std::string_view action,
                  std::uint32_t segment, const AnalyticsParameters& additions = {});
// There is no form for EventsAlertPopupType; pass an alert through ScreenOf to get its screen.
void ScreenAction(const AnalyticsEventMeta& meta, EventScreenType screen, ScreenActionType action,
                  std::uint32_t segment, const AnalyticsParameters& additions = {});

// `url` none: the meta's Url.
void DownloadError(const AnalyticsEventMeta& meta, std::string_view subject, std::string_view reason,
                   std::string_view message, std::optional<std::string_view> url = std::nullopt,
                   const AnalyticsParameters& additions = {});
// For an event known by loose values instead of a meta. There is no fallback for `url` here: an
// empty one is sent empty.
void DownloadError(std::string_view analyticsId, std::uint32_t eventId, std::string_view eventType,
                   std::string_view subject, std::string_view reason, std::string_view message,
                   std::string_view url, std::string_view version, const AnalyticsParameters& additions = {});
// The framework's own requests: no id, event id 0, type "events.core".
void DownloadError(std::string_view subject, std::string_view reason, std::string_view message,
                   std::string_view url);

// `subject` goes out as object. No reason is sent, so the message has to say what failed.
void ValidationError(const AnalyticsEventMeta& meta, std::string_view subject, std::string_view message,
                     const AnalyticsParameters& additions = {});
// `category` is named by a switch in the implementation instead of an EnumNames table: Banner is
// sent as banner. `spaceMb` goes out as disk_space.
void DownloadSuccess(const AnalyticsEventMeta& meta, float spaceMb, Records::EventPackageType category,
                     bool isUpdate);
// Takes no additions, so a module cannot extend this report with keys of its own.
void ShowLoading(const AnalyticsEventMeta& meta);
// `typeEnabled`: the type's own switch; `isEnabled`: new events of the type
// are allowed; `tempDisabled`: the type is switched off for now.
void AvailabilityChanged(std::string_view typeName, std::string_view version, bool typeEnabled,
                         bool isEnabled, bool tempDisabled);

// To give additions without a message, pass an empty view for `message`, which is then sent as
// empty text.
void EventStateChanged(std::string_view state, const AnalyticsEventMeta& meta, std::uint32_t segment,
                       std::string_view message = {}, const AnalyticsParameters& additions = {});
// The type of the first argument selects the form: EventState::completed and the text "completed"
// lead to the same report.
void EventStateChanged(EventState state, const AnalyticsEventMeta& meta, std::uint32_t segment,
                       std::string_view message = {}, const AnalyticsParameters& additions = {});

// An empty banner type is sent as "standard".
void ShowBanner(std::string_view state, std::string_view analyticsId, std::uint32_t eventId,
                std::string_view eventType, std::uint32_t segment, std::string_view bannerType,
                std::string_view version, const AnalyticsParameters& additions = {});
// The arguments match those of ShowBanner one by one, including the default for an empty banner
// type.
void ClickBanner(std::string_view state, std::string_view analyticsId, std::uint32_t eventId,
                 std::string_view eventType, std::uint32_t segment, std::string_view bannerType,
                 std::string_view version, const AnalyticsParameters& additions = {});

// `isAccepted` becomes result, 1 or 0. A link that named no event is reported with an empty id and
// event id 0.
void Deeplink(std::string_view analyticsId, std::uint32_t eventId, std::string_view eventType,
              std::string_view url, bool isAccepted, std::string_view version,
              const AnalyticsParameters& additions = {});
// `totalSteps` ranges from 0 to 65535; `step` is text and need not be a number.
void Onboarding(std::string_view analyticsId, std::uint32_t eventId, std::string_view eventType,
                std::string_view step, std::uint16_t totalSteps, std::string_view version,
                const AnalyticsParameters& additions = {});

// `additions` is the last parameter and defaults to none, so a module can attach its own keys
// without a new overload.
void EventStart(const AnalyticsEventMeta& meta, std::uint32_t segment,
                const AnalyticsParameters& additions = {});
// `segment` and `attempt` have the same type, so swapping them compiles and sends each value under
// the other's key.
void EventRestart(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t attempt,
                  const AnalyticsParameters& additions = {});
// Takes the segment before the stage, although stage is the one sent first.
void EventFinish(const AnalyticsEventMeta& meta, std::string_view reason, std::uint32_t segment,
                 std::uint32_t stage, const AnalyticsParameters& additions = {});
// Sends the same report as the text form: EventFinishReason::time and "time" give equal
// parameters.
void EventFinish(const AnalyticsEventMeta& meta, EventFinishReason reason, std::uint32_t segment,
                 std::uint32_t stage, const AnalyticsParameters& additions = {});

// `stage` and `segment` come from the caller, while the level's number, id and difficulty are read
// from the request.
void LevelStart(const LevelPlayInfo& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                std::uint32_t stage, const AnalyticsParameters& additions = {});
// Boosters as "name:count" joined with ","; none gives "".
void LevelFinish(const LevelPlayInfo& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                 std::uint32_t stage, const Serialization::Dictionary<std::string, std::string>& boosters,
                 std::uint32_t timeS, const AnalyticsParameters& additions = {});
// Sends `boosters` as given, so the text should already have the name:count form to match what the
// dictionary overload produces.
void LevelFinish(const LevelPlayInfo& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                 std::uint32_t stage, std::string_view boosters, std::uint32_t timeS,
                 const AnalyticsParameters& additions = {});
// Sends the same keys as a finished level, in the same order; the event name tells the two apart.
void LevelLose(const LevelPlayInfo& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
               std::uint32_t stage, const Serialization::Dictionary<std::string, std::string>& boosters,
               std::uint32_t timeS, const AnalyticsParameters& additions = {});

// `timeS` is sent right after the identity, ahead of the segment and the stage, although it comes
// later among the arguments.
void StageFinish(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t stage,
                 std::uint32_t timeS, const AnalyticsParameters& additions = {});
// "message" is the rewards as "name:count" joined with ","; none gives "".
void RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t timeS,
                 const Serialization::Dictionary<std::string, std::uint32_t>& rewards,
                 const AnalyticsParameters& additions = {});
// "award" with the award id first when given, then each reward by its type's name.
void RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t timeS,
                 std::optional<std::uint32_t> awardId, std::span<const EventReward> rewards,
                 const AnalyticsParameters& additions = {});

void WidgetShow(const AnalyticsEventMeta& meta, const AnalyticsParameters& additions = {});
// The text goes out under action as given, for actions without an enumerator.
void WidgetAction(const AnalyticsEventMeta& meta, std::string_view action,
                  const AnalyticsParameters& additions = {});
void WidgetAction(const AnalyticsEventMeta& meta, WidgetActionType action,
                  const AnalyticsParameters& additions = {});
// What changed is not among the parameters; without additions the report carries only identity,
// segment and version.
void ProgressChanged(const AnalyticsEventMeta& meta, std::uint32_t segment,
                     const AnalyticsParameters& additions = {});

} // namespace EventsCoreAnalytics

} // namespace Corvane::Tallyrun::Events::Core::Analytics
