/*
 * Ties the finish data to the framework's binary file base: the overrides supply a blank record,
 * decode bytes into a record or a failure, and encode the record for saving.
 */
#pragma once

#include "events/framework/common/CommonEventDataProviderBase.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

// "finish_data" of the module folder: the events over for good. Reads at
// construction.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersFinishDataProvider final
    : public Core::CommonEventDataProviderBase<SnakesAndLaddersFinishData> {
public:
    explicit SnakesAndLaddersFinishDataProvider(Core::CommonEventBinaryFilesProvider& files);

protected:
    // Value-initialises the whole record, so nothing held before survives.
    void CreateNewData() override { Data = {}; }
    Base::Result<SnakesAndLaddersFinishData, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const SnakesAndLaddersFinishData& data) override;
    void AfterRead() override;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
