#pragma once

#include "core/data/IDataProvider.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::DataSave {

// Puts every key of its callers under a folder prefix ("save/rate" and
// "rate_time" give "save/rate/rate_time"). DeleteAll and ForceSave act on the
// whole wrapped provider, not on the prefix alone.
class DataProviderKeyDecorator final : public DataManagement::IDataProvider {
public:
    DataProviderKeyDecorator(std::shared_ptr<DataManagement::IDataProvider> implementation,
                             std::string keyPrefix);

    void DeleteAll() override { _implementation->DeleteAll(); }
    void ForceSave() override { _implementation->ForceSave(); }
    void HoldWrites() override { _implementation->HoldWrites(); }
    void ReleaseWrites() override { _implementation->ReleaseWrites(); }
    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override;
    void DeleteEntry(const std::string& key) override;
    bool HasEntry(const std::string& key) const override;

private:
    std::string CombinedKey(const std::string& path) const;

    const std::shared_ptr<DataManagement::IDataProvider> _implementation;
    const std::string _keyPrefix;
};

} // namespace Corvane::Tallyrun::DataSave
