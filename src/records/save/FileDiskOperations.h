#pragma once

#include "core/data/AtomicFile.h"
#include "records/save/IDiskOperations.h"
#include "records/save/IStorageInfoProvider.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

// Files under a base folder, written through the core's AtomicFile. Errors
// throw: IOException (with the system's error code), or InvalidDataException
// "File is empty" for an empty binary file.
template <class T> class FileDiskOperationsBase : public IDiskOperations<T> {
public:
    // `storageInfo` may be null: then the free space counts as unlimited.
    // `writeOptions` go to every AtomicFile write (tests inject faults).
    // Removes the temporary files that killed writes left below `pathBase`,
    // so it must not be made while another writer works in that folder.
    // Reads take regular files of at most 64 MiB, never through a link.
    FileDiskOperationsBase(std::filesystem::path pathBase,
                           std::shared_ptr<const IStorageInfoProvider> storageInfo,
                           DataManagement::AtomicFile::WriteOptions writeOptions = {});

    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void DeleteAll() override;
    void Write(const std::string& path, T data) override;
    void WriteKeepingBackup(const std::string& path, const std::string& backupPath, T data,
                            std::function<bool(const T& old)> keepOld) override;
    T Read(const std::string& path) override;
    std::optional<T> TryRead(const std::string& path) override;
    SpaceCheck IsEnoughSpace(const T& data) override;
    bool Exists(const std::string& path) override;
    void SetAside(const std::string& path) override;
    void Flush() override {}

    std::filesystem::path FullPath(const std::string& path) const { return _pathBase / path; }

protected:
    virtual T ReadFromFullPath(const std::filesystem::path& fullPath) const = 0;
    virtual std::uint64_t DataSizeInBytes(const T& data) const = 0;

private:
    void EnsureDirectory(const std::filesystem::path& fullPath) const;
    void WriteUnsafe(const std::filesystem::path& fullPath, const T& data) const;

    const std::filesystem::path _pathBase;
    const std::shared_ptr<const IStorageInfoProvider> _storageInfo;
    const DataManagement::AtomicFile::WriteOptions _writeOptions;
};

using Bytes = std::vector<std::uint8_t>;

class FileDiskOperationsBinary final : public FileDiskOperationsBase<Bytes> {
public:
    using FileDiskOperationsBase::FileDiskOperationsBase;

protected:
    Bytes ReadFromFullPath(const std::filesystem::path& fullPath) const override;
    std::uint64_t DataSizeInBytes(const Bytes& data) const override { return data.size(); }
};

// UTF-8 text; its size for the space check is counted in characters.
class FileDiskOperationsString final : public FileDiskOperationsBase<std::string> {
public:
    using FileDiskOperationsBase::FileDiskOperationsBase;

protected:
    std::string ReadFromFullPath(const std::filesystem::path& fullPath) const override;
    std::uint64_t DataSizeInBytes(const std::string& data) const override;
};

} // namespace Corvane::Tallyrun::DataSave
