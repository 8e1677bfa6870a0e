#pragma once

#include "core/data/IDataProvider.h"

namespace Corvane::Fakes {

// Keeps nothing: every read finds the entry missing, so records stay in
// their managers' memory and no best score is ever stored.
struct DiscardingDataProvider final : DataManagement::IDataProvider {
    void DeleteAll() override {}
    void ForceSave() override {}
    void SetEntry(const std::string&, const DataManagement::DataValue&) override {}
    DataManagement::EntryRead ReadEntry(const std::string&, DataManagement::DataSlot&) const override {
        return DataManagement::EntryMissing();
    }
    void DeleteEntry(const std::string&) override {}
    bool HasEntry(const std::string&) const override { return false; }
};

} // namespace Corvane::Fakes
