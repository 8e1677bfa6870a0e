#pragma once

#include "core/data/IDataProvider.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Gallery {

// Keeps values for the run only: the gallery saves nothing.
class MemoryDataProvider final : public DataManagement::IDataProvider {
public:
    void DeleteAll() override { _values.clear(); }
    void ForceSave() override {}
    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override {
        _values[key] = value.Document();
    }
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override {
        auto it = _values.find(key);
        if (it == _values.end()) {
            return DataManagement::EntryMissing();
        }
        slot.SetFromDocument(it->second);
        return {};
    }
    void DeleteEntry(const std::string& key) override { _values.erase(key); }
    bool HasEntry(const std::string& key) const override { return _values.contains(key); }

private:
    std::map<std::string, nlohmann::json> _values;
};

} // namespace Corvane::Gallery
