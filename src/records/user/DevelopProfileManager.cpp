#include "records/user/DevelopProfileManager.h"

#include "core/json/JsonForm.h"

namespace Corvane::Tallyrun::Data {

DevelopProfileManager::DevelopProfileManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : DataManagerBase(std::move(dataProvider)) {
    LoadData();
}

} // namespace Corvane::Tallyrun::Data
