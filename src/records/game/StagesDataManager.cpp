/*
 * Stores a game's stage records as a list whose position is the stage index. PrepareGame selects
 * and loads the list, Get and GetLatest return copies from it, and Set edits it and saves at once.
 */
#include "records/game/StagesDataManager.h"

#include "base/Exceptions.h"
#include "records/game/GameRecordKeys.h"
#include "records/save/RecordValues.h"

namespace Corvane::Tallyrun::Data {
namespace {

void RequireNotNegative(int stageIdx) {
    if (stageIdx < 0) {
        throw Base::ArgumentOutOfRangeException("stageIdx", "stageIdx can not be negative");
    }
}

} // namespace

StagesDataManager::StagesDataManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : DataManagerBase(std::move(dataProvider)) {}

void StagesDataManager::PrepareGame(Gameplay::GameType gameType, const std::string& id) {
    _mode = Gameplay::GameTypeExtensions::ToDataString(gameType);
    _id = id;
    LoadData();
}

std::string StagesDataManager::DataKey() const {
    return GameRecordKey(_mode, _id, "_stages.bin");
}

std::size_t StagesDataManager::Count() const {
    // Gives 0 when no record is held, which is what lets Get and GetLatest use Data() without a
    // null check of their own.
    return Data() ? Data()->Stages.size() : 0;
}

StageProfileData StagesDataManager::Get(int stageIdx) const {
    RequireNotNegative(stageIdx);
    const auto index = static_cast<std::size_t>(stageIdx);
    return index < Count() ? Data()->Stages[index] : StageProfileData();
}

StageProfileData StagesDataManager::GetLatest() const {
    return Count() == 0 ? StageProfileData() : Data()->Stages.back();
}

void StagesDataManager::Set(int stageIdx, const StageProfileData& data) {
    RequireNotNegative(stageIdx);
    auto& stages = MutableData().Stages;
    const auto index = static_cast<std::size_t>(stageIdx);
    if (index < stages.size()) {
        stages[index] = data;
    } else {
        // With 2 records, Set(4) adds empty ones at 2 and 3, then appends the data at 4, leaving
        // 5. Indexes therefore stay equal to stage numbers without gaps.
        while (stages.size() < index) {
            stages.push_back(StageProfileData());
        }
        stages.push_back(data);
    }
    SaveData();
}

} // namespace Corvane::Tallyrun::Data
