/*
 * Moves event state between this device and a sync snapshot, in both directions, for current and
 * for finished events. Reading collects metas and progress into sync records; applying either
 * merges an entry into a live event or writes a new meta and progress file for an id that is not
 * live. Finished wins over current: entries for finished ids are passed over, and an incoming
 * finished list terminates the live events it names.
 */
#include "events/postcard/sync/PostcardSyncOperations.h"

#include "base/Format.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardSavedData.h"
#include "events/postcard/module/SubControllerCommonData.h"
#include "events/postcard/progress/PostcardEventProgressController.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using SyncData::PostcardCurrentEventSyncData;

// Why another device's entry cannot be taken as it is: a general state or
// finish reason that is no value of its kind.
std::optional<std::string> RefusalOf(const PostcardCurrentEventSyncData& entry) {
    // The raw bytes are compared before they are used as enum values. The bound itself is
    // accepted: a state equal to Finished passes, one higher is refused.
    constexpr auto LastState = static_cast<std::uint8_t>(PostcardGeneralState::Finished);
    constexpr auto LastReason = static_cast<std::uint8_t>(PostcardFinishReason::Complete);
    if (entry.GeneralState > LastState) {
        return "GeneralState " + std::to_string(entry.GeneralState) + " is out of range";
    }
    if (entry.FinishReason > LastReason) {
        return "FinishReason " + std::to_string(entry.FinishReason) + " is out of range";
    }
    return std::nullopt;
}

} // namespace

List<PostcardCurrentEventSyncData> PostcardSyncOperations::GetCurrentEventsData() const {
    List<PostcardCurrentEventSyncData> current;
    for (const IPostcardSyncEvent* ev : _host.LiveEvents()) {
        const PostcardEventMetaData& meta = ev->SyncMeta();
        if (meta.GeneralStateEnum() == PostcardGeneralState::Idle) {
            continue;
        }
        PostcardCurrentEventSyncData entry;
        SyncData::FillSyncData(meta, entry);
        ev->SyncProgress().FillSyncData(entry);
        current.push_back(std::move(entry));
    }
    return current;
}

void PostcardSyncOperations::ApplyCurrentEventsData(const List<PostcardCurrentEventSyncData>* list,
                                                    std::string& error) {
    if (list == nullptr || list->empty()) {
        return;
    }
    std::set<std::uint32_t> finished;
    for (const PostcardEventMetaData& meta : _host.Common.Finish().FinishedEvents) {
        finished.insert(meta.EventId);
    }
    for (const PostcardCurrentEventSyncData& entry : *list) {
        if (finished.contains(entry.EventId)) {
            continue;
        }
        // Asked anew for each entry, because a listed pointer is valid only for the call and an
        // earlier merge may have changed the processor's events.
        const std::vector<IPostcardSyncEvent*> live = _host.LiveEvents();
        const auto found = std::ranges::find_if(
            live, [&](const IPostcardSyncEvent* ev) { return ev->SyncMeta().EventId == entry.EventId; });
        try {
            // The refusal is thrown so that it takes the same path as a failing merge: one bad
            // entry is reported and the loop goes on. The test comes before any change, so a
            // refused entry leaves no trace in the event data.
            if (const auto refusal = RefusalOf(entry)) {
                throw std::invalid_argument(*refusal);
            }
            if (found != live.end()) {
                (*found)->HotApplySyncData(entry);
            } else {
                AddFromSync(entry);
            }
        } catch (const std::exception& e) {
            PostcardAnalytics::HandleSyncException(e.what(), false,
                                                   Core::Analytics::ExceptionReason::invalid_value);
            error +=
                Base::Format("[{0}] HotApplySyncData exception: {1}", entry.EventId, std::string(e.what()));
        }
    }
}

void PostcardSyncOperations::AddFromSync(const PostcardCurrentEventSyncData& entry) {
    PostcardEventMetaData meta;
    meta.EventId = entry.EventId;
    meta.Segment = entry.Segment;
    meta.GeneralState = entry.GeneralState;
    meta.StartDate = entry.StartDate;
    meta.Duration = entry.Duration;
    meta.Flags = entry.Flags;
    // Set after the flags are copied, or the copy would wipe it out.
    meta.SetFlag(PostcardEventFlags::AppearedFromSync);
    meta.FinishReason = entry.FinishReason;
    meta.PackagesData = std::make_shared<PostcardEventPackagesData>();
    _host.Common.AddEventToCached(meta);
    _host.Common.SaveCommon();

    PostcardEventDataProvider& file = _host.Saved.EventProvider(entry.EventId);
    PostcardEventProgressData& progress = *file.Record().ProgressData;
    // Overwrites the progress fields outright, unlike a live event, which merges the entry itself.
    progress.IsCompleted = entry.IsCompleted;
    progress.LevelsProgress = entry.LevelsProgress;
    progress.CurrentStageIndex = entry.CurrentStageIndex;
    progress.HasUnwatchedStep = entry.HasUnwatchedStep;
    file.Save();

    // Counts only the levels in state Complete: of four entries with two Complete, 2 is reported.
    const auto complete =
        std::ranges::count_if(entry.LevelsProgress, [](const PostcardLevelProgressData& level) {
            return level.StateValue == static_cast<std::uint8_t>(PostcardLevelState::Complete);
        });
    PostcardAnalytics::OnSyncCurrent(entry.EventId, meta.GeneralStateEnum(),
                                     static_cast<std::uint32_t>(complete), entry.CurrentStageIndex,
                                     entry.Segment, 0, 0, 0);
}

List<PostcardEventMetaBase> PostcardSyncOperations::GetFinishedEventsData() const {
    return _host.Common.GetFinishedEventsData();
}

void PostcardSyncOperations::ApplyFinishedEventsData(const List<PostcardEventMetaBase>* list) {
    if (list == nullptr || list->empty()) {
        return;
    }
    // A working copy: an entry that matches a live event is taken out, and the rest is filed
    // below. With 5, 7 and 9 incoming and 7 live, 7 is collected while 5 and 9 remain.
    List<PostcardEventMetaBase> remaining = *list;
    std::vector<IPostcardSyncEvent*> collected;
    for (IPostcardSyncEvent* ev : _host.LiveEvents()) {
        const auto entry =
            std::ranges::find(remaining, ev->SyncMeta().EventId, &PostcardEventMetaBase::EventId);
        if (entry != remaining.end()) {
            collected.push_back(ev);
            remaining.erase(entry);
        }
    }
    std::vector<std::uint32_t> synced;
    // Termination waits for this second loop, so the processor's events do not change while they
    // are being walked and matched.
    for (IPostcardSyncEvent* ev : collected) {
        // Copied out first: after TerminateEvent the event may be gone, and the id is still needed
        // for the flag, the banner and the report.
        const std::uint32_t id = ev->SyncMeta().EventId;
        _host.TerminateEvent(*ev);
        _host.Common.SetFinishedEventFlag(id);
        if (_host.HideBanner) {
            _host.HideBanner(id);
        }
        synced.push_back(id);
    }
    _host.Common.ApplyFinishedEventsData(remaining, synced);
    // Saved once, after the loop and after the remaining entries are filed.
    _host.Common.SaveFinished();
    PostcardAnalytics::OnSyncFinished(synced);
}

} // namespace Corvane::Tallyrun::Events::Postcard
