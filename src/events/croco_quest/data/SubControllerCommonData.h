#pragma once

#include "events/croco_quest/data/CrocoQuestDataProviders.h"
#include "events/framework/contract/IEventTypeController.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Where IsFinished found an event.
struct CrocoQuestFinishedState {
    bool IsFinished = false;
    bool ByRemove = false; // it carries the RemovedFromConfig mark
    bool Fully = false;    // it is in the finish data
};

// A cached meta record, and whether this call created it.
struct CrocoQuestMetaDataLookup {
    std::shared_ptr<CrocoQuestEventMetaData> Meta;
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
    // Opens both files and stores the module's version; true when the
    // framework is to drop its cached master config: the stored version was
    // another one (the "0.0.0" of a first start included).
    bool Initialize(Core::CommonEventBinaryFilesProvider& files);

    CrocoQuestCommonDataProvider& CommonData() { return *_common; }
    CrocoQuestFinishDataProvider& FinishData() { return *_finish; }
    const CrocoQuestCommonDataProvider& CommonData() const { return *_common; }
    const CrocoQuestFinishDataProvider& FinishData() const { return *_finish; }
    bool HasFlag(CrocoQuestCommonFlags flag) const;
    void SetFlag(CrocoQuestCommonFlags flag);

    std::shared_ptr<CrocoQuestEventMetaData>
    TryGetMetaData(const Core::Records::MasterConfigEvent& config) const;
    // A new record is appended unsaved: the new event saves it soon after.
    CrocoQuestMetaDataLookup GetMetaData(const Core::Records::MasterConfigEvent& config);
    CrocoQuestFinishedState IsFinished(const Core::Records::MasterConfigEvent& config) const;
    // The master config names the event again: back to CachedEvents, unmarked.
    void RestoreRemoved(const Core::Records::MasterConfigEvent& config);
    // Marks and moves every cached event the list does not name; none means
    // the config holds no event of this type.
    void SetRemoved(const std::optional<Core::ConfiguredEvents>& presentedConfigs);
    void SetRemovedAll();
    // The event's finish popup opened.
    void LightFinishEvent(const std::shared_ptr<CrocoQuestEventMetaData>& meta);
    // At start: every pre-removed event goes to the finish data, and both
    // records are saved even when there was none; answers
    // their packages (current ones, then updates) for the caller to remove.
    struct TrashPackages {
        std::vector<Core::Records::MasterConfigEventPackage> Current;
        std::vector<Core::Records::MasterConfigEventPackage> Update;
    };
    TrashPackages TerminateEvents();
    void TerminateEvent(const std::shared_ptr<CrocoQuestEventMetaData>& meta);

    void SaveCommon() { _common->Save(); }
    void SaveFinished() { _finish->Save(); }

private:
    static void MarkRemoved(CrocoQuestEventMetaData& meta);

    std::unique_ptr<CrocoQuestCommonDataProvider> _common;
    std::unique_ptr<CrocoQuestFinishDataProvider> _finish;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
