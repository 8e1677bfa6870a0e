#pragma once

#include "events/framework/common/EventKitCommonData.h"
#include "events/framework/common/TerminatedEventPackages.h"
#include "events/framework/records/MasterConfig.h"
#include "events/postcard/module/PostcardSavedData.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The postcard module's one owner of "common_data" and "finish_data": which
// events it works with (cached), has set aside (pre-removed: ended or gone
// from the configuration) and has filed as over (finished). A meta lives in
// one list; the operations move it and say what they save. A cached or
// pre-removed meta handed out is shared with its list: it stays the event's
// record while it moves between those two, and becomes a copy once filed as
// finished. Saves are background writes queued per file. Main thread.
namespace Corvane::Tallyrun::Events::Postcard {

class SubControllerCommonData {
public:
    // Opens both records and applies the version rule; the answer is whether
    // the framework must drop its stored configuration (a stored version
    // below the oldest compatible one, or not a version at all; never at the
    // module's first start, whose store has no common record). `saved`
    // outlives this object.
    bool Initialize(PostcardSavedData& saved);

    void SaveCommon();
    void SaveFinished();

    PostcardCommonData& Common() { return _saved->CommonProvider().Record(); }
    PostcardFinishData& Finish() { return _saved->FinishProvider().Record(); }

    // The cached meta of the config's event, or a new Idle one appended (not
    // saved); `second` is whether it is new.
    std::pair<std::shared_ptr<PostcardEventMetaData>, bool>
    GetMetaData(const Core::Records::MasterConfigEvent& config);
    std::shared_ptr<PostcardEventMetaData> TryGetMetaData(const Core::Records::MasterConfigEvent& config);
    // Appended unless an event of its id is cached; not saved.
    void AddEventToCached(const PostcardEventMetaData& meta);

    using FinishState = Core::EventKitFinishedState;
    FinishState IsFinished(const Core::Records::MasterConfigEvent& config);
    static FinishState IsFinished(const PostcardEventMetaBase& meta);

    void LightFinishEvent(const PostcardEventMetaData& meta);
    // Null: no configuration at all. `now` is unix seconds.
    void SetRemoved(const std::vector<Core::Records::MasterConfigEvent>* presented, std::uint32_t now);
    void SetRemovedAll(std::uint32_t now);
    void RestoreRemoved(const Core::Records::MasterConfigEvent& config);
    // Files every pre-removed event as finished; the answer is the packages
    // in use and the downloaded updates the caller removes.
    Core::TerminatedEventPackages TerminateEvents();
    void TerminateEvent(const PostcardEventMetaData& meta);
    // Distinct ids of finished events in any list; with onlyWon, completed ones.
    std::uint32_t GetFinishedCount(bool onlyWon);

    List<PostcardEventMetaBase> GetFinishedEventsData();
    // Files the given events not yet filed; their ids go to `added`. Not saved.
    void ApplyFinishedEventsData(const List<PostcardEventMetaBase>& finished,
                                 std::vector<std::uint32_t>& added);
    void SetFinishedEventFlag(std::uint32_t eventId);

    bool HasFlag(PostcardCommonFlags flag);
    void SetFlag(PostcardCommonFlags flag, bool withSave);
    bool IsMigrateComplete() { return Common().MigrationComplete; }
    // Stores the mark and writes the common record at once.
    void SetMigratedState(bool value);

private:
    PostcardSavedData* _saved = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Postcard
