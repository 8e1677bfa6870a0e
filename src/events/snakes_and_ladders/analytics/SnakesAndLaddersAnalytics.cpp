/*
 * Reports what happens in a snakes and ladders event: state changes, start and finish, throws,
 * screens, widgets, rewards and dice gained. Each report reads the event through its source, or
 * through its metadata alone, gathers extra parameters with the helpers below and passes them on.
 * Most go to the shared event analytics, some to Kit, and the dice report straight to the
 * platform. Nothing is kept between calls, so a report describes the event as it stands at that
 * moment, and callers must report after the event has been updated.
 */
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"

#include "base/Format.h"
#include "core/api/CorvaneAnalytics.h"
#include "core/runtime/CTime.h"
#include "events/framework/analytics/EventKitAnalytics.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersAnalytics {

namespace {

namespace Analytics = Core::Analytics;
namespace EventsCoreAnalytics = Core::Analytics::EventsCoreAnalytics;
using Core::Analytics::EventState;

// An event without restart data reports 0.
std::uint32_t ReplayNumber(const SnakesAndLaddersEventMetaData& meta) {
    return meta.RestartsData ? meta.RestartsData->RestartNumber : 0;
}

std::uint32_t Segment(const SnakesAndLaddersAnalyticsSource& ev) {
    return ev.MetaData().Segment;
}

// Unix time, so that it can be set against the event's start date.
std::uint32_t Now() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

// A key already present keeps its first value.
void Add(AnalyticsParameters& parameters, std::string key, Analytics::ParamValue value) {
    parameters.TryAdd(std::move(key), std::move(value));
}

void AddReplay(AnalyticsParameters& parameters, const SnakesAndLaddersAnalyticsSource& ev) {
    Add(parameters, "lo_replay_num", ReplayNumber(ev.MetaData()));
}

void AddPattern(AnalyticsParameters& parameters, const SnakesAndLaddersAnalyticsSource& ev) {
    const SnakesAndLaddersEventData* data = ev.EventData();
    // Pattern id 0 counts as no pattern, and then the key is left out altogether. The id itself is
    // not sent: group 3 with game index 7 gives "3_7".
    if (data != nullptr && data->RollsPattern && data->RollsPattern->PatternId != 0) {
        Add(parameters, "pattern_id",
            Base::Format("{0}_{1}", data->RollsPattern->Group, data->RollsPattern->GameIndex));
    }
}

// The pair of additions that the finish and reward reports share.
AnalyticsParameters ReplayAndPattern(const SnakesAndLaddersAnalyticsSource& ev) {
    AnalyticsParameters parameters;
    AddReplay(parameters, ev);
    AddPattern(parameters, ev);
    return parameters;
}

// For states reported while the event's source is at hand; StateChanged does the same from
// metadata alone. Neither adds the pattern.
void State(EventState state, const SnakesAndLaddersAnalyticsSource& ev, std::string_view message = {}) {
    AnalyticsParameters additions;
    AddReplay(additions, ev);
    EventsCoreAnalytics::EventStateChanged(state, ev.AnalyticsMeta(), Segment(ev), message, additions);
}

// The part common to the user's and the enemies' throws. `object` tells whose throw it is, and
// `throwsAvailable` goes out as "count".
AnalyticsParameters ProgressAdditions(const SnakesAndLaddersAnalyticsSource& ev, std::string object,
                                      std::uint32_t throwDate, std::uint32_t diceValue,
                                      std::uint32_t throwsAvailable, std::uint32_t cellFrom,
                                      std::uint32_t cellFinal) {
    const SnakesAndLaddersEventData* data = ev.EventData();
    // Without event data or a board the size is 0, so GetRollType then judges by the cells alone,
    // save for a move to cell 0.
    const std::uint32_t boardSize = data != nullptr && data->Board ? data->Board->BoardSize : 0;
    AnalyticsParameters additions;
    Add(additions, "object", std::move(object));
    // Time from the event's start to the throw, so a throw must not be dated before the start:
    // start 1000 and throw 1060 give 60.
    Add(additions, "time1s", throwDate - ev.StartDate());
    Add(additions, "count", throwsAvailable);
    Add(additions, "dice", diceValue);
    Add(additions, "type", std::string(Base::NameOf(GetRollType(cellFrom, diceValue, cellFinal, boardSize))));
    Add(additions, "from", cellFrom);
    Add(additions, "to", cellFinal);
    // The state at the time of the report, not at `throwDate`; the two can differ for an enemy's
    // throw.
    Add(additions, "state", std::string(Base::NameOf(GetState(ev))));
    AddReplay(additions, ev);
    AddPattern(additions, ev);
    return additions;
}

} // namespace

std::string_view PackageTypeName(std::uint32_t packageType) {
    using Core::Records::EventPackageType;
    // Any number may come in, and one that matches no case falls through to the empty text. With
    // no default, a compiler that checks enum switches can point out a type added later.
    switch (static_cast<EventPackageType>(packageType)) {
    case EventPackageType::Banner:
        return "Banner";
    case EventPackageType::Resources:
        return "Resources";
    case EventPackageType::Localization:
        return "Localization";
    case EventPackageType::Levels:
        return "Levels";
    }
    return {};
}

void ActionSheetError(const SnakesAndLaddersAnalyticsSource& ev, std::string_view message) {
    Kit.ActionSheetDataError(ev.MetaData().EventId,
                             Analytics::ResourcesPackageIdOf(ev.MetaData().PackagesData.get()), message);
}

// Needs no event object: the analytics meta is built from the metadata's two ids, so an event that
// is already gone can still be reported.
void StateChanged(EventState state, const SnakesAndLaddersEventMetaData& metaData, std::string_view message) {
    AnalyticsParameters additions;
    Add(additions, "lo_replay_num", ReplayNumber(metaData));
    EventsCoreAnalytics::EventStateChanged(state, Kit.MetaOf(metaData.AnalyticsId, metaData.EventId),
                                           metaData.Segment, message, additions);
}

void StateNew(const SnakesAndLaddersAnalyticsSource& ev) {
    State(EventState::new_, ev);
}
void StateWait(const SnakesAndLaddersAnalyticsSource& ev) {
    // Of the State calls taking a source, the one that sends a message: what the event is waiting
    // for.
    State(EventState::wait, ev, GetWaitText(ev));
}
void StateActive(const SnakesAndLaddersAnalyticsSource& ev) {
    State(EventState::active, ev);
}
void StateCompleted(const SnakesAndLaddersAnalyticsSource& ev) {
    State(EventState::completed, ev);
}
void StateTimeout(const SnakesAndLaddersAnalyticsSource& ev) {
    State(EventState::time_out, ev);
}
// Takes metadata instead of a source, hence the way through StateChanged.
void StateRemoved(const SnakesAndLaddersEventMetaData& metaData) {
    StateChanged(EventState::disappeared, metaData, {});
}
void StateTerminated(const SnakesAndLaddersAnalyticsSource& ev) {
    State(EventState::terminated, ev);
}

// Sends the whole line-up of enemies as "progress", where the screen and widget reports put the
// user's cell under that key.
void EventStart(const SnakesAndLaddersAnalyticsSource& ev) {
    AnalyticsParameters additions;
    Add(additions, "progress", CreateEnemiesInfo(ev));
    AddReplay(additions, ev);
    Add(additions, "balance", ev.BalanceDays());
    AddPattern(additions, ev);
    EventsCoreAnalytics::EventStart(ev.AnalyticsMeta(), Segment(ev), additions);
}

// Three outcomes: not complete is a finish by time, complete on a place with an award is a win,
// and complete on a place whose award id is 0 is plain completion. The place is read at the time
// of the call, so it must be settled before this is reported.
void EventFinish(const SnakesAndLaddersAnalyticsSource& ev, bool isComplete) {
    const AnalyticsParameters additions = ReplayAndPattern(ev);
    if (!isComplete) {
        EventsCoreAnalytics::EventFinish(ev.AnalyticsMeta(), Analytics::EventFinishReason::time, Segment(ev),
                                         0, additions);
    } else if (ev.AwardIdForPlace(ev.LeaderboardPosition()) != 0) {
        EventsCoreAnalytics::EventFinish(ev.AnalyticsMeta(), Analytics::EventFinishReason::win, Segment(ev),
                                         0, additions);
    } else {
        EventsCoreAnalytics::EventFinish(ev.AnalyticsMeta(), Constants::Analytics::Completed, Segment(ev), 0,
                                         additions);
    }
}

// The user's throw is dated now, so report it as it happens; an enemy's throw carries the date
// passed in.
void OnProgressChangedUser(const SnakesAndLaddersAnalyticsSource& ev, std::uint32_t diceValue,
                           std::uint32_t throwsAvailable, std::uint32_t cellFrom, std::uint32_t cellFinal) {
    AnalyticsParameters additions =
        ProgressAdditions(ev, "user", Now(), diceValue, throwsAvailable, cellFrom, cellFinal);
    // Added for the user alone; enemy reports have no place.
    Add(additions, "place", ev.LeaderboardPosition());
    EventsCoreAnalytics::ProgressChanged(ev.AnalyticsMeta(), Segment(ev), additions);
}

void OnProgressChangedEnemy(const SnakesAndLaddersAnalyticsSource& ev, std::uint32_t enemyId,
                            std::uint32_t throwDate, std::uint32_t diceValue, std::uint32_t throwsAvailable,
                            std::uint32_t cellFrom, std::uint32_t cellFinal) {
    // Enemy 2 is reported as "enemy2", next to "user" for the player.
    const AnalyticsParameters additions = ProgressAdditions(ev, Base::Format("enemy{0}", enemyId), throwDate,
                                                            diceValue, throwsAvailable, cellFrom, cellFinal);
    EventsCoreAnalytics::ProgressChanged(ev.AnalyticsMeta(), Segment(ev), additions);
}

void Deeplink(const SnakesAndLaddersAnalyticsSource* ev, std::string_view url, bool isOpen) {
    // A link may arrive with no event to go with it; it is still reported, without meta or
    // additions.
    if (ev == nullptr) {
        Kit.Deeplink(nullptr, url, isOpen);
        return;
    }
    Kit.Deeplink(&ev->AnalyticsMeta(), url, isOpen, GetBannerAdditions(*ev));
}

void OnBannerClick(const SnakesAndLaddersAnalyticsSource& ev, std::string_view bannerType) {
    Kit.ClickBanner(ev.AnalyticsMeta(), Segment(ev), bannerType, GetBannerAdditions(ev));
}

void OnScreenShow(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen, std::string_view placement) {
    EventsCoreAnalytics::Screen(ev.AnalyticsMeta(), Base::NameOf(screen), placement, Segment(ev),
                                GetStandardAdditions(ev));
}

void OnScreenAction(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen, std::string_view action) {
    EventsCoreAnalytics::ScreenAction(ev.AnalyticsMeta(), Base::NameOf(screen), action, Segment(ev),
                                      GetStandardAdditions(ev));
}

// This overload and the next take the module's own actions and the shared ones; both end in the
// text overload, so the parameters are built in one place.
void OnScreenAction(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen, ScreenActionType action) {
    OnScreenAction(ev, screen, Base::NameOf(action));
}

void OnScreenAction(const SnakesAndLaddersAnalyticsSource& ev, ScreenType screen,
                    Analytics::ScreenActionType action) {
    OnScreenAction(ev, screen, Base::NameOf(action));
}

// A negative `value` and unset `boosters` mean there is none to report; see GetWidgetAdditions.
void WidgetShow(const SnakesAndLaddersAnalyticsSource& ev, WidgetType type, std::uint32_t position,
                std::int32_t value, std::optional<std::string_view> boosters) {
    EventsCoreAnalytics::WidgetShow(ev.AnalyticsMeta(),
                                    GetWidgetAdditions(ev, type, position, value, boosters));
}

void WidgetAction(const SnakesAndLaddersAnalyticsSource& ev, WidgetType type, WidgetActionType action,
                  std::uint32_t position, std::int32_t value, std::optional<std::string_view> boosters) {
    EventsCoreAnalytics::WidgetAction(ev.AnalyticsMeta(), Base::NameOf(action),
                                      GetWidgetAdditions(ev, type, position, value, boosters));
}

void RewardsClaim(const SnakesAndLaddersAnalyticsSource& ev,
                  const Serialization::Dictionary<std::string, std::uint32_t>& rewards) {
    // The time is counted from the event's start to the claim, as "time1s" is for a throw.
    EventsCoreAnalytics::RewardClaim(ev.AnalyticsMeta(), Segment(ev), Now() - ev.StartDate(), rewards,
                                     ReplayAndPattern(ev));
}

// Passes the ids one by one with this module's type name, step count and version; the replay
// number is the one addition.
void Onboarding(const SnakesAndLaddersAnalyticsSource& ev, std::string_view step) {
    AnalyticsParameters additions;
    AddReplay(additions, ev);
    EventsCoreAnalytics::Onboarding(
        ev.AnalyticsMeta().AnalyticsId, ev.AnalyticsMeta().EventId, Constants::Common::EventTypeName, step,
        Constants::Analytics::Onboarding::TotalSteps, Constants::Common::Version, additions);
}

// Goes to the platform directly, so the ids, type, version and replay number that identify the
// event are listed here by hand. With `isReward` set, the given `source` is ignored in favour of
// the fixed reward source. `count` is sent beside "dice", which is the event's own count at the
// time of the call.
void OnDiceAccepted(const SnakesAndLaddersAnalyticsSource& ev, bool isReward, std::string_view source,
                    std::uint32_t count, std::optional<std::string_view> boosters) {
    using Platform::AnalyticsValue;
    const Analytics::AnalyticsEventMeta& meta = ev.AnalyticsMeta();
    // The braces around the integers allow only widening conversions, so a source changed to a
    // signed type would no longer be well-formed here. An empty type name in the meta falls back
    // to the module's constant.
    std::vector<std::pair<std::string_view, AnalyticsValue>> parameters = {
        {"id", std::string_view(meta.AnalyticsId)},
        {"uid", std::uint64_t{meta.EventId}},
        {"lo_type", meta.EventTypeName.empty() ? Constants::Common::EventTypeName
                                               : std::string_view(meta.EventTypeName)},
        {"progress", std::uint64_t{ev.CellPosition()}},
        {"place", std::uint64_t{ev.LeaderboardPosition()}},
        {"dice", std::uint64_t{ev.Dices()}},
        {"source", isReward ? RewardSource : source},
        {"count", std::uint64_t{count}},
        {"module_ver", Constants::Common::Version},
        {"lo_replay_num", std::uint64_t{ReplayNumber(ev.MetaData())}},
    };
    // Unset leaves the key out, while an empty text is still sent.
    if (boosters) {
        parameters.emplace_back("boosters", *boosters);
    }
    Platform::CorvaneAnalytics::SendEvent("lo_get_dice", parameters, "OnDiceAccepted");
}

// Shared by banner clicks and deep links, so a key added here shows up in both.
AnalyticsParameters GetBannerAdditions(const SnakesAndLaddersAnalyticsSource& ev) {
    AnalyticsParameters additions;
    AddReplay(additions, ev);
    return additions;
}

// The additions of screen reports: where the user stands, the dice in hand and the event's state.
AnalyticsParameters GetStandardAdditions(const SnakesAndLaddersAnalyticsSource& ev) {
    AnalyticsParameters additions;
    Add(additions, "progress", ev.CellPosition());
    Add(additions, "place", ev.LeaderboardPosition());
    Add(additions, "dice", ev.Dices());
    Add(additions, "state", std::string(Base::NameOf(GetState(ev))));
    AddReplay(additions, ev);
    return additions;
}

AnalyticsParameters GetWidgetAdditions(const SnakesAndLaddersAnalyticsSource& ev, WidgetType type,
                                       std::uint32_t position, std::int32_t value,
                                       std::optional<std::string_view> boosters) {
    AnalyticsParameters additions;
    Add(additions, "type", std::string(Base::NameOf(type)));
    // Sent as text, unlike the place and progress below.
    Add(additions, "position", std::to_string(position));
    Add(additions, "state", std::string(Base::NameOf(GetState(ev))));
    Add(additions, "place", ev.LeaderboardPosition());
    Add(additions, "progress", ev.CellPosition());
    // The widget calls take no segment argument as the screen calls do, so it travels among the
    // additions.
    Add(additions, "segment_id", Segment(ev));
    AddReplay(additions, ev);
    // Zero is a real value and is sent; -1, for example, leaves the key out.
    if (value >= 0) {
        Add(additions, "value", value);
    }
    if (boosters) {
        Add(additions, "boosters", std::string(*boosters));
    }
    // Other widget types leave the dice out.
    if (type == WidgetType::currency) {
        Add(additions, "dice", ev.Dices());
    }
    return additions;
}

// The order of the tests matters. While the event is not finished, what counts is whether awards
// can still be won. Once it is finished, a timeout comes before any look at awards, so a timed-out
// event on an award place is still finish_timeout.
StateType GetState(const SnakesAndLaddersAnalyticsSource& ev) {
    const SnakesAndLaddersEventMetaData& meta = ev.MetaData();
    if (meta.GeneralState != SnakesAndLaddersGeneralState::Finished) {
        return ev.CanWinAwards() ? StateType::active : StateType::active_no_win;
    }
    if (meta.FinishReason == SnakesAndLaddersFinishReason::Timeout) {
        return StateType::finish_timeout;
    }
    // Goes by the finish position kept in the metadata, where EventFinish asks for the current
    // leaderboard place. Award id 0 means the place has none.
    return ev.AwardIdForPlace(meta.FinishPosition) != 0 ? StateType::finish_win : StateType::finish_complete;
}

// One entry per enemy, joined by semicolons, such as
// "id:1,dif:2,thr:3,ses:4,total:25;id:2,dif:1,thr:3,ses:4,total:30".
std::string CreateEnemiesInfo(const SnakesAndLaddersAnalyticsSource& ev) {
    const SnakesAndLaddersEventData* data = ev.EventData();
    // Besides giving the report a readable value, this ensures that at least one entry is written
    // before the last character is removed below.
    if (data == nullptr || data->Enemies.empty()) {
        return "zero-enemies";
    }
    std::string text;
    for (const SnakesAndLaddersEventEnemyData& enemy : data->Enemies) {
        text += Base::Format("id:{0},dif:{1},thr:{2},ses:{3},total:{4};", enemy.EnemyId, enemy.DifficultyId,
                             enemy.ThrowPatternId, enemy.SessionPatternId, enemy.TotalThrows);
    }
    // Drops the last entry's semicolon.
    text.pop_back();
    return text;
}

// Compares the cell the dice alone would reach with the cell actually reached. From 10 with a 4
// that is 14: ending on 14 is standard, on 30 a ladder, on 6 a snake.
RollType GetRollType(std::uint32_t from, std::uint32_t dice, std::uint32_t to, std::uint32_t boardSize) {
    // The last cell comes first because a throw may overshoot it: from 98 with a 5 on a board of
    // 100, the sum 103 is above 100 and would read as a snake. A ladder ending on the last cell is
    // therefore standard too.
    if (to == boardSize || from + dice == to) {
        return RollType::standard;
    }
    return from + dice < to ? RollType::ladder : RollType::snake;
}

std::string GetWaitText(const SnakesAndLaddersAnalyticsSource& ev) {
    // Tests the one flag bit and ignores the others; the text then depends on this and on the
    // state of the event's packages.
    const bool conditionsPassed =
        (ev.MetaData().Flags & static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::ConditionsPassed)) != 0;
    return Analytics::WaitText(conditionsPassed, ev.Packages());
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersAnalytics
