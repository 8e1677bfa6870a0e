/*
 * Loads the record from this constructor, where the DataKey override is already in effect, unlike
 * in the base constructor.
 */
#include "records/user/DevelopProfileManager.h"

#include "records/save/RecordValues.h"

namespace Corvane::Tallyrun::Data {

DevelopProfileManager::DevelopProfileManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : DataManagerBase(std::move(dataProvider)) {
    LoadData();
}

} // namespace Corvane::Tallyrun::Data
