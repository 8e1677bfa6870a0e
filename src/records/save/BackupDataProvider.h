#pragma once

#include "records/save/DataProvider.h"

#include <string>

namespace Corvane::Tallyrun::DataSave {

// A data provider that keeps the version before the last save of every key
// under BackupKey(key) and reads it when the main file is missing or cannot
// be read. Each save copies the current main file to the backup (only when
// it still reads as the saved type) and then replaces the main file, both
// crash-safe, so a kill at any moment leaves a readable main file or backup.
// The backup is never copied back: after a damaged or deleted main file the
// next save writes a new one and keeps the backup as it is. HasKey looks at
// the main file only; Delete removes both.
template <class TStorage> class BackupDataProvider final : public DataProvider<TStorage> {
public:
    using DataProvider<TStorage>::DataProvider;

    // ".backup" before the last dot of the whole key ("save/profile.bin" gives
    // "save/profile.backup.bin"), or at the end when there is no dot.
    static std::string BackupKey(const std::string& basePath);

    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override;
    void DeleteEntry(const std::string& key) override;

protected:
    std::string_view SourceName() const override { return "BackupDataProvider`1"; }
};

} // namespace Corvane::Tallyrun::DataSave
