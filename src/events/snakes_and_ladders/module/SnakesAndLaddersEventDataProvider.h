#pragma once

#include "events/framework/common/CommonEventDataProviderBase.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>
#include <string>

// One event's board, progress and opponents: "progresses/<event id>" of the
// module folder. Reads at construction; a missing or damaged file gives a
// record with no board, which the next balance application fills. Main
// thread; `files` outlives this object.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventDataProvider final
    : public Core::CommonEventDataProviderBase<SnakesAndLaddersEventData> {
public:
    SnakesAndLaddersEventDataProvider(Core::CommonEventBinaryFilesProvider& files, std::uint32_t eventId);

    // "progresses/<event id>" in the module folder.
    static std::string PathOf(std::uint32_t eventId);

    void SetOnboarding(std::uint32_t value);
    // Removes the file (a failure is ignored); Data stays as it is.
    void DeleteData();

protected:
    void CreateNewData() override;
    Base::Result<SnakesAndLaddersEventData, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const SnakesAndLaddersEventData& data) override;
    void AfterRead() override;

private:
    Core::CommonEventBinaryFilesProvider& _files;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
