#pragma once

#include "events/framework/contract/IEventTypeController.h"
#include "events/water_sort/data/WaterSortCommonDataProvider.h"
#include "events/water_sort/data/WaterSortFinishDataProvider.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// Where IsFinished found an event.
struct WaterSortFinishedState {
    bool IsFinished = false;
    bool ByRemove = false; // it carries the RemovedFromConfig mark
    bool Fully = false;    // it is in the finish data
};

// A cached meta record, and whether this call created it.
struct WaterSortMetaDataLookup {
    std::shared_ptr<WaterSortEventMetaDataModel> Meta;
    bool IsNew = false;
};

// The module's "common_data" and "finish_data", and the moves of meta
// records between their three lists: CachedEvents (in play or still shown),
// PreRemovedEvents (out of play, fully finished at the next start) and
// FinishedEvents (done for good unless marked removed). Every operation
// that changes a list saves what it changed; a caller that changes a meta
// record itself calls SaveCommon. Nothing works before Initialize. Main
// thread.
class SubControllerCommonData {
public:
    // Opens both files; true when a stored module version (an unreadable
    // file included) was another: it is then set and saved. A first start
    // (no file) stores it and answers false.
    bool Initialize(Core::CommonEventBinaryFilesProvider& files);

    WaterSortCommonDataProvider& CommonData() { return *_common; }
    WaterSortFinishDataProvider& FinishData() { return *_finish; }
    const WaterSortCommonDataProvider& CommonData() const { return *_common; }
    const WaterSortFinishDataProvider& FinishData() const { return *_finish; }
    bool HasFlag(WaterSortCommonFlags flag) const;
    void SetFlag(WaterSortCommonFlags flag);

    std::shared_ptr<WaterSortEventMetaDataModel>
    TryGetMetaData(const Core::Records::MasterConfigEvent& config) const;
    // A new record is appended unsaved: the new event saves it soon after.
    WaterSortMetaDataLookup GetMetaData(const Core::Records::MasterConfigEvent& config);
    WaterSortFinishedState IsFinished(const Core::Records::MasterConfigEvent& config) const;
    // The master config names the event again: back to CachedEvents, unmarked.
    void RestoreRemoved(const Core::Records::MasterConfigEvent& config);
    // Marks and moves every cached event the list does not name; none means
    // the config holds no event of this type.
    void SetRemoved(const std::optional<Core::ConfiguredEvents>& presentedConfigs);
    void SetRemovedAll();
    // The event's finish popup opened.
    void LightFinishEvent(const std::shared_ptr<WaterSortEventMetaDataModel>& meta);
    // At start: every pre-removed event goes to the finish data; answers
    // their packages (current ones, then updates) for the caller to remove.
    struct TrashPackages {
        std::vector<Core::Records::MasterConfigEventPackage> Current;
        std::vector<Core::Records::MasterConfigEventPackage> Update;
    };
    TrashPackages TerminateEvents();
    void TerminateEvent(const std::shared_ptr<WaterSortEventMetaDataModel>& meta);

    void SaveCommon() { _common->Save(); }
    void SaveFinished() { _finish->Save(); }

private:
    void MarkRemoved(WaterSortEventMetaDataModel& meta) const;

    std::unique_ptr<WaterSortCommonDataProvider> _common;
    std::unique_ptr<WaterSortFinishDataProvider> _finish;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
