#pragma once

#include "core/data/FileDataType.h"
#include "core/data/IBinaryDataProvider.h"
#include "core/di/Bindable.h"

#include <filesystem>

namespace Corvane::DataManagement {

// Files below one folder: the folder of a storage root joined with a
// subfolder, fixed at construction and created only when a file is saved.
// Keys are relative paths below it and may name subfolders, which SaveData
// creates. A key that would lead outside the folder (an absolute path, or
// ".." steps) is refused: GetSaveKey throws ArgumentException("key") and the
// other operations return false. A saved file holds exactly the given bytes
// and is replaced atomically (AtomicFile). For the main thread.
class FileBinaryDataProvider : public virtual Core::Bindable, public IBinaryDataProvider {
public:
    // A value outside FileDataType is refused as GetPathForDataType does.
    FileBinaryDataProvider(FileDataType dataType, const std::string& subfolder);

    // The storage root's folder; another value throws ArgumentException
    // "There is no save path for type: " and the value in decimal.
    static std::string GetPathForDataType(FileDataType dataType);

    // False with no bytes when the file is missing or cannot be read; an
    // empty file gives true and an empty array.
    std::optional<Bytes> GetData(const std::string& key) const override;
    // False when the folder cannot be made or the file cannot be written;
    // the old content then stays.
    bool SaveData(const std::string& key, std::span<const std::uint8_t> data) override;
    // True when the file is gone afterwards and its folder exists (a file
    // that never existed included); false when the folder is missing.
    bool RemoveData(const std::string& key) override;
    std::string GetSaveKey(const std::string& key) const override;

private:
    // Nullopt for a key that leaves the folder.
    std::optional<std::filesystem::path> PathOf(const std::string& key) const;

    const std::filesystem::path _path;
};

} // namespace Corvane::DataManagement
