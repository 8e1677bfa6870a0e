/*
 * Turns what happens in a race event into analytics calls: its states, start and finish, level
 * results, claims, screens, widgets, links and handled errors. The functions keep nothing between
 * calls and read the event as it stands at that moment, so the caller must report after the
 * event's data has changed, and once per occurrence. Shared helpers hold the common parts: State
 * for state changes, GetWidgetAdditions for widgets, and MessageSubstring for the file errors'
 * messages.
 */
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"

#include "base/Format.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/analytics/EventKitAnalytics.h"

#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestAnalytics {
namespace {

namespace Analytics = Core::Analytics;
namespace EventsCoreAnalytics = Core::Analytics::EventsCoreAnalytics;
using Analytics::EventState;
using Core::Records::EventPackageType;

constexpr std::string_view Version = Constants::Module::Version;
// The longest message a file error carries, counted in chars.
constexpr std::size_t MessageLimit = 128;

std::uint32_t Segment(const ICrocoEventParts& ev) {
    return ev.MetaData().Segment;
}

void State(EventState state, const ICrocoEventParts& ev, std::string_view message = {}) {
    EventsCoreAnalytics::EventStateChanged(state, ev.AnalyticsMeta(), Segment(ev), message);
}

// Completion outranks the retry: a finished race whose retry is still running reads "completed",
// not "sleep". The caller's completedState forces the same answer when the event itself does not
// say so yet.
std::string StandingState(const ICrocoEventParts& ev, bool completedState) {
    if (ev.IsRaceComplete() || completedState) {
        return "completed";
    }
    return ev.IsRetryRunning() ? "sleep" : "active";
}

} // namespace

void StateNew(const ICrocoEventParts& ev) {
    State(EventState::new_, ev);
}
void StateWait(const ICrocoEventParts& ev) {
    // State takes only a view of this text; the temporary string lives until the call has
    // returned.
    State(EventState::wait, ev, GetWaitText(ev));
}
void StateActive(const ICrocoEventParts& ev) {
    State(EventState::active, ev);
}
void StateCompleted(const ICrocoEventParts& ev) {
    State(EventState::completed, ev);
}
void StateTimeout(const ICrocoEventParts& ev) {
    State(EventState::time_out, ev);
}
void StateTerminated(const ICrocoEventParts& ev) {
    State(EventState::terminated, ev);
}
// Takes the metadata instead of an event, so the analytics identity is put together from its ids
// and the State helper, which needs an event, is passed by.
void StateRemoved(const CrocoQuestEventMetaData& meta) {
    EventsCoreAnalytics::EventStateChanged(EventState::disappeared,
                                           Kit.MetaOf(meta.AnalyticsId, meta.EventId), meta.Segment);
}

void EventStart(const ICrocoEventParts& ev) {
    AnalyticsParameters additions;
    additions.TryAdd("levels_type",
                     std::string(Base::NameOf(ev.UsesSequence() ? LevelsType::sequence : LevelsType::any)));
    EventsCoreAnalytics::EventStart(ev.AnalyticsMeta(), Segment(ev), additions);
}

void EventRestart(const ICrocoEventParts& ev) {
    EventsCoreAnalytics::EventRestart(ev.AnalyticsMeta(), Segment(ev), ev.AttemptNumber());
}

// Only two reasons are sent: any finish that is not complete is reported as running out of time.
void EventFinish(const ICrocoEventParts& ev, bool isComplete) {
    EventsCoreAnalytics::EventFinish(
        ev.AnalyticsMeta(),
        isComplete ? Analytics::EventFinishReason::win : Analytics::EventFinishReason::time, Segment(ev), 0);
}

void EventProgress(const ICrocoEventParts& ev, bool isLevelWin, bool isPlayerFailed) {
    const CrocoQuestEventTotalProgressData* standing = ev.Standing();
    // Without a standing nobody counts as alive. Zero is handled apart because the numbers are
    // unsigned and 0 - 1 would wrap round to a huge count. With 5 alive, a won level sends 4 users
    // and a lost one sends 5.
    const std::uint32_t alive = standing ? standing->PlayersAliveCount : 0;
    // The bots still racing: the player is one of the alive, and a player
    // who lost this level was counted out of them already.
    const std::uint32_t users = alive == 0 ? 0 : alive - 1 + (isPlayerFailed ? 1 : 0);
    AnalyticsParameters additions;
    additions.TryAdd("users", users);
    additions.TryAdd("state", std::string(Base::NameOf(isLevelWin ? LevelResult::win : LevelResult::lose)));
    EventsCoreAnalytics::ProgressChanged(ev.AnalyticsMeta(), Segment(ev), additions);
}

void RewardsClaim(const ICrocoEventParts& ev, std::uint32_t awardId,
                  std::span<const Core::Analytics::EventReward> rewards) {
    // The claim also carries the seconds gone since the event's StartDate, worked out at the
    // moment of the call.
    EventsCoreAnalytics::RewardClaim(ev.AnalyticsMeta(), Segment(ev),
                                     Analytics::SecondsSince(ev.MetaData().StartDate), awardId, rewards);
}

void OnScreenShow(const ICrocoEventParts& ev, ScreenType screen, std::string_view placement) {
    EventsCoreAnalytics::Screen(ev.AnalyticsMeta(), Base::NameOf(screen), placement, Segment(ev));
}

// For actions that have an enum value; it passes their name to the text overload below, which also
// serves actions without one.
void OnScreenAction(const ICrocoEventParts& ev, ScreenType screen, Core::Analytics::ScreenActionType action) {
    OnScreenAction(ev, screen, Base::NameOf(action));
}

void OnScreenAction(const ICrocoEventParts& ev, ScreenType screen, std::string_view action) {
    EventsCoreAnalytics::ScreenAction(ev.AnalyticsMeta(), Base::NameOf(screen), action, Segment(ev));
}

void OnBannerClick(const ICrocoEventParts& ev, std::string_view bannerType) {
    Kit.ClickBanner(ev.AnalyticsMeta(), 0, bannerType);
}

// Showing and opening a widget build their parameters with the same helper, so the two reports can
// be compared key by key.
void WidgetShow(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position, bool completedState) {
    EventsCoreAnalytics::WidgetShow(ev.AnalyticsMeta(),
                                    GetWidgetAdditions(ev, type, position, completedState));
}

void WidgetAction(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position, bool completedState) {
    EventsCoreAnalytics::WidgetAction(ev.AnalyticsMeta(), Analytics::WidgetActionType::open,
                                      GetWidgetAdditions(ev, type, position, completedState));
}

// The event may be null, for a link that belongs to none; the link is still reported, with no
// event identity.
void Deeplink(const ICrocoEventParts* ev, std::string_view url, bool isOpen) {
    Kit.Deeplink(ev ? &ev->AnalyticsMeta() : nullptr, url, isOpen);
}

void ActionSheetDataError(const ICrocoEventParts& ev, std::string_view message) {
    Kit.ActionSheetDataError(ev.EventId(), Analytics::ResourcesPackageIdOf(ev.MetaData().PackagesData.get()),
                             message);
}

// Reported through the action sheet's error, so only the message can tell the two screens apart.
void WinScreenDataError(const ICrocoEventParts& ev, std::string_view message) {
    ActionSheetDataError(ev, message);
}

// Needs no event. A text of "bad state" is sent as "exception:bad state stack_trace:", with
// nothing after the last label because no trace is passed in.
void ScreenHideException(std::string_view what) {
    EventsCoreAnalytics::GameHandledException(TypeName, Version, "", "exception", "CrocoQuestEventScreenVc",
                                              "exception:" + std::string(what) + " stack_trace:");
}

// The failure's name is joined to the prefix without a separator, so a prefix must bring its own:
// "save_" and "DiskFull" give "save_DiskFull". The two functions below send the prefix alone and
// differ in the reason they give.
void SendWriteGameHandledException(std::string_view failureName, std::string_view message,
                                   std::string_view fileName, std::string_view prefix) {
    HandledException(fileName, std::string(prefix) + std::string(failureName), MessageSubstring(message),
                     ExceptionReason::write_exception);
}

void SendDeserializeGameHandledException(std::string_view message, std::string_view fileName,
                                         std::string_view prefix) {
    HandledException(fileName, prefix, MessageSubstring(message), ExceptionReason::parse_error);
}

void SendSerializeGameHandledException(std::string_view message, std::string_view fileName,
                                       std::string_view prefix) {
    HandledException(fileName, prefix, MessageSubstring(message), ExceptionReason::invalid_value);
}

// A shorter message is kept whole and an empty one stays empty; one of 200 chars keeps its first
// 128. The result is a copy that does not depend on the caller's buffer.
std::string MessageSubstring(std::string_view message) {
    return std::string(message.substr(0, MessageLimit));
}

// Explains what a waiting event still lacks, from its four packages and its conditions flag. Each
// package's download and validity are filled in separately, so a package that has arrived but
// failed its check can be told from one still to come.
std::string GetWaitText(const ICrocoEventParts& ev) {
    const auto state = [&ev](EventPackageType type) { return ev.PackageState(type); };
    const CrocoQuestPackageState banner = state(EventPackageType::Banner);
    const CrocoQuestPackageState resources = state(EventPackageType::Resources);
    const CrocoQuestPackageState levels = state(EventPackageType::Levels);
    const CrocoQuestPackageState localization = state(EventPackageType::Localization);
    // A package is valid only once its check has run and passed; Valid alone, before Validated is
    // set, counts as not valid.
    const auto valid = [](const CrocoQuestPackageState& s) { return s.Validated && s.Valid; };
    Analytics::EventKitPackagesState packages;
    packages.BannerDownloaded = banner.Downloaded;
    packages.ResourcesDownloaded = resources.Downloaded;
    packages.LevelsDownloaded = levels.Downloaded;
    packages.LocalizationDownloaded = localization.Downloaded;
    packages.BannerValid = valid(banner);
    packages.ResourcesValid = valid(resources);
    packages.LevelsValid = valid(levels);
    packages.LocalizationValid = valid(localization);
    // The race knows no cross-validation: all four valid is all valid.
    packages.AllValid =
        packages.BannerValid && packages.ResourcesValid && packages.LevelsValid && packages.LocalizationValid;
    // ConditionsPassed is one bit among the event's flags, so it is masked out and the other bits
    // have no effect.
    const bool conditionsPassed =
        (ev.MetaData().Flags & static_cast<std::uint64_t>(CrocoQuestEventFlags::ConditionsPassed)) != 0;
    return Analytics::WaitText(conditionsPassed, packages);
}

AnalyticsParameters GetWidgetAdditions(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position,
                                       bool completedState) {
    const CrocoQuestEventTotalProgressData* standing = ev.Standing();
    AnalyticsParameters additions;
    additions.TryAdd("type", std::string(Base::NameOf(type)));
    // An event without a standing reports 0 levels finished, so the key is present either way.
    // Unlike this number, the position below is sent as text.
    additions.TryAdd("progress", standing ? standing->LevelsFinished : 0U);
    additions.TryAdd("state", StandingState(ev, completedState));
    additions.TryAdd("position", std::to_string(position));
    return additions;
}

// No event gives no dictionary at all, which a caller can tell from one with values.
std::optional<AnalyticsParameters> GetAdditionsDict(const ICrocoEventParts* ev) {
    if (ev == nullptr) {
        return std::nullopt;
    }
    AnalyticsParameters additions;
    // Pause needs both an active event and a running retry; an event that is not active reads as
    // active here even while its retry runs.
    additions.TryAdd("mode",
                     std::string(Base::NameOf(ev->IsActive() && ev->IsRetryRunning() ? BannerState::pause
                                                                                     : BannerState::active)));
    return additions;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestAnalytics
