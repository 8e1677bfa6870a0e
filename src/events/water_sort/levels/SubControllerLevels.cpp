/*
 * Serves one file of the levels package an event uses now. The event id leads through the finder
 * to the event's meta record, whose current packages give the package id that the byte reader
 * needs.
 */
#include "events/water_sort/levels/SubControllerLevels.h"

#include "events/framework/records/MasterConfigRules.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

#include <span>

namespace Corvane::Tallyrun::Events::WaterSort {

std::optional<Core::LevelPackBytes> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                               std::uint32_t fileHash) {
    // Either std::function may be empty, and calling an empty one throws, so each is tested first;
    // a missing event simply becomes a null meta.
    IWaterSortEvent* ev = _findEvent ? _findEvent(eventId) : nullptr;
    const WaterSortEventMetaDataModel* meta = ev ? ev->MetaData() : nullptr;
    if (!meta || !meta->PackagesData || !_resourceBytes) {
        return std::nullopt;
    }
    const auto* levels = Core::Records::MasterConfigEventPackageExt::GetPackage(
        std::span<const Core::Records::MasterConfigEventPackage>(meta->PackagesData->Current),
        Core::Records::EventPackageType::Levels);
    if (!levels) {
        return std::nullopt;
    }
    return _resourceBytes(static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels),
                          levels->PackageId, fileHash);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
