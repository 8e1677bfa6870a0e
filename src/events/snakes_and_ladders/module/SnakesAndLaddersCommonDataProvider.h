#pragma once

#include "events/framework/common/CommonEventDataProviderBase.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

// "common_data" of the module folder: the events the module runs and has
// set aside, its flags and the last dice pattern. Reads at construction.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersCommonDataProvider final
    : public Core::CommonEventDataProviderBase<SnakesAndLaddersCommonData> {
public:
    explicit SnakesAndLaddersCommonDataProvider(Core::CommonEventBinaryFilesProvider& files);

    // The record was made here, not read: a first start or a damaged file.
    bool IsNew() const { return _isNew; }

protected:
    void CreateNewData() override;
    Base::Result<SnakesAndLaddersCommonData, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const SnakesAndLaddersCommonData& data) override;
    void AfterRead() override;

private:
    bool _isNew = false;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
