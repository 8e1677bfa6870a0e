/*
 * Builds analytics reports from the state of one water sort event. The functions read metadata,
 * identity and progress from the WaterSortAnalyticsSource at the moment of the call, so a caller
 * has to report before it changes the values the report should carry. The module's own events are
 * assembled here as ordered parameter lists and go straight to SendEvent; the others are passed on
 * to EventsCoreAnalytics or to Kit. Missing progress is replaced by constant default records, so
 * the builders need no null checks of their own.
 */
#include "events/water_sort/analytics/WaterSortAnalytics.h"

#include "base/Format.h"
#include "core/api/CorvaneAnalytics.h"
#include "events/framework/analytics/EventKitAnalytics.h"
#include "events/water_sort/module/WaterSortConstants.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics {
namespace {

namespace Analytics = Core::Analytics;
namespace EventsCoreAnalytics = Core::Analytics::EventsCoreAnalytics;
using Analytics::EventState;
using Platform::AnalyticsValue;
using Parameters = std::vector<std::pair<std::string_view, AnalyticsValue>>;

constexpr std::string_view TypeName = WaterSortConstants::EventTypeName;
constexpr std::string_view Version = WaterSortConstants::ModuleVersion;

std::uint32_t Segment(const WaterSortAnalyticsSource& ev) {
    return ev.MetaData().Segment;
}

// Counts from the event's StartDate, not from the start of a stage or level.
std::uint32_t SecondsSinceStart(const WaterSortAnalyticsSource& ev) {
    return Analytics::SecondsSince(ev.MetaData().StartDate);
}

// The event's progress, or a fresh one before it exists: reports still go out.
const WaterSortEventDataModel& DataOf(const WaterSortAnalyticsSource& ev) {
    // Static because a reference is returned: a local record would be gone by the time the caller
    // reads it.
    static const WaterSortEventDataModel none;
    const WaterSortEventDataModel* data = ev.EventData();
    return data ? *data : none;
}

// Progress can be null even when the event has data, so it needs a fallback of its own. The result
// may point into `data`, which must stay alive while it is used.
const WaterSortEventLevelProgressDataModel& LevelOf(const WaterSortEventDataModel& data) {
    static const WaterSortEventLevelProgressDataModel none;
    return data.Progress ? *data.Progress : none;
}

// "id", "uid", "lo_type" of the module's own events.
Parameters Identity(const WaterSortAnalyticsSource& ev) {
    // The id is kept as a view into the event's meta, not as a copy, so the list must be sent
    // while that meta is alive and unchanged.
    const Analytics::AnalyticsEventMeta& meta = ev.AnalyticsMeta();
    return {{"id", std::string_view(meta.AnalyticsId)},
            {"uid", std::uint64_t{meta.EventId}},
            {"lo_type", TypeName}};
}

void Add(AnalyticsParameters& parameters, std::string key, Analytics::ParamValue value) {
    parameters.TryAdd(std::move(key), std::move(value));
}

// Shared by the reports that have a source; only StateWait gives a message, the others send it
// empty.
void State(EventState state, const WaterSortAnalyticsSource& ev, std::string_view message = {}) {
    EventsCoreAnalytics::EventStateChanged(state, ev.AnalyticsMeta(), Segment(ev), message);
}

} // namespace

void CurrencyGot(const WaterSortAnalyticsSource& ev, std::uint32_t value, std::string_view source,
                 std::optional<std::string_view> boosters) {
    Parameters parameters = Identity(ev);
    // "value" is the amount the caller passes, while "currency_count" is the balance stored right
    // now. Whether the balance already includes the amount depends on when the caller reports.
    parameters.insert(parameters.end(), {{"segment_id", std::uint64_t{ev.MetaData().Segment}},
                                         {"value", std::uint64_t{value}},
                                         {"source", source},
                                         {"currency_count", std::uint64_t{DataOf(ev).Currency}},
                                         {"module_ver", Version}});
    // Without boosters the parameter is left out altogether, not sent as an empty text.
    if (boosters) {
        parameters.emplace_back("boosters", *boosters);
    }
    Platform::CorvaneAnalytics::SendEvent("lo_currency_got", parameters, "CurrencyGot");
}

void WaterSortLevelStarted(const WaterSortAnalyticsSource& ev) {
    const WaterSortEventDataModel& data = DataOf(ev);
    const WaterSortEventLevelProgressDataModel& level = LevelOf(data);
    Parameters parameters = Identity(ev);
    // "level_num" is the stored sequence index with nothing added, while "level_id" comes from the
    // level's own record. Without progress, the level values are those of a default record.
    parameters.insert(parameters.end(), {{"level_num", std::uint64_t{data.CurrentSequenceIndex}},
                                         {"level_id", std::uint64_t{level.Id}},
                                         {"flasks", std::uint64_t{level.FlasksCount}},
                                         {"colors", std::uint64_t{level.ColorsCount}},
                                         {"segment_id", std::uint64_t{ev.MetaData().Segment}},
                                         {"stage", std::uint64_t{data.CurrentStage}},
                                         {"difficulty_level", std::uint64_t{level.Difficulty}},
                                         {"module_ver", Version}});
    Platform::CorvaneAnalytics::SendEvent("lo_level_start", parameters, "WaterSortLevelStarted");
}

void WaterSortLevelFinished(const WaterSortAnalyticsSource& ev) {
    const WaterSortEventDataModel& data = DataOf(ev);
    const WaterSortEventLevelProgressDataModel& level = LevelOf(data);
    Parameters parameters = Identity(ev);
    // "currency_count" means the currency spent here, unlike in CurrencyGot, where it is the
    // balance; the balance goes out as "currency_left". With 30 spent and 70 in hand the report
    // says 30 and 70. The time is the stored Time1S, not the time since the event began.
    parameters.insert(parameters.end(), {{"segment_id", std::uint64_t{ev.MetaData().Segment}},
                                         {"level_num", std::uint64_t{data.CurrentSequenceIndex}},
                                         {"level_id", std::uint64_t{level.Id}},
                                         {"flasks", std::uint64_t{level.FlasksCount}},
                                         {"colors", std::uint64_t{level.ColorsCount}},
                                         {"difficulty_level", std::uint64_t{level.Difficulty}},
                                         {"stage", std::uint64_t{data.CurrentStage}},
                                         {"time_1s", std::uint64_t{data.Time1S}},
                                         {"module_ver", Version},
                                         {"currency_count", std::uint64_t{data.CurrencySpent}},
                                         {"currency_left", std::uint64_t{data.Currency}},
                                         {"shuffle_count", std::uint64_t{data.Shuffles}}});
    Platform::CorvaneAnalytics::SendEvent("lo_level_finish", parameters, "WaterSortLevelFinished");
}

// The stage comes from the caller and not from CurrentStage, so the report names the right one
// even if the progress has already moved on. Its "time_1s" is the age of the whole event, so it
// grows from one stage to the next.
void WaterSortStageFinished(const WaterSortAnalyticsSource& ev, std::uint32_t stage) {
    Parameters parameters = Identity(ev);
    parameters.insert(parameters.end(), {{"segment_id", std::uint64_t{ev.MetaData().Segment}},
                                         {"stage", std::uint64_t{stage}},
                                         {"time_1s", std::uint64_t{SecondsSinceStart(ev)}},
                                         {"module_ver", Version}});
    Platform::CorvaneAnalytics::SendEvent("lo_stage_finish", parameters, "WaterSortStageFinished");
}

void EventStart(const WaterSortAnalyticsSource& ev) {
    EventsCoreAnalytics::EventStart(ev.AnalyticsMeta(), Segment(ev));
}

// The totals come from stored progress: an event that has none yet still reports its finish, with
// the values of a default record.
void EventFinish(const WaterSortAnalyticsSource& ev, bool isComplete) {
    const WaterSortEventDataModel& data = DataOf(ev);
    AnalyticsParameters totals;
    Add(totals, "currency_earned_total", data.CurrencyEarnedTotal);
    Add(totals, "currency_spent_total", data.CurrencySpentTotal);
    Add(totals, "currency_left_total", data.Currency);
    // The sequence index doubles as the count of finished levels: an index of 5 is reported as
    // five.
    Add(totals, "levels_finished_total", data.CurrentSequenceIndex);
    // There are just two outcomes here: complete gives `win`, and whatever else ended the event
    // gives `time`.
    EventsCoreAnalytics::EventFinish(ev.AnalyticsMeta(),
                                     isComplete ? Analytics::EventFinishReason::win
                                                : Analytics::EventFinishReason::time,
                                     Segment(ev), data.CurrentStage, totals);
}

void StateNew(const WaterSortAnalyticsSource& ev) {
    State(EventState::new_, ev);
}
// The one state that carries a message: the text from GetWaitText.
void StateWait(const WaterSortAnalyticsSource& ev) {
    State(EventState::wait, ev, GetWaitText(ev));
}
void StateActive(const WaterSortAnalyticsSource& ev) {
    State(EventState::active, ev);
}
void StateTimeout(const WaterSortAnalyticsSource& ev) {
    State(EventState::time_out, ev);
}
void StateCompleted(const WaterSortAnalyticsSource& ev) {
    State(EventState::completed, ev);
}
void StateTerminated(const WaterSortAnalyticsSource& ev) {
    State(EventState::terminated, ev);
}
// Works from saved metadata alone, with no source to ask, so the identity is put together by Kit
// from the two stored ids and the State helper cannot be used.
void StateRemoved(const WaterSortEventMetaDataModel& metaData) {
    EventsCoreAnalytics::EventStateChanged(
        EventState::disappeared, Kit.MetaOf(metaData.AnalyticsId, metaData.EventId), metaData.Segment);
}

void OnBannerClick(const WaterSortAnalyticsSource& ev, std::string_view bannerType) {
    Kit.ClickBanner(ev.AnalyticsMeta(), Segment(ev), bannerType);
}

void Deeplink(const WaterSortAnalyticsSource* ev, std::string_view url, bool isOpen) {
    // A null event stays a null meta, so the link is still reported, only without an event's
    // identity.
    Kit.Deeplink(ev ? &ev->AnalyticsMeta() : nullptr, url, isOpen);
}

void OnScreenShow(const WaterSortAnalyticsSource& ev, ScreenType screen, std::string_view placement) {
    // The text sent comes from the EnumNames table in the header, so editing a string there
    // changes the report, while renaming the enumerator alone does not.
    EventsCoreAnalytics::Screen(ev.AnalyticsMeta(), Base::NameOf(screen), placement, Segment(ev));
}

void OnScreenAction(const WaterSortAnalyticsSource& ev, ScreenType screen, ScreenAction action) {
    EventsCoreAnalytics::ScreenAction(ev.AnalyticsMeta(), Base::NameOf(screen), Base::NameOf(action),
                                      Segment(ev));
}

void WidgetShow(const WaterSortAnalyticsSource& ev, WidgetType type, std::uint32_t position,
                std::int32_t value, bool rewardedEnable) {
    // The flag becomes the "boosters" text: true sends "rewarded", false leaves the parameter out.
    const auto boosters = rewardedEnable ? std::optional<std::string_view>("rewarded") : std::nullopt;
    EventsCoreAnalytics::WidgetShow(ev.AnalyticsMeta(),
                                    GetWidgetAdditions(ev, type, position, value, boosters));
}

void WidgetAction(const WaterSortAnalyticsSource& ev, std::string_view action, WidgetType type,
                  std::uint32_t position, std::int32_t value, bool clickOnRewarded) {
    // The same flag position as in WidgetShow but another text: a click on the rewarded offer is
    // sent as "double_currency".
    const auto boosters = clickOnRewarded ? std::optional<std::string_view>("double_currency") : std::nullopt;
    EventsCoreAnalytics::WidgetAction(ev.AnalyticsMeta(), action,
                                      GetWidgetAdditions(ev, type, position, value, boosters));
}

void RewardsClaim(const WaterSortAnalyticsSource& ev, std::uint32_t awardId) {
    // The time passed is the event's age in seconds at the moment of the claim.
    EventsCoreAnalytics::RewardClaim(ev.AnalyticsMeta(), Segment(ev), SecondsSinceStart(ev), awardId, {});
}

void Onboarding(const WaterSortAnalyticsSource& ev, std::string_view step) {
    // Takes the two ids one by one instead of the whole meta, and sends no segment. The total step
    // count is a module constant that has to be kept in line with the steps callers report.
    EventsCoreAnalytics::Onboarding(ev.AnalyticsMeta().AnalyticsId, ev.AnalyticsMeta().EventId, TypeName,
                                    step, WaterSortConstants::OnboardingTotalSteps, Version);
}

void ActionSheetDataError(const WaterSortAnalyticsSource& ev, std::string_view message) {
    // The event id is read from the metadata here, not from the analytics meta. The packages
    // pointer is only lent for the call; ownership stays with the metadata.
    Kit.ActionSheetDataError(ev.MetaData().EventId,
                             Analytics::ResourcesPackageIdOf(ev.MetaData().PackagesData.get()), message);
}

// Shared by WidgetShow and WidgetAction, so a change here alters both reports. Names are copied
// into strings, so the result owns its texts and does not depend on the event afterwards.
AnalyticsParameters GetWidgetAdditions(const WaterSortAnalyticsSource& ev, WidgetType type,
                                       std::uint32_t position, std::int32_t value,
                                       std::optional<std::string_view> boosters) {
    const WaterSortEventDataModel& data = DataOf(ev);
    AnalyticsParameters additions;
    Add(additions, "type", std::string(Base::NameOf(type)));
    Add(additions, "stage", data.CurrentStage);
    Add(additions, "state", std::string(Base::NameOf(GetState(ev))));
    // Sent as text, unlike the stage and the currency count, which stay numbers.
    Add(additions, "position", std::to_string(position));
    Add(additions, "currency_count", data.Currency);
    // Negative means no value: −1 leaves "value" out, while 0 is a real value and is sent.
    if (value >= 0) {
        Add(additions, "value", value);
    }
    if (boosters) {
        Add(additions, "boosters", std::string(*boosters));
    }
    return additions;
}

StateType GetState(const WaterSortAnalyticsSource& ev) {
    const WaterSortEventMetaDataModel& meta = ev.MetaData();
    // Whatever is not finished counts as active, a waiting event included, so a widget shown
    // before the start also reports "active".
    if (meta.GeneralStateEnum() != WaterSortGeneralState::Finished) {
        return StateType::active;
    }
    // Only a timeout is told apart; a finished event with another reason reads as completed.
    return meta.FinishReasonEnum() == WaterSortFinishReason::Timeout ? StateType::time_out
                                                                     : StateType::completed;
}

std::string GetWaitText(const WaterSortAnalyticsSource& ev) {
    // The text is built from the ConditionsPassed flag and the event's packages as they stand now,
    // so it can differ between two calls while the event waits.
    return Analytics::WaitText(ev.MetaData().HasFlag(WaterSortEventFlags::ConditionsPassed), ev.Packages());
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics
