#pragma once

#include "core/data/FolderDataProvider.h"

namespace Corvane::DataManagement {

// One file per key in a folder (the folder joined with the key unchanged),
// holding the object serializer's bytes of the value; a byte array is kept
// as its bytes exactly, so it reads back as written. Writes are atomic.
//
// Reading: a file that cannot be loaded logs the reason as a plain message
// and gives the default (Missing when there is no file, else Unreadable);
// bytes that are not a serialized value log "Failed to deserialize. Reason:
// ..." as an error and give the default (Unreadable); a value of
// another type raises InvalidCastException. Writing: a value that cannot be
// serialized logs "Failed to serialize. Reason: ..." and leaves the file as
// it was; a missing subfolder or another file error raises IOException.
class BinaryFileDataProvider : public FolderDataProvider {
public:
    // An empty `prepath` is refused with ArgumentNullException("prepath");
    // the folder is created with its parents when missing (IOException when
    // that fails).
    explicit BinaryFileDataProvider(const std::string& prepath);

    // No existence test first: a missing file is a load failure (logged).
    DataManagement::EntryRead ReadEntry(const std::string& key, DataSlot& slot) const override;

    void SetEntryAtPath(const std::filesystem::path& fullPath, const DataValue& value) override;
    // A missing file gives the default without a log.
    EntryRead ReadEntryAtPath(const std::filesystem::path& fullPath, DataSlot& slot) const override;

private:
    EntryRead Read(const std::filesystem::path& path, DataSlot& slot) const;
};

} // namespace Corvane::DataManagement
