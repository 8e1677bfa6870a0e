/*
 * Turns the state of a book story event into analytics reports, keeping nothing between calls. A
 * state change first passes through StateOf, which picks the reported name or decides that nothing
 * goes out, and EventStateChanged then completes the message. Widget reports share
 * GetWidgetAdditions, so shows and actions describe the event alike. The handled-exception
 * overloads differ in how they get the source text and meet in the one that takes it ready-made.
 */
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"

#include "core/api/CorvaneAnalytics.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/framework/analytics/EventKitAnalytics.h"

#include <optional>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

namespace Framework = Core::Analytics::EventsCoreAnalytics;
using Core::Analytics::AnalyticsParameters;
using Core::Records::EventPackageType;
using State = BookStoryEventState;

// Builds a comma-separated list: "wait_condition" plus "download_banner" gives
// "wait_condition,download_banner", while the first part of an empty message gets no leading
// comma.
void Add(std::string& message, std::string_view part) {
    message += message.empty() ? "" : ",";
    message += part;
}

// State is a view and is only given string literals here, so it stays valid after StateOf returns;
// Message owns its text because EventStateChanged still extends or replaces it.
struct StateReport {
    std::string_view State;
    std::string Message;
};

std::string_view TimeOut(const IBookAnalyticsEvent& ev) {
    return ev.IsWinPopupShown() ? "time_out_win" : "time_out";
}

// The types here must match those EventStateChanged lists under "wait": a type checked only here
// would turn an Active event into "wait" with no reason in the message.
bool AllDownloaded(const IBookAnalyticsEvent& ev) {
    return ev.IsPackageDownloaded(EventPackageType::Banner) &&
           ev.IsPackageDownloaded(EventPackageType::Resources) &&
           ev.IsPackageDownloaded(EventPackageType::Levels);
}

// Maps the saved state to the name that goes out; nullopt means no report. The two can differ: an
// Active event that lacks only its Levels package is reported as "wait", and EventStateChanged
// then adds "download_levels".
std::optional<StateReport> StateOf(const IBookAnalyticsEvent& ev, bool byTime) {
    switch (ev.SavedState()) {
    case State::New:
        return StateReport{"new", ""};
    case State::Wait:
        // This first reason tells a Wait event from an Active one that lacks packages: both go out
        // as "wait", but the latter's message starts empty.
        return StateReport{"wait", "wait_condition"};
    case State::Active:
        if (ev.IsSkipped()) {
            return std::nullopt;
        }
        return StateReport{AllDownloaded(ev) ? "active" : "wait", ""};
    case State::Completed:
        return StateReport{"completed", ""};
    case State::Disappeared:
        // The flag matters for this state alone; Finished goes out as a time-out whatever it says.
        if (!byTime) {
            return std::nullopt;
        }
        return StateReport{TimeOut(ev), ""};
    case State::Finished:
        return StateReport{TimeOut(ev), ""};
    case State::DisappearedFromConfig:
        return StateReport{"disappeared", ""};
    }
    return std::nullopt; // a state no version writes
}

} // namespace

void EventsBookStoryAnalytics::EventStateChanged(const IBookAnalyticsEvent& ev,
                                                 bool isDisappearedBecauseAutoFinishedByTime) {
    auto report = StateOf(ev, isDisappearedBecauseAutoFinishedByTime);
    if (!report) {
        return;
    }
    // Tests the reported name, not the saved state, so it covers Wait as well as Active with
    // missing packages. A Wait event with everything downloaded keeps just "wait_condition".
    if (report->State == "wait") {
        if (!ev.IsPackageDownloaded(EventPackageType::Banner)) {
            Add(report->Message, "download_banner");
        }
        if (!ev.IsPackageDownloaded(EventPackageType::Resources)) {
            Add(report->Message, "download_packs");
        }
        if (!ev.IsPackageDownloaded(EventPackageType::Levels)) {
            Add(report->Message, "download_levels");
        }
    } else if ((report->State == "time_out" || report->State == "time_out_win") && ev.IsSkipped()) {
        // Overwriting loses nothing, as both time-out reports arrive with an empty message.
        report->Message = "skipped";
    }
    Framework::EventStateChanged(report->State, ev.AnalyticsMeta(), ev.ContentSegment(), report->Message);
}

void EventsBookStoryAnalytics::OnBannerClick(const IBookAnalyticsEvent& ev, std::string_view bannerType) {
    // A click goes out under the ready show state whatever the event's saved state is.
    Framework::ClickBanner(Base::NameOf(Core::Analytics::EventShowState::ready),
                           ev.AnalyticsMeta().AnalyticsId, ev.EventId(), Constants::EventTypeName,
                           ev.ContentSegment(), bannerType, Constants::ModuleVersion);
}

void EventsBookStoryAnalytics::Deeplink(const Core::Analytics::AnalyticsEventMeta* meta, std::string_view url,
                                        bool isAccepted) {
    Deeplink(meta != nullptr ? std::string_view(meta->AnalyticsId) : std::string_view(),
             meta != nullptr ? meta->EventId : 0, url, isAccepted);
}

void EventsBookStoryAnalytics::Deeplink(std::string_view analyticsId, std::uint32_t eventId,
                                        std::string_view url, bool isAccepted) {
    Framework::Deeplink(analyticsId, eventId, Constants::EventTypeName, url, isAccepted,
                        Constants::ModuleVersion);
}

void EventsBookStoryAnalytics::StageFinish(const Core::Analytics::AnalyticsEventMeta& meta,
                                           std::uint32_t segment, std::uint32_t stage, std::uint32_t timeS) {
    Framework::StageFinish(meta, segment, stage, timeS);
}

void EventsBookStoryAnalytics::ProgressChanged(const Core::Analytics::AnalyticsEventMeta& meta,
                                               std::uint32_t segment, std::uint8_t chapter,
                                               std::uint32_t timeS) {
    using Platform::AnalyticsValue;
    // Type name and version come from the meta here, not from Constants. The chapter is widened to
    // 64 bits like the other numbers, so its 8-bit type cannot be taken for a character. The array
    // size is fixed: an eighth parameter does not compile until the 7 is raised.
    const std::array<std::pair<std::string_view, AnalyticsValue>, 7> parameters{{
        {"id", AnalyticsValue(std::string_view(meta.AnalyticsId))},
        {"uid", AnalyticsValue(static_cast<std::uint64_t>(meta.EventId))},
        {"lo_type", AnalyticsValue(std::string_view(meta.EventTypeName))},
        {"time_1s", AnalyticsValue(static_cast<std::uint64_t>(timeS))},
        {"segment_id", AnalyticsValue(static_cast<std::uint64_t>(segment))},
        {"chapter", AnalyticsValue(static_cast<std::uint64_t>(chapter))},
        {"module_ver", AnalyticsValue(std::string_view(meta.ModuleVersion))},
    }};
    Platform::CorvaneAnalytics::SendEvent("lo_progress", parameters, "ProgressChanged");
}

AnalyticsParameters EventsBookStoryAnalytics::GetWidgetAdditions(const IBookAnalyticsEvent& ev,
                                                                 WidgetType type, std::int32_t position) {
    std::string_view state;
    const State saved = ev.SavedState();
    // Completion is checked first and wins: a Finished event whose record is completed says
    // "completed", not "time_out". New and Wait, when not completed, leave the state empty.
    // Downloads are not looked at, so an Active event with missing packages is "active" here but
    // "wait" in EventStateChanged.
    if (ev.IsCompletedState()) {
        state = "completed";
    } else if (saved == State::Active) {
        state = "active";
    } else if (saved == State::Finished || saved == State::Disappeared ||
               saved == State::DisappearedFromConfig) {
        state = "time_out";
    }
    AnalyticsParameters additions;
    additions["progress"] = ev.CurrentLevelIndex();
    additions["type"] = std::string(Base::NameOf(type));
    additions["state"] = std::string(state);
    additions["stage"] = ev.CurrentStage();
    additions["position"] = std::to_string(position);
    return additions;
}

void EventsBookStoryAnalytics::WidgetShow(const IBookAnalyticsEvent& ev, WidgetType type,
                                          std::int32_t position) {
    Framework::WidgetShow(ev.AnalyticsMeta(), GetWidgetAdditions(ev, type, position));
}

void EventsBookStoryAnalytics::WidgetAction(const IBookAnalyticsEvent& ev, WidgetType type,
                                            Core::Analytics::WidgetActionType action, std::int32_t position) {
    Framework::WidgetAction(ev.AnalyticsMeta(), action, GetWidgetAdditions(ev, type, position));
}

void EventsBookStoryAnalytics::GameHandledException(std::string_view source,
                                                    Core::Analytics::ExceptionReason reason,
                                                    std::string_view subject, std::string_view message) {
    Framework::GameHandledException(Constants::EventTypeName, Constants::ModuleVersion, source, reason,
                                    subject, message);
}

void EventsBookStoryAnalytics::GameHandledException(const Core::Records::MasterConfigEventPackage& package,
                                                    Core::Analytics::ExceptionReason reason,
                                                    std::string_view subject, std::string_view message) {
    GameHandledException(Core::Analytics::PackageSource(package), reason, subject, message);
}

void EventsBookStoryAnalytics::GameHandledException(EventPackageType packageType,
                                                    Core::Analytics::ExceptionReason reason,
                                                    std::string_view subject, std::string_view message) {
    GameHandledException(Core::Analytics::PackageTypeSource(packageType), reason, subject, message);
}

void EventsBookStoryAnalytics::InvalidLocalizationInPackage(EventPackageType packageType,
                                                            std::uint32_t packageId, std::uint32_t eventId,
                                                            std::string_view localizationKey) {
    // Package 12 of event 5 with the key "title" gives a source ending in "_12" and the message
    // "event_id:5. error: no_localization_key title". The joined strings are temporaries that live
    // until the call returns.
    GameHandledException(Core::Analytics::PackageTypeSource(packageType) + "_" + std::to_string(packageId),
                         Core::Analytics::ExceptionReason::invalid_value, "EventsBookStoryData",
                         "event_id:" + std::to_string(eventId) + ". error: no_localization_key " +
                             std::string(localizationKey));
}

Shared::OnboardingController
EventsBookStoryAnalytics::MakeOnboarding(const Core::Analytics::AnalyticsEventMeta& meta, std::uint32_t value,
                                         Shared::OnboardingController::StepsUpdated saved) {
    return Shared::OnboardingController(meta, value, std::move(saved));
}

} // namespace Corvane::Tallyrun::Events::BookStory
