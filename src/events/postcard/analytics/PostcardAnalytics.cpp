/*
 * Fills the shared event reports with a postcard event's identity, segment and progress, and
 * builds the migration and sync reports itself. Reports on a live event read it through
 * IPostcardEventParts at the moment of the call; StateChanged and the migration and sync reports
 * take plain values, so they work without an event object. The shared reports go on through
 * EventsCoreAnalytics or Kit, while "lo_migrated" and "lo_synced" are put together as key and
 * value lists and given to CorvaneAnalytics directly. No state is kept between calls.
 */
#include "events/postcard/analytics/PostcardAnalytics.h"

#include "base/Format.h"
#include "core/api/CorvaneAnalytics.h"
#include "events/framework/analytics/EventKitAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics {

namespace {

namespace Analytics = Core::Analytics;
namespace EventsCoreAnalytics = Core::Analytics::EventsCoreAnalytics;
using Parameters = std::vector<std::pair<std::string_view, Platform::AnalyticsValue>>;

constexpr std::string_view TypeName = Constants::ModuleName;
constexpr std::string_view Version = Constants::Version;
// Bounds the message of OnSyncFinished: with 25 synced ids the first 20 are listed and the other
// five are dropped without a marker.
constexpr std::size_t SyncedIdsListed = 20;

// Reading the segment is not free of effects: PostcardEvent::Segment chooses and saves one on its
// first read, so a state report can be what settles an event's segment.
void State(EventState state, const IPostcardEventParts& ev, std::string_view message = {}) {
    EventsCoreAnalytics::EventStateChanged(state, ev.AnalyticsMeta(), ev.Segment(), message);
}

// A type the enum has no name for is reported by its number, so type 200 without a name becomes
// "200". This keeps unnamed types apart in RewardsClaim, where an empty name would sum them under
// one key.
std::string RewardName(std::uint8_t type) {
    const std::string_view name = Base::NameOf(static_cast<Analytics::EventsRewardType>(type));
    return name.empty() ? std::to_string(type) : std::string(name);
}

} // namespace

// Works from the stored meta, for an event that has no live object any more. The segment is taken
// as stored, so nothing is chosen or saved here.
void StateChanged(EventState state, const PostcardEventMetaData& eventMeta, std::string_view message) {
    EventsCoreAnalytics::EventStateChanged(state, Kit.MetaOf(eventMeta.AnalyticsId, eventMeta.EventId),
                                           eventMeta.Segment, message);
}
void StateNew(const IPostcardEventParts& ev) {
    State(EventState::new_, ev);
}
void StateActive(const IPostcardEventParts& ev) {
    State(EventState::active, ev);
}
void StateTimeout(const IPostcardEventParts& ev) {
    State(EventState::time_out, ev);
}
void StateCompleted(const IPostcardEventParts& ev) {
    State(EventState::completed, ev);
}
void StateTerminated(const IPostcardEventParts& ev) {
    State(EventState::terminated, ev);
}
void StateRemoved(const PostcardEventMetaData& metaData) {
    StateChanged(EventState::disappeared, metaData);
}
void StateWait(const IPostcardEventParts& ev) {
    State(EventState::wait, ev, GetWaitText(ev));
}

void EventStart(const IPostcardEventParts& ev) {
    EventsCoreAnalytics::EventStart(ev.AnalyticsMeta(), ev.Segment());
}

// The stage index counts from 0 and is sent plus one, so index 2 goes out as stage 3. An end
// without completion is reported with the reason "time".
void EventFinish(const IPostcardEventParts& ev, bool isComplete) {
    EventsCoreAnalytics::EventFinish(ev.AnalyticsMeta(),
                                     isComplete ? Analytics::EventFinishReason::win
                                                : Analytics::EventFinishReason::time,
                                     ev.Segment(), ev.Progress().CurrentStageIndex + 1);
}

void OnBannerShown(const IPostcardEventParts& ev, std::string_view bannerType) {
    const PostcardPackagesState packages = ev.Packages();
    // Registration decides, not download or validity: a package that is on disk and valid but not
    // yet registered still gives "loading".
    const bool ready = packages.BannerRegistered && packages.ResourcesRegistered &&
                       packages.LocalizationRegistered && packages.LevelsRegistered;
    const Analytics::AnalyticsEventMeta& meta = ev.AnalyticsMeta();
    EventsCoreAnalytics::ShowBanner(
        Base::NameOf(ready ? Analytics::EventShowState::ready : Analytics::EventShowState::loading),
        meta.AnalyticsId, meta.EventId, TypeName, ev.Segment(), bannerType, Version);
}

void OnBannerClick(const IPostcardEventParts& ev, std::string_view bannerType) {
    Kit.ClickBanner(ev.AnalyticsMeta(), ev.Segment(), bannerType);
}

void WidgetShow(const IPostcardEventParts& ev, WidgetType type, std::int32_t position) {
    EventsCoreAnalytics::WidgetShow(ev.AnalyticsMeta(), GetWidgetAdditions(ev, type, position));
}

void WidgetAction(const IPostcardEventParts& ev, WidgetType type, WidgetActionType actionType,
                  std::int32_t position) {
    EventsCoreAnalytics::WidgetAction(ev.AnalyticsMeta(), actionType, GetWidgetAdditions(ev, type, position));
}

void RewardsClaim(const IPostcardEventParts& ev, std::optional<std::uint32_t> awardId,
                  std::span<const PostcardEventBalanceReward> rewards,
                  std::optional<std::uint32_t> avatarId) {
    Serialization::Dictionary<std::string, std::uint32_t> items;
    if (awardId) {
        // The value under this key is the award's id, not an amount; the same holds for the avatar
        // below. The += relies on a new key starting from zero.
        items[std::string(EventsCoreAnalytics::RewardAward)] += *awardId;
    }
    for (const PostcardEventBalanceReward& reward : rewards) {
        // Amounts add up by name: two rewards of one type with 50 and 100 give a single entry of
        // 150.
        items[RewardName(reward.RewardType)] += reward.Amount;
    }
    if (avatarId) {
        items[std::string(EventsCoreAnalytics::RewardAvatar)] += *avatarId;
    }
    // The test looks at keys, not values, so a reward with amount 0 is still reported.
    if (items.Empty()) {
        return;
    }
    EventsCoreAnalytics::RewardClaim(ev.AnalyticsMeta(), ev.Segment(),
                                     Analytics::SecondsSince(ev.Meta().StartDate), items);
}

// The enum overloads turn their values into names and pass them to the text overloads, which do
// the sending; a screen outside ScreenType can be reported by calling those directly.
void OnScreenShow(const IPostcardEventParts& ev, ScreenType screen, std::string_view placement) {
    OnScreenShow(ev, Base::NameOf(screen), placement);
}
void OnScreenShow(const IPostcardEventParts& ev, std::string_view screen, std::string_view placement) {
    EventsCoreAnalytics::Screen(ev.AnalyticsMeta(), screen, placement, ev.Segment());
}
void OnScreenAction(const IPostcardEventParts& ev, ScreenType screen, ScreenActionType action) {
    OnScreenAction(ev, Base::NameOf(screen), Base::NameOf(action));
}
void OnScreenAction(const IPostcardEventParts& ev, std::string_view screen, ScreenActionType action) {
    OnScreenAction(ev, screen, Base::NameOf(action));
}
void OnScreenAction(const IPostcardEventParts& ev, std::string_view screen, std::string_view action) {
    EventsCoreAnalytics::ScreenAction(ev.AnalyticsMeta(), screen, action, ev.Segment());
}

void Deeplink(const Analytics::AnalyticsEventMeta* meta, std::string_view url, bool isOpen) {
    Kit.Deeplink(meta, url, isOpen);
}

void ActionSheetDataError(const IPostcardEventParts& ev, std::string_view message) {
    Kit.ActionSheetDataError(ev.EventId(), Analytics::ResourcesPackageIdOf(ev.Meta().PackagesData.get()),
                             message);
}

// Win screen errors go out as action sheet errors, so only the message can tell the two apart in
// the reports.
void WinScreenDataError(const IPostcardEventParts& ev, std::string_view message) {
    ActionSheetDataError(ev, message);
}

void MigrationException(std::string_view subject, std::string_view message, ExceptionReason reason) {
    HandledException("migration", subject, message, reason);
}

void HandleSyncException(std::string_view errorMessage, bool getData, ExceptionReason reason) {
    // The two sources differ in letter case and are sent exactly as written; the subject is left
    // empty.
    HandledException(getData ? "sync.getdata" : "sync.setData", {}, errorMessage, reason);
}

void OnEventMigration(std::uint32_t eventId, PostcardGeneralState state, std::uint32_t levelNum,
                      std::uint32_t stage, std::int32_t segment) {
    Parameters parameters = {
        {"uid", std::uint64_t{eventId}},
        {"lo_type", TypeName},
        {"state", StateName(state)},
        {"module_ver", Version},
    };
    // A finished event has no current level, stage or segment to tell, so these keys are left out
    // and the arguments are ignored.
    if (state != PostcardGeneralState::Finished) {
        parameters.emplace_back("level_num", std::uint64_t{levelNum});
        parameters.emplace_back("stage", std::uint64_t{stage});
        parameters.emplace_back("segment_id", std::int64_t{segment});
    }
    Platform::CorvaneAnalytics::SendEvent("lo_migrated", parameters, "OnEventMigration");
}

void OnFinishedEventMigration(std::uint32_t eventId) {
    OnEventMigration(eventId, PostcardGeneralState::Finished, 0, 0, 0);
}

void OnSyncCurrent(std::uint32_t eventId, PostcardGeneralState state, std::uint32_t levelNumAfterMerge,
                   std::uint32_t stageAfterMerge, std::int32_t segmentAfterMerge,
                   std::uint32_t levelNumBeforeMerge, std::uint32_t stageBeforeMerge,
                   std::int32_t segmentBefore) {
    // The values before the merge travel as text, those after it as keys of their own. Segment 1,
    // stage 2 and level 14 give "segment_id:1, stage:2, level_num:14". The text stays in a local
    // because the list below is given only a view of it.
    const std::string message = Base::Format("segment_id:{0}, stage:{1}, level_num:{2}", segmentBefore,
                                             stageBeforeMerge, levelNumBeforeMerge);
    const Parameters parameters = {
        {"uid", std::uint64_t{eventId}},
        {"lo_type", TypeName},
        {"state", StateName(state)},
        {"module_ver", Version},
        {"level_num", std::uint64_t{levelNumAfterMerge}},
        {"stage", std::uint64_t{stageAfterMerge}},
        {"segment_id", std::int64_t{segmentAfterMerge}},
        {"message", std::string_view(message)},
    };
    Platform::CorvaneAnalytics::SendEvent("lo_synced", parameters, "OnSyncCurrent");
}

// Uses the same event name as OnSyncCurrent but has no "uid": one report covers the whole batch,
// with its ids in the message, as in "7, 9".
void OnSyncFinished(std::span<const std::uint32_t> syncedIds) {
    if (syncedIds.empty()) {
        return;
    }
    std::string message;
    for (std::size_t i = 0; i < syncedIds.size() && i < SyncedIdsListed; ++i) {
        message += (i == 0 ? "" : ", ") + std::to_string(syncedIds[i]);
    }
    const Parameters parameters = {
        {"lo_type", TypeName},
        {"state", StateName(PostcardGeneralState::Finished)},
        {"module_ver", Version},
        {"message", std::string_view(message)},
    };
    Platform::CorvaneAnalytics::SendEvent("lo_synced", parameters, "OnSyncFinished");
}

AnalyticsParameters GetWidgetAdditions(const IPostcardEventParts& ev, WidgetType type,
                                       std::int32_t position) {
    const PostcardProgressFigures progress = ev.Progress();
    AnalyticsParameters additions;
    additions.TryAdd("position", std::to_string(position));
    // A completed event reports its full level count whatever the counter says: with 30 levels it
    // sends 30, while an unfinished one with a counter of 12 sends 12.
    additions.TryAdd("progress",
                     progress.IsComplete ? progress.LevelsTotal : progress.CompletedLevelGlobalCounter);
    additions.TryAdd("segment_id", std::uint32_t{ev.Segment()});
    // Sent as the plain index, unlike EventFinish: index 2 is 2 here and 3 there.
    additions.TryAdd("stage", progress.CurrentStageIndex);
    additions.TryAdd("state", std::string(StateName(ev.GeneralState())));
    additions.TryAdd("type", std::string(Base::NameOf(type)));
    return additions;
}

std::string GetWaitText(const IPostcardEventParts& ev) {
    return Analytics::WaitText(ev.Meta().HasFlag(PostcardEventFlags::ConditionsPassed),
                               ev.Packages().Shared());
}

std::string_view StateName(PostcardGeneralState state) {
    switch (state) {
    case PostcardGeneralState::Idle:
        return "Idle";
    case PostcardGeneralState::Active:
        return "Active";
    case PostcardGeneralState::Finished:
        return "Finished";
    }
    // Reached by a number outside the enum, which is possible because PostcardEvent casts the
    // synced state without checking it.
    return "Idle";
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics
