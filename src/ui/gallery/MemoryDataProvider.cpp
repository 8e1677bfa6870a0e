/*
 * Holds each entry as a JSON document in a map by key; writing stores the value's document, and
 * reading fills the caller's slot from it.
 */
#include "ui/gallery/MemoryDataProvider.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Corvane::Gallery {

struct MemoryDataProvider::Values {
    std::map<std::string, nlohmann::json> Documents;
};

MemoryDataProvider::MemoryDataProvider() : _values(std::make_unique<Values>()) {}

MemoryDataProvider::~MemoryDataProvider() = default;

void MemoryDataProvider::DeleteAll() {
    _values->Documents.clear();
}

void MemoryDataProvider::SetEntry(const std::string& key, const DataManagement::DataValue& value) {
    // An existing entry under the key is replaced.
    _values->Documents[key] = value.Document();
}

DataManagement::EntryRead MemoryDataProvider::ReadEntry(const std::string& key,
                                                        DataManagement::DataSlot& slot) const {
    // A missing key is reported through the result and leaves the slot untouched; the lookup does
    // not create an entry.
    auto it = _values->Documents.find(key);
    if (it == _values->Documents.end()) {
        return DataManagement::EntryMissing();
    }
    slot.SetFromDocument(it->second);
    return {};
}

void MemoryDataProvider::DeleteEntry(const std::string& key) {
    // Erasing a key that is not there does nothing.
    _values->Documents.erase(key);
}

bool MemoryDataProvider::HasEntry(const std::string& key) const {
    return _values->Documents.contains(key);
}

} // namespace Corvane::Gallery
