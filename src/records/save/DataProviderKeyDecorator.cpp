/*
 * Forwards writes, reads, deletes and existence checks to a wrapped provider under a prefixed key,
 * so callers can use short keys while the entries live in a folder of their own.
 */
#include "records/save/DataProviderKeyDecorator.h"

#include "core/data/RequiredArgument.h"

#include <filesystem>

namespace Corvane::Tallyrun::DataSave {

DataProviderKeyDecorator::DataProviderKeyDecorator(
    std::shared_ptr<DataManagement::IDataProvider> implementation, std::string keyPrefix)
    : _implementation(DataManagement::RequiredArgument(std::move(implementation), "implementation")),
      _keyPrefix(std::move(keyPrefix)) {}

std::string DataProviderKeyDecorator::CombinedKey(const std::string& path) const {
    // Joins with a slash only where one is needed: "save" and "a.bin" give "save/a.bin".
    // generic_string keeps forward slashes on every platform. Keys must be relative, since one
    // with a leading slash would replace the prefix.
    return (std::filesystem::path(_keyPrefix) / path).generic_string();
}

void DataProviderKeyDecorator::SetEntry(const std::string& key, const DataManagement::DataValue& value) {
    _implementation->SetEntry(CombinedKey(key), value);
}

DataManagement::EntryRead DataProviderKeyDecorator::ReadEntry(const std::string& key,
                                                              DataManagement::DataSlot& slot) const {
    return _implementation->ReadEntry(CombinedKey(key), slot);
}

void DataProviderKeyDecorator::DeleteEntry(const std::string& key) {
    _implementation->DeleteEntry(CombinedKey(key));
}

bool DataProviderKeyDecorator::HasEntry(const std::string& key) const {
    return _implementation->HasEntry(CombinedKey(key));
}

} // namespace Corvane::Tallyrun::DataSave
