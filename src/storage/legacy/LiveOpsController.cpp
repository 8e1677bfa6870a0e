/*
 * Loads the old live-ops progress once and builds from it the migration data for the postcard and
 * map events. Initialize keeps the data sources and reads the common progress; the two getters
 * then combine that held progress with records looked up in the progress collection at each call.
 * They depend on Initialize having run and throw otherwise.
 */
#include "storage/legacy/LiveOpsController.h"

#include "base/Exceptions.h"
#include "core/json/JsonForm.h"
#include "storage/legacy/LiveOpsLog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::LiveOps {

LiveOpsInitializationData::LiveOpsInitializationData(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider,
    std::shared_ptr<ILiveOpsProgressCollection> progressCollection)
    : DataProvider(std::move(dataProvider)), ProgressCollection(std::move(progressCollection)) {
    // The checks look at the members, because the parameters were emptied by the moves above.
    if (!DataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!ProgressCollection) {
        throw Base::ArgumentNullException("progressCollection");
    }
}

void LiveOpsSubControllerCommonProgress::Initialize(const DataManagement::IDataProvider& dataProvider) {
    // The null default makes a missing value show up as a null document, which leaves the fresh
    // progress below as it is.
    const nlohmann::json document =
        dataProvider.GetValue<nlohmann::json>(_CommonProgressKey, nlohmann::json());
    _commonProgress = std::make_shared<LiveOpsCommonProgress>();
    if (document.is_null()) {
        return;
    }
    try {
        *_commonProgress = document.get<LiveOpsCommonProgress>();
    } catch (const nlohmann::json::exception& error) {
        // Unreadable progress is logged and treated as none, so a JSON error does not stop the
        // initialization.
        LiveOpsLog::Log(std::string("common progress unreadable: ") + error.what());
        *_commonProgress = LiveOpsCommonProgress{};
    }
}

// The returned pointer aims at the list but shares ownership of the whole progress, so the list
// stays valid even after this object is gone.
std::shared_ptr<const std::vector<LiveOpsFinishedEvent>>
LiveOpsSubControllerCommonProgress::GetFinishedEventsForMigration() const {
    // Shares the held progress's own list.
    return {_commonProgress, &_commonProgress->FinishedEvents};
}

bool LiveOpsSubControllerCommonProgress::IsTutorialCompleted(LiveOpsEventType eventType) const {
    const std::vector<LiveOpsEventType>& done = _commonProgress->FinishedTutorials;
    return std::find(done.begin(), done.end(), eventType) != done.end();
}

// Enabling comes before the state check, so a repeated call still enables but its data is ignored.
// The sub-controller must be created before it is initialized, as the second step dereferences it.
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

void LiveOpsController::CreateSubControllers() {
    _commonProgress = std::make_shared<LiveOpsSubControllerCommonProgress>();
}

void LiveOpsController::InitializeSubControllers() {
    _commonProgress->Initialize(*_initializationData->DataProvider);
}

const LiveOpsSubControllerCommonProgress& LiveOpsController::RequireCommonProgress() const {
    // Initialize sets _initializationData before it creates this object, so passing this check
    // also means that the data the getters dereference is there.
    if (!_commonProgress) {
        throw Base::InvalidOperationException("LiveOpsController is not initialized.");
    }
    return *_commonProgress;
}

namespace {

// Both events migrate alike; only the record of their level progress differs.
template <typename Data, typename LevelProgress>
Data MigrationData(const LiveOpsSubControllerCommonProgress& common,
                   const ILiveOpsProgressCollection& collection, LiveOpsEventType eventType,
                   std::optional<LevelProgress> Data::*levelProgress) {
    Data data;
    data.FinishedEvents = common.GetFinishedEventsForMigration();
    data.TutorialComplete = common.IsTutorialCompleted(eventType);
    const std::int32_t eventId = common.CurrentEventId();
    // With no current event, the caller still gets the finished events and the tutorial flag,
    // while both progress fields stay empty.
    if (eventId == -1 || eventId == 0) {
        return data;
    }
    data.*levelProgress = collection.GetProgress<LevelProgress>(eventId);
    // The id does not tell which kind of event was running, so the level record decides. If id 7
    // has no postcard record, the postcard data gets no event progress either.
    if (data.*levelProgress) {
        data.EventProgress = collection.GetProgress<LiveOpsEventProgress>(eventId);
    }
    return data;
}

} // namespace

PostcardMigrationData LiveOpsController::GetPostcardMigrationData() const {
    // Must come first: it throws before the next line dereferences _initializationData.
    const LiveOpsSubControllerCommonProgress& common = RequireCommonProgress();
    return MigrationData(common, *_initializationData->ProgressCollection, LiveOpsEventType::postcard,
                         &PostcardMigrationData::PostcardProgress);
}

MapMigrationData LiveOpsController::GetMapMigrationData() const {
    const LiveOpsSubControllerCommonProgress& common = RequireCommonProgress();
    return MigrationData(common, *_initializationData->ProgressCollection, LiveOpsEventType::map,
                         &MapMigrationData::MapProgress);
}

} // namespace Corvane::LiveOps
