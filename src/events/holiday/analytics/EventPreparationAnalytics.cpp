/*
 * Turns an event, read through IHolidayAnalyticsEvent, into calls on the framework's
 * EventsCoreAnalytics. State changes pass through StateOf, which may decide that nothing is sent;
 * the other event reports hand on the event's data with parameters built here. GetAdditions makes
 * the base set, and the finish and widget variants start from it and add their own keys. The
 * exception overloads for a package and a package type turn their argument into a source text and
 * meet in the text overload. Nothing is stored between calls, so a caller about to change the
 * event has to gather its values first.
 */
#include "events/holiday/analytics/EventPreparationAnalytics.h"

#include "base/EnumNames.h"
#include "events/framework/analytics/EventKitAnalytics.h"

#include <array>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

namespace Framework = Core::Analytics::EventsCoreAnalytics;
using Core::Analytics::AnalyticsParameters;
using Core::Records::EventPackageType;
using WidgetType = EventPreparationAnalytics::WidgetType;

// A value outside the listed modes gives an empty text instead of a failure; GetAdditions then
// still writes its key, with that empty text.
std::string_view ProgressSource(LevelsMode mode) {
    switch (mode) {
    case LevelsMode::Default:
        return "unique_levels";
    case LevelsMode::AnyLevel:
        return "cross_levels";
    case LevelsMode::ScorePoints:
        return "cross_levels_score";
    }
    return "";
}

// Counts the win as one step on top of the stored progress: 9 stored gives 9 while the event is
// played and 10 once IsWin is set.
std::int32_t WonProgress(const IHolidayAnalyticsEvent& ev) {
    return ev.EventProgress() + (ev.IsWin() ? 1 : 0);
}

// The missing packages, joined to whatever the message holds.
void AddDownloadCheck(const IHolidayAnalyticsEvent& ev, std::string& message) {
    // The comma goes in only when the message already holds something. Starting from
    // "wait_condition" with banner and levels missing gives
    // "wait_condition,download_banner,download_levels"; starting from an empty message gives
    // "download_banner,download_levels".
    const auto add = [&message](std::string_view part) {
        message += message.empty() ? "" : ",";
        message += part;
    };
    if (!ev.IsPackageDownloaded(EventPackageType::Banner)) {
        add("download_banner");
    }
    if (!ev.IsPackageDownloaded(EventPackageType::Resources)) {
        add("download_packs");
    }
    if (!ev.IsPackageDownloaded(EventPackageType::Levels)) {
        add("download_levels");
    }
}

// State views string literals and so stays valid after StateOf returns; Message is put together at
// run time and has to be owned.
struct StateReport {
    std::string_view State;
    std::string Message;
};

// The reported state is not a plain copy of the saved one: missing packages turn an Active event
// into "wait". An empty optional means that no report goes out.
std::optional<StateReport> StateOf(const IHolidayAnalyticsEvent& ev, bool isAutoFinishedByTime) {
    std::string message;
    switch (ev.SavedState()) {
    case PreparationEventState::Wait:
        // A waiting event names its start condition first, so its message is not empty even when
        // every package is there.
        message = "wait_condition";
        AddDownloadCheck(ev, message);
        return StateReport{"wait", message};
    case PreparationEventState::Active:
        if (ev.IsSkipped()) {
            return std::nullopt;
        }
        AddDownloadCheck(ev, message);
        // With only the Resources package missing this reports "wait" with "download_packs"; with
        // nothing missing the message stays empty and the state is "active".
        return StateReport{message.empty() ? "active" : "wait", message};
    case PreparationEventState::Completed:
        return StateReport{"completed", ""};
    case PreparationEventState::FullyFinished:
        if (!isAutoFinishedByTime) {
            return std::nullopt;
        }
        // An event closed by the time check is reported like a Finished one, with the same
        // "skipped" message where it applies.
        [[fallthrough]];
    case PreparationEventState::Finished:
        return StateReport{"finished", ev.IsSkipped() ? "skipped" : ""};
    case PreparationEventState::DisappearedFromConfig:
        return StateReport{"disappeared", ""};
    case PreparationEventState::New:
        break;
    }
    // New arrives here through its break, and so would a value that no case names.
    return StateReport{"new", ""};
}

} // namespace

void EventPreparationAnalytics::EventStateChanged(const IHolidayAnalyticsEvent& ev,
                                                  bool isAutoFinishedByTime) {
    if (const auto report = StateOf(ev, isAutoFinishedByTime)) {
        Framework::EventStateChanged(report->State, ev.AnalyticsMeta(), ev.ContentSegment(), report->Message);
    }
}

void EventPreparationAnalytics::OnBannerClick(const IHolidayAnalyticsEvent& ev, std::string_view bannerType) {
    const auto& meta = ev.AnalyticsMeta();
    Framework::ClickBanner(Base::NameOf(Core::Analytics::EventShowState::ready), meta.AnalyticsId,
                           ev.EventId(), meta.EventTypeName, ev.ContentSegment(), bannerType,
                           meta.ModuleVersion, GetAdditions(&ev));
}

void EventPreparationAnalytics::Deeplink(const IHolidayAnalyticsEvent* ev, std::string_view url,
                                         bool isAccepted) {
    // meta is null exactly when ev is, so it serves as the test for both arguments below;
    // GetAdditions makes its own check.
    const auto* meta = ev != nullptr ? &ev->AnalyticsMeta() : nullptr;
    Framework::Deeplink(meta ? std::string_view(meta->AnalyticsId) : std::string_view(),
                        meta ? meta->EventId : 0, ModuleName, url, isAccepted, ModuleVersion,
                        GetAdditions(ev));
}

void EventPreparationAnalytics::StageFinish(const IHolidayAnalyticsEvent& ev, std::uint32_t segment,
                                            std::uint32_t stage, std::int32_t levelNumber,
                                            std::uint32_t timeS) {
    AnalyticsParameters additions = GetAdditions(&ev);
    additions["level_num"] = levelNumber;
    Framework::StageFinish(ev.AnalyticsMeta(), segment, stage, timeS, additions);
}

void EventPreparationAnalytics::WidgetShow(const IHolidayAnalyticsEvent& ev, WidgetType type,
                                           std::int32_t position) {
    Framework::WidgetShow(ev.AnalyticsMeta(), GetWidgetAdditions(&ev, type, position));
}

void EventPreparationAnalytics::WidgetAction(const IHolidayAnalyticsEvent& ev, WidgetType type,
                                             std::int32_t position) {
    Framework::WidgetAction(ev.AnalyticsMeta(), Core::Analytics::WidgetActionType::open,
                            GetWidgetAdditions(&ev, type, position));
}

void EventPreparationAnalytics::GameHandledException(std::string_view source,
                                                     Core::Analytics::ExceptionReason reason,
                                                     std::string_view subject, std::string_view message) {
    Framework::GameHandledException(ModuleName, ModuleVersion, source, reason, subject, message);
}

void EventPreparationAnalytics::GameHandledException(const Core::Records::MasterConfigEventPackage& package,
                                                     Core::Analytics::ExceptionReason reason,
                                                     std::string_view subject, std::string_view message) {
    // The source is a text by now, so this call picks the overload for texts and does not call
    // itself.
    GameHandledException(Core::Analytics::PackageSource(package), reason, subject, message);
}

void EventPreparationAnalytics::GameHandledException(EventPackageType packageType,
                                                     Core::Analytics::ExceptionReason reason,
                                                     std::string_view subject, std::string_view message) {
    GameHandledException(Core::Analytics::PackageTypeSource(packageType), reason, subject, message);
}

// A null event and one without a levels mode both give an empty set, so callers need no check of
// their own.
AnalyticsParameters EventPreparationAnalytics::GetAdditions(const IHolidayAnalyticsEvent* ev) {
    AnalyticsParameters additions;
    if (ev != nullptr && ev->IsLevelsModeSet()) {
        additions["lo_progress_source"] = std::string(ProgressSource(ev->LevelsMode()));
    }
    return additions;
}

AnalyticsParameters EventPreparationAnalytics::GetFinishEventAdditions(const IHolidayAnalyticsEvent* ev) {
    // The result is either empty or holds both keys; a score is not sent without the levels mode
    // that explains it.
    if (ev == nullptr || !ev->IsLevelsModeSet()) {
        return {};
    }
    AnalyticsParameters additions = GetAdditions(ev);
    // Progress counts as a score only in ScorePoints. A won event with progress 40 sends 41 in
    // that mode and 0 in the others.
    additions["score_earned"] = ev->LevelsMode() == LevelsMode::ScorePoints ? WonProgress(*ev) : 0;
    return additions;
}

AnalyticsParameters EventPreparationAnalytics::GetWidgetAdditions(const IHolidayAnalyticsEvent* ev,
                                                                  WidgetType type, std::int32_t position) {
    // Without a balance segment the set is empty altogether: even the levels mode is left out,
    // although it may be saved already.
    if (ev == nullptr || ev->Segment() == nullptr) {
        return {};
    }
    std::string_view state;
    const PreparationEventState saved = ev->SavedState();
    // The win is tested first, so a won event stays "completed" when its saved state has moved on
    // to Finished. A state that no branch names, such as Wait, leaves the text empty.
    if (ev->IsWin()) {
        state = "completed";
    } else if (saved == PreparationEventState::Active) {
        state = "active";
    } else if (saved == PreparationEventState::Finished || saved == PreparationEventState::FullyFinished ||
               saved == PreparationEventState::DisappearedFromConfig) {
        state = "time_out";
    }
    AnalyticsParameters additions = GetAdditions(ev);
    additions["progress"] = WonProgress(*ev);
    additions["type"] = std::string(Base::NameOf(type));
    additions["state"] = std::string(state);
    additions["position"] = std::to_string(position);
    additions["stage"] = ev->Stage();
    return additions;
}

Shared::OnboardingController
EventPreparationAnalytics::MakeOnboarding(const IHolidayAnalyticsEvent& ev, std::uint32_t value,
                                          Shared::OnboardingController::StepsUpdated saved) {
    // The lambda holds ev by reference and builds the additions each time it runs, so ev must
    // outlive the controller, and a levels mode set after this call is still picked up.
    return Shared::OnboardingController(ev.AnalyticsMeta(), value, std::move(saved),
                                        [&ev] { return GetAdditions(&ev); });
}

} // namespace Corvane::Tallyrun::Events::Preparation
