#pragma once

#include "core/data/IDataProvider.h"
#include "storage/legacy/LiveOpsCommonProgress.h"
#include "storage/legacy/LiveOpsEventProgress.h"
#include "storage/legacy/LiveOpsProgressCollection.h"
#include "storage/legacy/LiveOpsStageBasedProgress.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::LiveOps {

// What the controller reads the legacy progress from. Both are required.
struct LiveOpsInitializationData {
    // Throw ArgumentNullException "dataProvider" or "progressCollection".
    LiveOpsInitializationData(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                              std::shared_ptr<ILiveOpsProgressCollection> progressCollection);

    std::shared_ptr<DataManagement::IDataProvider> DataProvider;
    std::shared_ptr<ILiveOpsProgressCollection> ProgressCollection;
};

// The legacy progress of the postcard event, handed to the newer module once.
// FinishedEvents is the common progress's own list, not a copy.
struct PostcardMigrationData {
    std::optional<LiveOpsEventProgress> EventProgress;
    std::optional<LiveOpsPostcardLevelsProgress> PostcardProgress;
    std::shared_ptr<const std::vector<LiveOpsFinishedEvent>> FinishedEvents;
    bool TutorialComplete = false;
};

struct MapMigrationData {
    std::optional<LiveOpsEventProgress> EventProgress;
    std::optional<LiveOps::MapProgress> MapProgress;
    std::shared_ptr<const std::vector<LiveOpsFinishedEvent>> FinishedEvents;
    bool TutorialComplete = false;
};

// The common progress, read once and then held; never written back.
class LiveOpsSubControllerCommonProgress {
public:
    static constexpr const char* _CommonProgressKey = "LiveOps.CommonProgress";

    // No stored value (or one that is not of the record's form) gives a new
    // progress: no current event, no finished events, no tutorials.
    void Initialize(const DataManagement::IDataProvider& dataProvider);

    std::shared_ptr<const std::vector<LiveOpsFinishedEvent>> GetFinishedEventsForMigration() const;
    bool IsTutorialCompleted(LiveOpsEventType eventType) const;
    std::int32_t CurrentEventId() const { return _commonProgress->CurrentEventId; }
    const LiveOpsCommonProgress& Progress() const { return *_commonProgress; }

private:
    std::shared_ptr<LiveOpsCommonProgress> _commonProgress = std::make_shared<LiveOpsCommonProgress>();
};

enum class ProcessState : std::int32_t { None = 0, Progress = 1, Complete = 2 };

// Reads the progress an earlier version's live-ops module left behind and
// hands out what the newer event modules take over. Main thread only.
class LiveOpsController {
public:
    // The first call reads the common progress; later calls only set IsEnabled.
    void Initialize(const LiveOpsInitializationData& initializationData);

    // Throw InvalidOperationException before Initialize.
    PostcardMigrationData GetPostcardMigrationData() const;
    MapMigrationData GetMapMigrationData() const;

    bool IsEnabled() const { return _isEnabled; }
    // Null before Initialize.
    const std::shared_ptr<LiveOpsSubControllerCommonProgress>& CommonProgress() const {
        return _commonProgress;
    }

private:
    void CreateSubControllers();
    void InitializeSubControllers();
    const LiveOpsSubControllerCommonProgress& RequireCommonProgress() const;

    std::optional<LiveOpsInitializationData> _initializationData;
    ProcessState _initialization = ProcessState::None;
    bool _isEnabled = false;
    std::shared_ptr<LiveOpsSubControllerCommonProgress> _commonProgress;
};

} // namespace Corvane::LiveOps
