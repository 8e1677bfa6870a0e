#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"

#include "base/Format.h"
#include "core/runtime/CTime.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/records/DateTimeExt.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestAnalytics {
namespace {

namespace Analytics = Core::Analytics;
namespace EventsCoreAnalytics = Core::Analytics::EventsCoreAnalytics;
using Analytics::EventState;
using Core::Records::EventPackageType;

constexpr std::string_view Version = Constants::Module::Version;
constexpr std::size_t MessageLimit = 128;

std::uint32_t Segment(const ICrocoEventParts& ev) {
    return ev.MetaData().Segment;
}

void State(EventState state, const ICrocoEventParts& ev, std::string_view message = {}) {
    EventsCoreAnalytics::EventStateChanged(state, ev.AnalyticsMeta(), Segment(ev), message);
}

std::string StandingState(const ICrocoEventParts& ev, bool completedState) {
    if (ev.IsRaceComplete() || completedState) {
        return "completed";
    }
    return ev.IsRetryRunning() ? "sleep" : "active";
}

std::uint32_t ResourcesPackageId(const ICrocoEventParts& ev) {
    const auto& packages = ev.MetaData().PackagesData;
    if (!packages) {
        return 0;
    }
    const auto found = std::ranges::find_if(packages->Current, [](const auto& package) {
        return package.PackageType == static_cast<std::uint32_t>(EventPackageType::Resources);
    });
    return found == packages->Current.end() ? 0 : found->PackageId;
}

} // namespace

void StateNew(const ICrocoEventParts& ev) {
    State(EventState::new_, ev);
}
void StateWait(const ICrocoEventParts& ev) {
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
void StateRemoved(const CrocoQuestEventMetaData& meta) {
    EventsCoreAnalytics::EventStateChanged(EventState::disappeared,
                                           Analytics::AnalyticsEventMeta(meta.AnalyticsId, meta.EventId,
                                                                         std::string(TypeName),
                                                                         std::string(Version)),
                                           meta.Segment);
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

void EventFinish(const ICrocoEventParts& ev, bool isComplete) {
    EventsCoreAnalytics::EventFinish(
        ev.AnalyticsMeta(),
        isComplete ? Analytics::EventFinishReason::win : Analytics::EventFinishReason::time, Segment(ev), 0);
}

void EventProgress(const ICrocoEventParts& ev, bool isLevelWin, bool isPlayerFailed) {
    const CrocoQuestEventTotalProgressData* standing = ev.Standing();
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
    const std::uint32_t now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    EventsCoreAnalytics::RewardClaim(ev.AnalyticsMeta(), Segment(ev), now - ev.MetaData().StartDate, awardId,
                                     rewards);
}

void OnScreenShow(const ICrocoEventParts& ev, ScreenType screen, std::string_view placement) {
    EventsCoreAnalytics::Screen(ev.AnalyticsMeta(), Base::NameOf(screen), placement, Segment(ev));
}

void OnScreenAction(const ICrocoEventParts& ev, ScreenType screen, Core::Analytics::ScreenActionType action) {
    OnScreenAction(ev, screen, Base::NameOf(action));
}

void OnScreenAction(const ICrocoEventParts& ev, ScreenType screen, std::string_view action) {
    EventsCoreAnalytics::ScreenAction(ev.AnalyticsMeta(), Base::NameOf(screen), action, Segment(ev));
}

void OnBannerClick(const ICrocoEventParts& ev, std::string_view bannerType) {
    const Analytics::AnalyticsEventMeta& meta = ev.AnalyticsMeta();
    EventsCoreAnalytics::ClickBanner(Base::NameOf(Analytics::EventShowState::ready), meta.AnalyticsId,
                                     meta.EventId, TypeName, 0, bannerType, Version);
}

void WidgetShow(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position, bool completedState) {
    EventsCoreAnalytics::WidgetShow(ev.AnalyticsMeta(),
                                    GetWidgetAdditions(ev, type, position, completedState));
}

void WidgetAction(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position, bool completedState) {
    EventsCoreAnalytics::WidgetAction(ev.AnalyticsMeta(), Analytics::WidgetActionType::open,
                                      GetWidgetAdditions(ev, type, position, completedState));
}

void Deeplink(const ICrocoEventParts* ev, std::string_view url, bool isOpen) {
    if (ev == nullptr) {
        EventsCoreAnalytics::Deeplink("", 0, TypeName, url, isOpen, Version);
        return;
    }
    EventsCoreAnalytics::Deeplink(ev->AnalyticsMeta().AnalyticsId, ev->AnalyticsMeta().EventId, TypeName, url,
                                  isOpen, Version);
}

void PackageInvalid(const Analytics::AnalyticsEventMeta& meta,
                    const Core::Records::MasterConfigEventPackage& package, std::string_view message) {
    EventsCoreAnalytics::ValidationError(
        meta, Base::Format("package_{0}_{1}", PackageTypeName(package.PackageType), package.PackageId),
        message);
}

void PackageException(const Analytics::AnalyticsEventMeta& meta,
                      const Core::Records::MasterConfigEventPackage& package, std::string_view message,
                      ExceptionReason reason) {
    HandledException(
        "packages",
        Base::Format("ev_{0}_{1}_{2}", meta.EventId, PackageTypeName(package.PackageType), package.PackageId),
        message, reason);
}

void ActionSheetDataError(const ICrocoEventParts& ev, std::string_view message) {
    HandledException("packages", Base::Format("ev_{0}_resources_{1}", ev.EventId(), ResourcesPackageId(ev)),
                     message, ExceptionReason::no_data);
}

void WinScreenDataError(const ICrocoEventParts& ev, std::string_view message) {
    ActionSheetDataError(ev, message);
}

void HandledException(std::string_view source, std::string_view subject, std::string_view message,
                      ExceptionReason reason) {
    EventsCoreAnalytics::GameHandledException(TypeName, Version, source, reason, subject, message);
}

void ScreenHideException(std::string_view what) {
    EventsCoreAnalytics::GameHandledException(TypeName, Version, "", "exception", "CrocoQuestEventScreenVc",
                                              "exception:" + std::string(what) + " stack_trace:");
}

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

std::string MessageSubstring(std::string_view message) {
    return std::string(message.substr(0, MessageLimit));
}

std::string PackageTypeName(std::uint32_t packageType) {
    switch (static_cast<EventPackageType>(packageType)) {
    case EventPackageType::Banner:
        return "banner";
    case EventPackageType::Resources:
        return "resources";
    case EventPackageType::Localization:
        return "localization";
    case EventPackageType::Levels:
        return "levels";
    default:
        return {};
    }
}

std::string GetWaitText(const ICrocoEventParts& ev) {
    // Banner, Resources, Levels, Localization: the order of the report.
    constexpr std::array<std::pair<EventPackageType, std::string_view>, 4> types = {{
        {EventPackageType::Banner, "banner"},
        {EventPackageType::Resources, "res"},
        {EventPackageType::Levels, "levels"},
        {EventPackageType::Localization, "loc"},
    }};
    std::vector<std::string> parts;
    if ((ev.MetaData().Flags & static_cast<std::uint64_t>(CrocoQuestEventFlags::ConditionsPassed)) != 0) {
        parts.emplace_back("conditions_passed");
    }
    const auto summary = [&](auto has, std::string_view all, std::string_view suffix) {
        if (std::ranges::all_of(types, [&](const auto& type) { return has(ev.PackageState(type.first)); })) {
            parts.emplace_back(all);
            return;
        }
        for (const auto& [type, name] : types) {
            if (has(ev.PackageState(type))) {
                parts.push_back(std::string(name) + std::string(suffix));
            }
        }
    };
    summary([](const CrocoQuestPackageState& s) { return s.Downloaded; }, "all_downloaded", "_downloaded");
    summary([](const CrocoQuestPackageState& s) { return s.Validated && s.Valid; }, "all_valid", "_valid");
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

AnalyticsParameters GetWidgetAdditions(const ICrocoEventParts& ev, WidgetType type, std::uint32_t position,
                                       bool completedState) {
    const CrocoQuestEventTotalProgressData* standing = ev.Standing();
    AnalyticsParameters additions;
    additions.TryAdd("type", std::string(Base::NameOf(type)));
    additions.TryAdd("progress", standing ? standing->LevelsFinished : 0U);
    additions.TryAdd("state", StandingState(ev, completedState));
    additions.TryAdd("position", std::to_string(position));
    return additions;
}

std::optional<AnalyticsParameters> GetAdditionsDict(const ICrocoEventParts* ev) {
    if (ev == nullptr) {
        return std::nullopt;
    }
    AnalyticsParameters additions;
    additions.TryAdd("mode",
                     std::string(Base::NameOf(ev->IsActive() && ev->IsRetryRunning() ? BannerState::pause
                                                                                     : BannerState::active)));
    return additions;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestAnalytics
