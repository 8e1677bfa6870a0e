#include "events/water_sort/module/SubControllerCommonData.h"

#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/module/WaterSortConstants.h"

#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

void SubControllerCommonData::StateRemoved(const WaterSortEventMetaDataModel& meta) {
    WaterSortAnalytics::StateRemoved(meta);
}

bool SubControllerCommonData::Initialize(Core::CommonEventBinaryFilesProvider& files) {
    // A first start has no config of an older module to drop, and a config
    // put there before it (an installed event) must survive it.
    const bool firstStart = !files.IsFileExistsSyncable(WaterSortConstants::CommonDataPath);
    _common = std::make_unique<WaterSortCommonDataProvider>(files);
    _finish = std::make_unique<WaterSortFinishDataProvider>(files);
    if (_common->Data.Version == WaterSortConstants::ModuleVersion) {
        return false;
    }
    _common->Data.Version = std::string(WaterSortConstants::ModuleVersion);
    SaveCommon();
    return !firstStart;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
