#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersCommonDataProvider.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersFinishDataProvider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The module's one owner of "common_data" and "finish_data": which events it
// runs (cached), has set aside (pre-removed: their end was seen or the
// configuration dropped them) and has filed as over (finished). A meta data
// record lives in one list; the operations move it and say what they save.
// Meta data handed out stays valid until the next operation that moves
// records. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SubControllerCommonData {
public:
    // Reads both files and applies the version rule: the answer is whether
    // the framework must drop its cached configuration (a stored version
    // below the oldest compatible one).
    bool Initialize(Core::CommonEventBinaryFilesProvider& files);

    void SaveCommon();
    void SaveFinished();

    SnakesAndLaddersCommonData& Common() { return _common->Data; }
    const SnakesAndLaddersFinishData& Finish() const { return _finish->Data; }
    // Every bit of `flag` is set.
    bool HasFlag(std::uint64_t flag) const { return (_common->Data.Flags & flag) == flag; }

    SnakesAndLaddersEventMetaData* TryGetMetaData(const Core::Records::MasterConfigEvent& config);
    // The record of a running event, cached or pre-removed; null when the
    // event is filed or unknown. Running events look theirs up each time:
    // the lists move records.
    SnakesAndLaddersEventMetaData* FindRunningMetaData(std::uint32_t eventId);
    // The cached record, or a new Idle one appended (not saved).
    std::pair<SnakesAndLaddersEventMetaData*, bool>
    GetMetaData(const Core::Records::MasterConfigEvent& config);

    struct FinishState {
        bool IsFinished = false;
        bool ByRemove = false;
        bool Fully = false;
    };
    FinishState IsFinished(const Core::Records::MasterConfigEvent& config) const;

    void LightFinishEvent(const SnakesAndLaddersEventMetaData& meta);

    struct StartUpResult {
        // The filed events' packages in use, and their downloaded updates
        // (removed as updates, or they would stay on disk).
        std::vector<Core::Records::MasterConfigEventPackage> TrashPackages;
        std::vector<Core::Records::MasterConfigEventPackage> TrashUpdates;
        std::vector<std::uint32_t> RestartedEventsIds;
    };
    // Files the pre-removed events as finished, or moves the ones
    // `needRestart` names back as IdleRestarted.
    StartUpResult
    TerminateOrRestartEvents(const std::function<bool(const SnakesAndLaddersEventMetaData&)>& needRestart);
    void TerminateEvent(const SnakesAndLaddersEventMetaData& meta);
    // Null: no configuration at all. `now` is unix seconds, local clock.
    void SetRemoved(const std::vector<Core::Records::MasterConfigEvent>* presented, std::uint32_t now);
    void SetRemovedAll(std::uint32_t now);
    void RestoreRemoved(const Core::Records::MasterConfigEvent& config);
    void RestorePreRemoved(const Core::Records::MasterConfigEvent& config);

private:
    bool ApplyVersionRule();
    void MarkRemoved(SnakesAndLaddersEventMetaData& meta, std::uint32_t now) const;

    std::unique_ptr<SnakesAndLaddersCommonDataProvider> _common;
    std::unique_ptr<SnakesAndLaddersFinishDataProvider> _finish;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
