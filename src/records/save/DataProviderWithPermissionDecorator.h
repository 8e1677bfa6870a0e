#pragma once

#include "core/data/IDataProvider.h"
#include "records/save/IDataProviderPermission.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

// Holds back writes while saving is not allowed and replays them, in the
// order they were made, once it is (two writes of one key both replay, so
// the later wins). Reads, deletes and the rest pass at once whatever the
// permission: a read while writes are held back sees the file, not the held
// value, and a delete then is undone by the replay. An error of a replayed
// write reaches the caller of SetIsAllowed; the writes after it stay held.
// Allowed from construction. Main thread only.
class DataProviderWithPermissionDecorator final : public DataManagement::IDataProvider,
                                                  public IDataProviderPermission {
public:
    explicit DataProviderWithPermissionDecorator(
        std::shared_ptr<DataManagement::IDataProvider> implementation);

    bool IsAllowed() const override { return _isAllowed; }
    void SetIsAllowed(bool allowed) override;
    // The writes waiting for permission.
    std::size_t HeldBackWrites() const { return _saveActionsBuffer.size(); }

    void DeleteAll() override { _implementation->DeleteAll(); }
    void ForceSave() override { _implementation->ForceSave(); }
    void HoldWrites() override { _implementation->HoldWrites(); }
    void ReleaseWrites() override { _implementation->ReleaseWrites(); }
    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override {
        return _implementation->ReadEntry(key, slot);
    }
    void DeleteEntry(const std::string& key) override { _implementation->DeleteEntry(key); }
    bool HasEntry(const std::string& key) const override { return _implementation->HasEntry(key); }

private:
    const std::shared_ptr<DataManagement::IDataProvider> _implementation;
    std::vector<std::pair<std::string, std::unique_ptr<DataManagement::DataValue>>> _saveActionsBuffer;
    bool _isAllowed = true;
};

} // namespace Corvane::Tallyrun::DataSave
