/*
 * Declares a data provider that keeps its entries in memory behind a pointer to a private struct,
 * so including code does not see the JSON type.
 */
#pragma once

#include "core/data/IDataProvider.h"

#include <memory>
#include <string>

namespace Corvane::Gallery {

// Keeps values for the run only: the gallery saves nothing.
class MemoryDataProvider final : public DataManagement::IDataProvider {
public:
    MemoryDataProvider();
    // Defined in the source file, where Values is complete; unique_ptr cannot delete an incomplete
    // type.
    ~MemoryDataProvider() override;
    MemoryDataProvider(const MemoryDataProvider&) = delete;
    MemoryDataProvider& operator=(const MemoryDataProvider&) = delete;

    void DeleteAll() override;
    // Nothing is buffered for a later write, so there is nothing to flush.
    void ForceSave() override {}
    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override;
    void DeleteEntry(const std::string& key) override;
    bool HasEntry(const std::string& key) const override;

private:
    // The documents by key.
    struct Values;
    std::unique_ptr<Values> _values;
};

} // namespace Corvane::Gallery
