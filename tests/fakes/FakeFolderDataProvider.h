#pragma once

#include "core/data/IDataProvider.h"

#include <filesystem>

namespace Corvane::Fakes {

// A key-value provider with one JSON file per key below a folder, making the
// key's subfolders as needed, so tests can list what was saved.
class FakeFolderDataProvider final : public DataManagement::IDataProvider {
public:
    explicit FakeFolderDataProvider(std::filesystem::path root) : _root(std::move(root)) {}

    void DeleteAll() override;
    void ForceSave() override {}
    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override;
    void DeleteEntry(const std::string& key) override;
    bool HasEntry(const std::string& key) const override;

private:
    std::filesystem::path _root;
};

} // namespace Corvane::Fakes
