#include "storage/legacy/LiveOpsController.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "storage/legacy/LiveOpsLog.h"

namespace Corvane::LiveOps {

LiveOpsInitializationData::LiveOpsInitializationData(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                                     std::shared_ptr<ILiveOpsProgressCollection> progressCollection)
    : DataProvider(std::move(dataProvider)), ProgressCollection(std::move(progressCollection)) {
    if (!DataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!ProgressCollection) {
        throw Base::ArgumentNullException("progressCollection");
    }
}

void LiveOpsSubControllerCommonProgress::Initialize(const DataManagement::IDataProvider& dataProvider) {
    const nlohmann::json document = dataProvider.GetValue<nlohmann::json>(_CommonProgressKey, nlohmann::json());
    _commonProgress = std::make_shared<LiveOpsCommonProgress>();
    if (document.is_null()) {
        return;
    }
    try {
        *_commonProgress = document.get<LiveOpsCommonProgress>();
    } catch (const nlohmann::json::exception& error) {
        LiveOpsLog::Log(std::string("common progress unreadable: ") + error.what());
        *_commonProgress = LiveOpsCommonProgress{};
    }
}

std::shared_ptr<const std::vector<LiveOpsFinishedEvent>>
LiveOpsSubControllerCommonProgress::GetFinishedEventsForMigration() const {
    // Shares the held progress's own list.
    return {_commonProgress, &_commonProgress->FinishedEvents};
}

bool LiveOpsSubControllerCommonProgress::IsTutorialCompleted(LiveOpsEventType eventType) const {
    const std::vector<LiveOpsEventType>& done = _commonProgress->FinishedTutorials;
    return std::find(done.begin(), done.end(), eventType) != done.end();
}

void LiveOpsController::Initialize(const LiveOpsInitializationData& initializationData) {
    _isEnabled = true;
    if (_initialization != ProcessState::None) {
        return;
    }
    // It stays in progress: nothing here waits for anything further.
    _initialization = ProcessState::Progress;
    _initializationData = initializationData;
    CreateSubControllers();
    InitializeSubControllers();
}

void LiveOpsController::CreateSubControllers() { _commonProgress = std::make_shared<LiveOpsSubControllerCommonProgress>(); }

void LiveOpsController::InitializeSubControllers() { _commonProgress->Initialize(*_initializationData->DataProvider); }

const LiveOpsSubControllerCommonProgress& LiveOpsController::RequireCommonProgress() const {
    if (!_commonProgress) {
        throw Base::InvalidOperationException("LiveOpsController is not initialized.");
    }
    return *_commonProgress;
}

PostcardMigrationData LiveOpsController::GetPostcardMigrationData() const {
    const LiveOpsSubControllerCommonProgress& common = RequireCommonProgress();
    PostcardMigrationData data;
    data.FinishedEvents = common.GetFinishedEventsForMigration();
    data.TutorialComplete = common.IsTutorialCompleted(LiveOpsEventType::postcard);
    const std::int32_t eventId = common.CurrentEventId();
    if (eventId == -1 || eventId == 0) {
        return data;
    }
    const ILiveOpsProgressCollection& collection = *_initializationData->ProgressCollection;
    data.PostcardProgress = collection.GetProgress<LiveOpsPostcardLevelsProgress>(eventId);
    if (!data.PostcardProgress) {
        return data;
    }
    data.EventProgress = collection.GetProgress<LiveOpsEventProgress>(eventId);
    return data;
}

MapMigrationData LiveOpsController::GetMapMigrationData() const {
    const LiveOpsSubControllerCommonProgress& common = RequireCommonProgress();
    MapMigrationData data;
    data.FinishedEvents = common.GetFinishedEventsForMigration();
    data.TutorialComplete = common.IsTutorialCompleted(LiveOpsEventType::map);
    const std::int32_t eventId = common.CurrentEventId();
    if (eventId == -1 || eventId == 0) {
        return data;
    }
    const ILiveOpsProgressCollection& collection = *_initializationData->ProgressCollection;
    data.MapProgress = collection.GetProgress<MapProgress>(eventId);
    if (!data.MapProgress) {
        return data;
    }
    data.EventProgress = collection.GetProgress<LiveOpsEventProgress>(eventId);
    return data;
}

} // namespace Corvane::LiveOps
