#pragma once

#include "records/save/DataManagerBase.h"
#include "records/serialization/SmartSeedsData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds {

// The smart-seed state of the player ("save/smart_seeds.bin"): the sequence
// position, the last balance id and the first-field history of recent games.
// Every setter saves when the value changes. Main thread.
class SmartSeedsDataManager final : public DataSave::DataManagerBase<Data::SmartSeedsData> {
public:
    static constexpr const char* Key = "save/smart_seeds.bin";

    // Loads the record, or starts a fresh one (not saved until it changes).
    explicit SmartSeedsDataManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    std::int16_t SequenceIdx() const { return Record().SequenceIdx; }
    void SetSequenceIdx(std::int16_t value);
    // Empty for none.
    const std::string& LastBalanceId() const { return Record().LastBalanceId; }
    void SetLastBalanceId(const std::string& value);

    int FirstStageCompleteHistoryLength() const;
    // The true entries among the last `window` (all when fewer).
    int GetFirstStageCompleteCount(int window) const;
    // Drops entries from the front while `window` or more are held, appends
    // `completed` and saves.
    void AddFirstStageCompleteTrack(bool completed, int window);
    // "[win, lose, win]".
    std::string FirstStageCompleteStats() const;

protected:
    std::string DataKey() const override { return Key; }
    void OnDefaultDataCreated() override {}

private:
    const Data::SmartSeedsData& Record() const { return *Data(); }
};

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds
