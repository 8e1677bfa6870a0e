#pragma once

#include "events/postcard/records/PostcardSyncData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardEventProgressController;
class PostcardSavedData;
class SubControllerCommonData;

// A live event as the sync operations reach it (the event instance).
class IPostcardSyncEvent {
public:
    virtual ~IPostcardSyncEvent() = default;
    virtual const PostcardEventMetaData& SyncMeta() const = 0;
    virtual const PostcardEventProgressController& SyncProgress() const = 0;
    // Merges another device's entry for this event; may throw, which the
    // operations report and record.
    virtual void HotApplySyncData(const SyncData::PostcardCurrentEventSyncData& entry) = 0;
};

// The module's cloud-sync operations: snapshots of its current and finished
// events, and the merge of another device's. Nothing in the game drives them
// yet. The host's services outlive this; `LiveEvents` lists the processor's
// events in order, each valid for the call. Main thread.
class PostcardSyncOperations {
public:
    struct Host {
        SubControllerCommonData& Common;
        PostcardSavedData& Saved;
        std::function<std::vector<IPostcardSyncEvent*>()> LiveEvents;
        // Takes the event out of the processor and files it as finished,
        // showing nothing.
        std::function<void(IPostcardSyncEvent&)> TerminateEvent;
        std::function<void(std::uint32_t eventId)> HideBanner;
    };

    explicit PostcardSyncOperations(Host host) : _host(std::move(host)) {}

    // The live events that are not Idle, each with its played and complete
    // progress entries.
    List<SyncData::PostcardCurrentEventSyncData> GetCurrentEventsData() const;
    // Entries of finished events are skipped; a live event merges its entry,
    // an unknown one becomes a cached meta flagged AppearedFromSync with its
    // progress file. An entry whose state or finish reason is no value of
    // its kind, or whose merge throws, is reported, "[id] HotApplySyncData
    // exception: ..." is appended to `error`, and the next entry follows.
    void ApplyCurrentEventsData(const List<SyncData::PostcardCurrentEventSyncData>* list, std::string& error);
    List<PostcardEventMetaBase> GetFinishedEventsData() const;
    // Live events in the list are terminated without a popup and their
    // banners hidden; the others are filed as finished.
    void ApplyFinishedEventsData(const List<PostcardEventMetaBase>* list);

private:
    void AddFromSync(const SyncData::PostcardCurrentEventSyncData& entry);

    Host _host;
};

} // namespace Corvane::Tallyrun::Events::Postcard
