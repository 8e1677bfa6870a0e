/*
 * Receives the device utilities that the free space is read from, passing them through
 * RequiredArgument before keeping them.
 */
#include "records/save/TallyrunStorageInfoProvider.h"

#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::DataSave {

TallyrunStorageInfoProvider::TallyrunStorageInfoProvider(std::shared_ptr<Platform::IVaneUtils> vaneUtils)
    : _vaneUtils(DataManagement::RequiredArgument(std::move(vaneUtils), "vaneUtils")) {}

} // namespace Corvane::Tallyrun::DataSave
