#pragma once

#include "records/api/IStagesDataManager.h"
#include "records/save/DataManagerBase.h"
#include "records/serialization/StagesData.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Data {

// The stage records of the selected game ("save/game/<mode>/<id>_stages.bin"),
// one per stage in stage order. The key survives DeleteData, so a later Set
// writes the file again.
class StagesDataManager final : public IStagesDataManager, public DataSave::DataManagerBase<StagesData> {
public:
    explicit StagesDataManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    void PrepareGame(Gameplay::GameType gameType, const std::string& id) override;
    // The record at the index, or an empty one (weight 1) at or past the
    // end. A negative index throws ArgumentOutOfRangeException("stageIdx").
    StageProfileData Get(int stageIdx) const override;
    // The last record, or an empty one.
    StageProfileData GetLatest() const;
    // Replaces the record at the index, or pads with fresh empty records up
    // to it and appends; saves.
    void Set(int stageIdx, const StageProfileData& data) override;
    void DeleteData(bool keepCache) override { DataManagerBase::DeleteData(keepCache); }
    std::size_t Count() const;

protected:
    std::string DataKey() const override;
    void OnDefaultDataCreated() override {}

private:
    std::string _mode;
    std::string _id;
};

} // namespace Corvane::Tallyrun::Data
