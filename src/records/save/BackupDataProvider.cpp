#include "records/save/BackupDataProvider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

using DataManagement::DataSlot;
using DataManagement::DataValue;

template <class TStorage> std::string BackupDataProvider<TStorage>::BackupKey(const std::string& basePath) {
    const std::size_t dot = basePath.rfind('.');
    if (dot == std::string::npos) {
        return basePath + ".backup";
    }
    return basePath.substr(0, dot) + ".backup" + basePath.substr(dot);
}

template <class TStorage>
void BackupDataProvider<TStorage>::SetEntry(const std::string& key, const DataValue& value) {
    auto stored = this->Serializer().Serialize(value);
    if (!stored) {
        this->LogException(key, stored.Error(), Platform::ExceptionReason::write_exception);
        return;
    }
    // The old main file becomes the backup only when it still reads as this
    // type; the check runs on the writer's thread with a slot of its own.
    std::shared_ptr<DataSlot> probe = value.MakeSlot();
    auto keepOld = [serializer = this->SharedSerializer(), probe](const TStorage& old) {
        return serializer->Deserialize(old, *probe).HasValue();
    };
    this->Disk().WriteKeepingBackup(key, BackupKey(key), std::move(*stored), std::move(keepOld));
}

template <class TStorage>
DataManagement::EntryRead BackupDataProvider<TStorage>::ReadEntry(const std::string& key,
                                                                  DataSlot& slot) const {
    IDiskOperations<TStorage>& disk = this->Disk();
    const std::string backupKey = BackupKey(key);
    std::optional<DataManagement::EntryRead> mainFailure;
    if (const std::optional<TStorage> stored = disk.TryRead(key)) {
        DataManagement::EntryRead read = this->Convert(key, key, *stored, slot);
        if (read) {
            return read;
        }
        if (IsValueType(slot)) {
            // A number that fails to convert reads as zero (through GetValue),
            // as it always has; the backup is not consulted and the file stays.
            slot.EmplaceObject();
            return read;
        }
        mainFailure = std::move(read);
    }
    DataManagement::EntryRead found = DataManagement::EntryMissing();
    if (const std::optional<TStorage> backup = disk.TryRead(backupKey)) {
        found = this->Convert(key, backupKey, *backup, slot);
    }
    // Set aside only now that the backup was tried, so its bytes are kept.
    if (mainFailure) {
        disk.SetAside(key);
        if (!found) {
            return *mainFailure;
        }
    }
    return found;
}

template <class TStorage> void BackupDataProvider<TStorage>::DeleteEntry(const std::string& key) {
    this->Disk().Delete(key);
    this->Disk().Delete(BackupKey(key));
}

template class BackupDataProvider<std::vector<std::uint8_t>>;
template class BackupDataProvider<std::string>;

} // namespace Corvane::Tallyrun::DataSave
