/*
 * Turns each call about a live event into one named analytics event and hands it straight to
 * CorvaneAnalytics::SendEvent, keeping no state between calls. A function constructs a small
 * builder with an event name, chains parameters in wire order and ends with Send, which merges the
 * caller's additions. Overloads that take enums translate them to text and forward to a text
 * overload, so the parameter list of a report is written in one place. Since the first value of a
 * key wins, fixed parameters must be chained before Send merges the additions.
 */
#include "events/framework/analytics/EventsCoreAnalytics.h"

#include "core/api/CorvaneAnalytics.h"
#include "events/framework/records/DictionaryExt.h"
#include "events/framework/records/StringExt.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Analytics {

namespace {

namespace RecordsExt = Records::DictionaryExt;

// Parameters in the order added; a key added twice keeps its first value.
class Event {
public:
    // Normally lives for one statement: each chained call returns a reference to the same
    // temporary, which is valid until the statement containing Send ends. Use a named object, as
    // GameHandledException does, when a parameter depends on a condition.
    explicit Event(AnalyticsEvent name) : _name(name) {}

    // Copies the key into an owned string. TryAdd leaves a present key alone, which stops an
    // addition from replacing a fixed parameter: after uid 12, adding uid 99 leaves 12.
    Event& Add(std::string_view key, ParamValue value) {
        _params.TryAdd(std::string(key), std::move(value));
        return *this;
    }
    // Builds the std::string itself because ParamValue owns its text; the parameter then no longer
    // depends on the storage behind the view.
    Event& Text(std::string_view key, std::string_view value) { return Add(key, std::string(value)); }
    // Fixes the order id, uid, lo_type. An empty id and a uid of 0 are still sent, so a report
    // without a known event keeps the same set of keys.
    Event& Identity(std::string_view id, std::uint32_t uid, std::string_view type) {
        return Text("id", id).Add("uid", uid).Text("lo_type", type);
    }
    // Takes the identity from the meta. The level reports use the other overload, because their id
    // and uid come from the play request.
    Event& Identity(const AnalyticsEventMeta& meta) {
        return Identity(meta.AnalyticsId, meta.EventId, meta.EventTypeName);
    }

    // Adds module_ver before the merge, so it precedes the additions and an addition of that name
    // is dropped. `caller` names the public function and travels beside the parameters, not among
    // them.
    void Send(std::string_view moduleVersion, const AnalyticsParameters& additions, std::string_view caller) {
        Text("module_ver", moduleVersion);
        Send(additions, caller);
    }
    // Merges the additions, converts the collected parameters to Platform::AnalyticsValue and
    // sends them. Called directly for game_handled_exception, which carries its own version key
    // instead of module_ver.
    void Send(const AnalyticsParameters& additions, std::string_view caller) {
        RecordsExt::AddRange(_params, additions);
        // These values borrow: keys and texts are views into `_params`, which must stay unchanged
        // from here until SendEvent returns. That is why the merge has to come first.
        std::vector<std::pair<std::string_view, Platform::AnalyticsValue>> values;
        values.reserve(_params.Count());
        // Binding by reference matters: a copied pair would end with its iteration and leave the
        // views in `values` dangling.
        for (const auto& [key, value] : _params) {
            values.emplace_back(key, std::visit(
                                         [](const auto& v) -> Platform::AnalyticsValue {
                                             using V = std::decay_t<decltype(v)>;
                                             // Picks the platform type at compile time for each
                                             // ParamValue alternative; the branches that do not
                                             // match are discarded, so a string never meets the
                                             // integer conversions.
                                             if constexpr (std::is_same_v<V, std::string>) {
                                                 // `v` refers to the string stored in `_params`, so
                                                 // the view outlives the lambda.
                                                 return std::string_view(v);
                                             } else if constexpr (std::is_same_v<V, std::int32_t>) {
                                                 // Widens with the sign kept, so -1 stays -1 instead
                                                 // of becoming a huge unsigned number.
                                                 return std::int64_t{v};
                                             } else if constexpr (std::is_same_v<V, float>) {
                                                 return v;
                                             } else {
                                                 // Takes the remaining alternatives, such as the
                                                 // unsigned uid. The braces forbid narrowing, so a
                                                 // signed or floating-point alternative added to
                                                 // ParamValue without its own branch stops the build
                                                 // here.
                                                 return std::uint64_t{v};
                                             }
                                         },
                                         value));
        }
        // The name sent is the text paired with `_name` in the header's EnumNames table. No
        // outcome is returned to the caller.
        Platform::CorvaneAnalytics::SendEvent(Base::NameOf(_name), values, caller);
    }

private:
    AnalyticsEvent _name;
    AnalyticsParameters _params;
};

// Shortens the enum overloads below. The constraint admits only enums that Base::NamedEnum
// accepts; those passed here have an EnumNames overload in the header.
template <Base::NamedEnum E> std::string_view Name(E value) {
    return Base::NameOf(value);
}

// Shared body of ShowBanner and ClickBanner, which differ only in event name and caller text, so
// both reports keep the same parameters in the same order. `state` is sent as given.
void BannerEvent(AnalyticsEvent name, std::string_view state, std::string_view analyticsId,
                 std::uint32_t eventId, std::string_view eventType, std::uint32_t segment,
                 std::string_view bannerType, std::string_view version, const AnalyticsParameters& additions,
                 std::string_view caller) {
    // The banner type gets its default here, once for both reports: "" goes out as standard, while
    // "gold" stays gold.
    Event(name)
        .Identity(analyticsId, eventId, eventType)
        .Add("segment_id", segment)
        .Text("state", state)
        .Text("type", bannerType.empty() ? std::string_view("standard") : bannerType)
        .Send(version, additions, caller);
}

// Shared body of LevelFinish and LevelLose. The id and uid come from the play request, lo_type and
// module_ver from the meta, so both arguments must describe the same event; nothing here compares
// them.
void LevelEvent(AnalyticsEvent name, const LevelPlayInfo& request, const AnalyticsEventMeta& meta,
                std::uint32_t segment, std::uint32_t stage, std::string_view boosters, std::uint32_t timeS,
                const AnalyticsParameters& additions, std::string_view caller) {
    // time_1s directly follows the identity, and boosters sit between level_id and segment_id.
    // LevelStart has neither key and therefore keeps its own chain.
    Event(name)
        .Identity(request.EventAnalyticsId, request.EventId, meta.EventTypeName)
        .Add("time_1s", timeS)
        .Add("level_num", request.LevelNum)
        .Text("level_id", request.LevelId)
        .Text("boosters", boosters)
        .Add("segment_id", segment)
        .Add("stage", stage)
        .Add("difficulty_level", request.Difficulty)
        .Send(meta.ModuleVersion, additions, caller);
}

} // namespace

// Carries module and version in place of an event's identity, since a failure need not belong to
// one event. The other handled-exception functions below end here, so the length limits apply to
// them too.
void EventsCoreAnalytics::GameHandledException(std::string_view moduleName, std::string_view version,
                                               std::string_view source, std::string_view reason,
                                               std::string_view subject, std::string_view message) {
    // A named object, because object and message join only when they have text and a single chain
    // could not skip them.
    Event event(AnalyticsEvent::game_handled_exception);
    // The last argument of Truncate selects the end that survives: true here keeps the tail, false
    // below keeps the start. A source of 130 characters loses its first 2, a message of 130 its
    // last 2.
    event.Text("module", moduleName)
        .Text("version", version)
        .Text("source", Records::StringExt::Truncate(source, 128, true))
        .Text("reason", reason);
    // An empty subject leaves the key out altogether, unlike ValidationError and DownloadError,
    // which send object even when it is empty.
    if (!subject.empty()) {
        event.Text("object", subject);
    }
    if (!message.empty()) {
        event.Text("message", Records::StringExt::Truncate(message, 128, false));
    }
    // Uses the Send without a version, so no module_ver is added; the empty braces stand for no
    // additions.
    event.Send({}, "GameHandledException");
}

// Resolves the reason to its wire text and forwards. The text overload remains the way to send a
// reason outside the enum.
void EventsCoreAnalytics::GameHandledException(std::string_view moduleName, std::string_view version,
                                               std::string_view source, ExceptionReason reason,
                                               std::string_view subject, std::string_view message) {
    GameHandledException(moduleName, version, source, Name(reason), subject, message);
}

// Fills in the framework's own name and version, so a failure inside the framework is not counted
// under an event module.
void EventsCoreAnalytics::GameHandledExceptionInternal(std::string_view source, ExceptionReason reason,
                                                       std::string_view subject, std::string_view message) {
    GameHandledException(ModuleName, ModuleVersion, source, reason, subject, message);
}

// Classifies the damage first, then reports it under the framework's identity through
// GameHandledExceptionInternal.
void EventsCoreAnalytics::DamagedCachedFile(std::string_view source, std::string_view subject,
                                            DataManagement::CheckedSaveFile::Damage damage,
                                            std::string_view message, bool fromGoodCopy) {
    using Damage = DataManagement::CheckedSaveFile::Damage;
    // Three kinds share read_exception and Empty gives no_data. The last branch takes the other
    // kinds, so one added to Damage later is reported as parse_error until it gets its own case.
    const ExceptionReason reason =
        damage == Damage::Unreadable || damage == Damage::NotRegularFile || damage == Damage::NotPermitted
            ? ExceptionReason::read_exception
        : damage == Damage::Empty ? ExceptionReason::no_data
                                  : ExceptionReason::parse_error;
    // The 25-character suffix counts toward the 128 characters kept of a message, so it arrives
    // whole after a message of up to 103 characters. Without a good copy the message passes on
    // unchanged.
    GameHandledExceptionInternal(source, reason, subject,
                                 fromGoodCopy ? std::string(message) + "; read from the good copy"
                                              : std::string(message));
}

// Both enum overloads end here. The screen goes out under type, which is separate from lo_type,
// the event's own type in the identity.
void EventsCoreAnalytics::Screen(const AnalyticsEventMeta& meta, std::string_view screen,
                                 std::string_view placement, std::uint32_t segment,
                                 const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_screen)
        .Identity(meta)
        .Text("type", screen)
        .Text("placement", placement)
        .Add("segment_id", segment)
        .Send(meta.ModuleVersion, additions, "Screen");
}

// Resolves both names, then forwards: g_event_win opened from g_startscreen sends those two texts
// as type and placement.
void EventsCoreAnalytics::Screen(const AnalyticsEventMeta& meta, EventScreenType screen,
                                 OpenPlacement placement, std::uint32_t segment,
                                 const AnalyticsParameters& additions) {
    Screen(meta, Name(screen), Name(placement), segment, additions);
}

EventScreenType EventsCoreAnalytics::ScreenOf(EventsAlertPopupType alert) {
    switch (alert) {
    case EventsAlertPopupType::NoInternet:
        return EventScreenType::g_event_no_connection;
    case EventsAlertPopupType::NoDiskSpace:
        return EventScreenType::g_event_full_storage;
    // SomethingWrong lands here together with values not listed above, so an alert added later is
    // reported as g_event_smth_wrong until it has its own case.
    default:
        return EventScreenType::g_event_smth_wrong;
    }
}

// Takes two steps to the text form: NoDiskSpace becomes EventScreenType::g_event_full_storage, and
// the enum overload turns that into text.
void EventsCoreAnalytics::Screen(const AnalyticsEventMeta& meta, EventsAlertPopupType alert,
                                 OpenPlacement placement, std::uint32_t segment,
                                 const AnalyticsParameters& additions) {
    Screen(meta, ScreenOf(alert), placement, segment, additions);
}

// Uses the same type key as Screen, so an action can be matched with the screen report of the same
// identity and type.
void EventsCoreAnalytics::ScreenAction(const AnalyticsEventMeta& meta, std::string_view screen,
                                       std::string_view action, std::uint32_t segment,
                                       const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_screen_action)
        .Identity(meta)
        .Text("type", screen)
        .Text("action", action)
        .Add("segment_id", segment)
        .Send(meta.ModuleVersion, additions, "ScreenAction");
}

// The action's text comes from its table, so continue_ is sent as continue, without the
// underscore.
void EventsCoreAnalytics::ScreenAction(const AnalyticsEventMeta& meta, EventScreenType screen,
                                       ScreenActionType action, std::uint32_t segment,
                                       const AnalyticsParameters& additions) {
    ScreenAction(meta, Name(screen), Name(action), segment, additions);
}

// The full form, to which the other two overloads forward. Object, reason, message and url are
// sent even when empty.
void EventsCoreAnalytics::DownloadError(std::string_view analyticsId, std::uint32_t eventId,
                                        std::string_view eventType, std::string_view subject,
                                        std::string_view reason, std::string_view message,
                                        std::string_view url, std::string_view version,
                                        const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_download_error)
        .Identity(analyticsId, eventId, eventType)
        .Text("object", subject)
        .Text("reason", reason)
        .Text("message", message)
        .Text("url", url)
        .Send(version, additions, "DownloadError");
}

// value_or replaces only an absent url: nullopt sends the meta's Url, while a present but empty
// view is sent as empty text.
void EventsCoreAnalytics::DownloadError(const AnalyticsEventMeta& meta, std::string_view subject,
                                        std::string_view reason, std::string_view message,
                                        std::optional<std::string_view> url,
                                        const AnalyticsParameters& additions) {
    DownloadError(meta.AnalyticsId, meta.EventId, meta.EventTypeName, subject, reason, message,
                  url.value_or(meta.Url), meta.ModuleVersion, additions);
}

// ModuleName fills lo_type because no event type is involved, which keeps the framework's requests
// apart from those of event modules.
void EventsCoreAnalytics::DownloadError(std::string_view subject, std::string_view reason,
                                        std::string_view message, std::string_view url) {
    DownloadError({}, 0, ModuleName, subject, reason, message, url, ModuleVersion);
}

// Passes the message on at full length, without the 128-character cut that handled exceptions get.
void EventsCoreAnalytics::ValidationError(const AnalyticsEventMeta& meta, std::string_view subject,
                                          std::string_view message, const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_validation_error)
        .Identity(meta)
        .Text("object", subject)
        .Text("message", message)
        .Send(meta.ModuleVersion, additions, "ValidationError");
}

// The url and time_1s come from the meta, so the caller supplies both through it. There is no
// parameter for additions.
void EventsCoreAnalytics::DownloadSuccess(const AnalyticsEventMeta& meta, float spaceMb,
                                          Records::EventPackageType category, bool isUpdate) {
    const auto categoryName = [category]() -> std::string_view {
        // Without a default case, a compiler that warns about unhandled enumerators can point out
        // a new package type here.
        switch (category) {
        case Records::EventPackageType::Banner:
            return "banner";
        case Records::EventPackageType::Resources:
            return "resources";
        case Records::EventPackageType::Localization:
            return "localization";
        case Records::EventPackageType::Levels:
            return "levels";
        }
        // Reached only by a value outside the four cases; the category is then sent as empty text.
        return {};
    };
    // update goes out as the text true or false, whereas the result of Deeplink is the number 1 or
    // 0.
    Event(AnalyticsEvent::lo_package_download_success)
        .Identity(meta)
        .Add("time_1s", meta.Time)
        .Add("disk_space", spaceMb)
        .Text("url", meta.Url)
        .Text("category", categoryName())
        .Text("update", isUpdate ? "true" : "false")
        .Send(meta.ModuleVersion, {}, "DownloadSuccess");
}

// Sends the identity and module_ver alone; the report has no segment and accepts no additions.
void EventsCoreAnalytics::ShowLoading(const AnalyticsEventMeta& meta) {
    Event(AnalyticsEvent::lo_show_loading).Identity(meta).Send(meta.ModuleVersion, {}, "ShowLoading");
}

// Describes an event type rather than one event, so lo_type is sent without id and uid.
void EventsCoreAnalytics::AvailabilityChanged(std::string_view typeName, std::string_view version,
                                              bool typeEnabled, bool isEnabled, bool tempDisabled) {
    // The type's own switch is tested first: a type that is off and also temporarily disabled
    // reports off, not off_temp. result depends on `isEnabled` alone, so an enabled type that is
    // temporarily disabled, with new events not allowed, sends state off_temp and result off.
    Event(AnalyticsEvent::lo_availability)
        .Text("lo_type", typeName)
        .Text("state", !typeEnabled   ? "off"
                       : tempDisabled ? "off_temp"
                                      : "on")
        .Text("result", isEnabled ? "on" : "off")
        .Send(version, {}, "AvailabilityChanged");
}

// state goes ahead of the identity here, unlike in the other reports that carry one. An empty
// message is still sent.
void EventsCoreAnalytics::EventStateChanged(std::string_view state, const AnalyticsEventMeta& meta,
                                            std::uint32_t segment, std::string_view message,
                                            const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_state)
        .Text("state", state)
        .Identity(meta)
        .Add("segment_id", segment)
        .Text("message", message)
        .Send(meta.ModuleVersion, additions, "EventStateChanged");
}

// Forwards the table's text, so new_ is sent as new. States outside the enum go through the text
// overload.
void EventsCoreAnalytics::EventStateChanged(EventState state, const AnalyticsEventMeta& meta,
                                            std::uint32_t segment, std::string_view message,
                                            const AnalyticsParameters& additions) {
    EventStateChanged(Name(state), meta, segment, message, additions);
}

// Takes loose values instead of a meta, so a banner can be reported when only the event's id, type
// and version are at hand.
void EventsCoreAnalytics::ShowBanner(std::string_view state, std::string_view analyticsId,
                                     std::uint32_t eventId, std::string_view eventType, std::uint32_t segment,
                                     std::string_view bannerType, std::string_view version,
                                     const AnalyticsParameters& additions) {
    BannerEvent(AnalyticsEvent::lo_show_banner, state, analyticsId, eventId, eventType, segment, bannerType,
                version, additions, "ShowBanner");
}

// Several neighbouring arguments are string views, so swapped ones still compile; check at the
// call that `state` comes before the id and `version` after the banner type.
void EventsCoreAnalytics::ClickBanner(std::string_view state, std::string_view analyticsId,
                                      std::uint32_t eventId, std::string_view eventType,
                                      std::uint32_t segment, std::string_view bannerType,
                                      std::string_view version, const AnalyticsParameters& additions) {
    BannerEvent(AnalyticsEvent::lo_banner_click, state, analyticsId, eventId, eventType, segment, bannerType,
                version, additions, "ClickBanner");
}

void EventsCoreAnalytics::Deeplink(std::string_view analyticsId, std::uint32_t eventId,
                                   std::string_view eventType, std::string_view url, bool isAccepted,
                                   std::string_view version, const AnalyticsParameters& additions) {
    // The explicit std::int32_t decides which ParamValue alternative holds the result; Send then
    // widens it to 64 bits.
    Event(AnalyticsEvent::lo_deeplink)
        .Identity(analyticsId, eventId, eventType)
        .Text("url", url)
        .Add("result", std::int32_t{isAccepted ? 1 : 0})
        .Send(version, additions, "Deeplink");
}

// step is text and total_steps a number, so a caller that counts its steps has to format the
// current one itself.
void EventsCoreAnalytics::Onboarding(std::string_view analyticsId, std::uint32_t eventId,
                                     std::string_view eventType, std::string_view step,
                                     std::uint16_t totalSteps, std::string_view version,
                                     const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_onboarding)
        .Identity(analyticsId, eventId, eventType)
        .Text("step", step)
        .Add("total_steps", totalSteps)
        .Send(version, additions, "Onboarding");
}

void EventsCoreAnalytics::EventStart(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                     const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_start)
        .Identity(meta)
        .Add("segment_id", segment)
        .Send(meta.ModuleVersion, additions, "EventStart");
}

// The attempt is sent as given; keeping the count, and deciding where it starts, is up to the
// caller.
void EventsCoreAnalytics::EventRestart(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                       std::uint32_t attempt, const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_restart)
        .Identity(meta)
        .Add("segment_id", segment)
        .Add("attempt_num", attempt)
        .Send(meta.ModuleVersion, additions, "EventRestart");
}

// stage is sent before segment_id here, the reverse of StageFinish and the level reports.
void EventsCoreAnalytics::EventFinish(const AnalyticsEventMeta& meta, std::string_view reason,
                                      std::uint32_t segment, std::uint32_t stage,
                                      const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_finish)
        .Identity(meta)
        .Text("reason", reason)
        .Add("stage", stage)
        .Add("segment_id", segment)
        .Send(meta.ModuleVersion, additions, "EventFinish");
}

// Covers win and time; any other reason goes through the text overload.
void EventsCoreAnalytics::EventFinish(const AnalyticsEventMeta& meta, EventFinishReason reason,
                                      std::uint32_t segment, std::uint32_t stage,
                                      const AnalyticsParameters& additions) {
    EventFinish(meta, Name(reason), segment, stage, additions);
}

// Takes id and uid from the request, as the finish and lose reports do, so passing the same
// request ties the start and the end of one play together.
void EventsCoreAnalytics::LevelStart(const LevelPlayInfo& request, const AnalyticsEventMeta& meta,
                                     std::uint32_t segment, std::uint32_t stage,
                                     const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_level_start)
        .Identity(request.EventAnalyticsId, request.EventId, meta.EventTypeName)
        .Add("level_num", request.LevelNum)
        .Text("level_id", request.LevelId)
        .Add("segment_id", segment)
        .Add("stage", stage)
        .Add("difficulty_level", request.Difficulty)
        .Send(meta.ModuleVersion, additions, "LevelStart");
}

void EventsCoreAnalytics::LevelFinish(const LevelPlayInfo& request, const AnalyticsEventMeta& meta,
                                      std::uint32_t segment, std::uint32_t stage, std::string_view boosters,
                                      std::uint32_t timeS, const AnalyticsParameters& additions) {
    LevelEvent(AnalyticsEvent::lo_level_finish, request, meta, segment, stage, boosters, timeS, additions,
               "LevelFinish");
}

// Boosters hammer with 2 and bomb with 1 go out as hammer:2,bomb:1. The formatted text is a
// temporary that lives until the forwarded call returns, long enough for the view made of it.
void EventsCoreAnalytics::LevelFinish(const LevelPlayInfo& request, const AnalyticsEventMeta& meta,
                                      std::uint32_t segment, std::uint32_t stage,
                                      const Serialization::Dictionary<std::string, std::string>& boosters,
                                      std::uint32_t timeS, const AnalyticsParameters& additions) {
    LevelFinish(request, meta, segment, stage, RecordsExt::FormatToString(boosters), timeS, additions);
}

// Calls the shared body directly so that the caller text reads LevelLose. There is no overload for
// ready-made booster text, unlike for LevelFinish.
void EventsCoreAnalytics::LevelLose(const LevelPlayInfo& request, const AnalyticsEventMeta& meta,
                                    std::uint32_t segment, std::uint32_t stage,
                                    const Serialization::Dictionary<std::string, std::string>& boosters,
                                    std::uint32_t timeS, const AnalyticsParameters& additions) {
    LevelEvent(AnalyticsEvent::lo_level_lose, request, meta, segment, stage,
               RecordsExt::FormatToString(boosters), timeS, additions, "LevelLose");
}

// The caller measures the time; it is only passed on here, under time_1s.
void EventsCoreAnalytics::StageFinish(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                      std::uint32_t stage, std::uint32_t timeS,
                                      const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_stage_finish)
        .Identity(meta)
        .Add("time_1s", timeS)
        .Add("segment_id", segment)
        .Add("stage", stage)
        .Send(meta.ModuleVersion, additions, "StageFinish");
}

// The rewards travel as one text under message rather than one parameter each, so a reward's name
// cannot collide with a fixed key or an addition.
void EventsCoreAnalytics::RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                      std::uint32_t timeS,
                                      const Serialization::Dictionary<std::string, std::uint32_t>& rewards,
                                      const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_reward_claim)
        .Identity(meta)
        .Add("time_1s", timeS)
        .Add("segment_id", segment)
        .Text("message", RecordsExt::FormatToString(rewards))
        .Send(meta.ModuleVersion, additions, "RewardClaim");
}

void EventsCoreAnalytics::RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                      std::uint32_t timeS, std::optional<std::uint32_t> awardId,
                                      std::span<const EventReward> rewards,
                                      const AnalyticsParameters& additions) {
    Serialization::Dictionary<std::string, std::uint32_t> named;
    // Award id 7 with Coins 50 gives award:7,Coins:50. Without an id the entry is missing
    // altogether, which differs from an id of 0, sent as award:0.
    if (awardId) {
        named.TryAdd(std::string(RewardAward), *awardId);
    }
    // Makes one entry per type name: for Coins 50 followed by Coins 20, TryAdd keeps Coins:50.
    for (const EventReward& reward : rewards) {
        named.TryAdd(std::string(Name(reward.Type)), reward.Amount);
    }
    RewardClaim(meta, segment, timeS, named, additions);
}

// Has no segment parameter; a caller that needs one puts it into the additions.
void EventsCoreAnalytics::WidgetShow(const AnalyticsEventMeta& meta, const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_widget).Identity(meta).Send(meta.ModuleVersion, additions, "WidgetShow");
}

void EventsCoreAnalytics::WidgetAction(const AnalyticsEventMeta& meta, std::string_view action,
                                       const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_widget_action)
        .Identity(meta)
        .Text("action", action)
        .Send(meta.ModuleVersion, additions, "WidgetAction");
}

// The enum holds just open; other actions use the text overload.
void EventsCoreAnalytics::WidgetAction(const AnalyticsEventMeta& meta, WidgetActionType action,
                                       const AnalyticsParameters& additions) {
    WidgetAction(meta, Name(action), additions);
}

// Reports that progress changed without a parameter for how far; such values have to come in
// through the additions.
void EventsCoreAnalytics::ProgressChanged(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                          const AnalyticsParameters& additions) {
    Event(AnalyticsEvent::lo_progress)
        .Identity(meta)
        .Add("segment_id", segment)
        .Send(meta.ModuleVersion, additions, "ProgressChanged");
}

} // namespace Corvane::Tallyrun::Events::Core::Analytics
