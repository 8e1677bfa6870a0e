#pragma once

#include "events/framework/common/CommonEventDataProviderBase.h"
#include "events/water_sort/records/WaterSortEventDataModel.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::WaterSort {

// One event's progress file "progresses/<event id>" of the module folder,
// read at construction; an unreadable file is reported with the object
// "111_<event id>_event_data", kept aside as "<path>.corrupt" and replaced.
// The files provider must outlive it. Main thread.
class WaterSortEventDataProvider final : public Core::CommonEventDataProviderBase<WaterSortEventDataModel> {
public:
    WaterSortEventDataProvider(std::uint32_t eventId, Core::CommonEventBinaryFilesProvider& files);

    // Stores the onboarding step reached and saves as SaveUnlessAWinIsDue.
    void SetOnboarding(std::uint32_t value);

    // The board is solved but its level not yet marked won: the win, which
    // the game raises at once, saves the moves spent with it.
    static bool AWinIsDue(const WaterSortEventDataModel& data);
    // Saves, except while a win is due: written before it, a kill would
    // keep the move spent and lose the win.
    void SaveUnlessAWinIsDue();

protected:
    void CreateNewData() override { Data = WaterSortEventDataModel{}; }
    Base::Result<WaterSortEventDataModel, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const WaterSortEventDataModel& data) override;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
