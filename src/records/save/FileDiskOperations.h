#pragma once

#include "core/data/AtomicFile.h"
#include "records/save/IDiskOperations.h"
#include "records/save/IStorageInfoProvider.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

// Files under a base folder, written through the core's AtomicFile, each
// with its checksum list (core/data/ChecksumList.h). Errors
// throw: IOException (with the system's error code), or InvalidDataException
// "File is empty" for an empty binary file. Reads give the bytes as they are
// (Checks tells damage); a file that fails its checksum is never kept as a
// backup.
template <class T> class FileDiskOperationsBase : public IDiskOperations<T> {
public:
    // `storageInfo` may be null: then the free space counts as unlimited.
    // `writeOptions` go to every AtomicFile write (tests inject faults).
    // Reads take regular files of at most 64 MiB, never through a link.
    // Files are written readable by their owner only (0600), whatever the
    // umask.
    FileDiskOperationsBase(std::filesystem::path pathBase,
                           std::shared_ptr<const IStorageInfoProvider> storageInfo,
                           DataManagement::AtomicFile::WriteOptions writeOptions = {});

    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void DeleteAll() override;
    void Write(const std::string& path, T data) override;
    void WriteTogether(std::vector<std::pair<std::string, T>> files) override;
    void WriteKeepingBackup(const std::string& path, const std::string& backupPath, T data,
                            std::function<bool(const T& old)> keepOld) override;
    T Read(const std::string& path) override;
    std::optional<T> TryRead(const std::string& path) override;
    SpaceCheck IsEnoughSpace(const T& data) override;
    bool Exists(const std::string& path) override;
    bool Checks(const std::string& path, const T& data) override;
    void SetAside(const std::string& path) override;
    void Flush() override {}

    std::filesystem::path FullPath(const std::string& path) const { return _pathBase / path; }

    // Where WriteTogether keeps the new files until all are in place, in the
    // base folder; the constructor finishes one a kill left behind.
    static constexpr const char* JournalName = ".together.journal";
    static constexpr std::size_t MaxJournalBytes = 128 * 1024 * 1024;

protected:
    virtual T ReadFromFullPath(const std::filesystem::path& fullPath) const = 0;
    virtual std::uint64_t DataSizeInBytes(const T& data) const = 0;

private:
    void EnsureDirectory(const std::filesystem::path& fullPath) const;
    void FinishWritingTogether() const;
    void WriteUnsafe(const std::filesystem::path& fullPath, const T& data) const;
    T ReadChecked(const std::filesystem::path& fullPath) const;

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
