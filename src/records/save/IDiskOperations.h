#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

struct SpaceCheck {
    bool IsEnough = false;
    std::uint64_t DataBytes = 0;
    std::uint64_t BytesAvailable = 0;
};

// Whole files of the stored form T (bytes or text) under paths relative to
// one base folder ("save/profile.bin"); an absolute path is used as it is.
// The file implementation throws on errors; DiskOperationsSafeDecorator
// turns them into reports, QueuedDiskOperations moves writes off the
// caller's thread.
template <class T> class IDiskOperations {
public:
    virtual ~IDiskOperations() = default;

    // Replaces `to` (file or folder) by the file `from`; nothing when `from`
    // is missing.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    // The file, or else the folder with everything in it.
    virtual void Delete(const std::string& path) = 0;
    // Every file directly in the base folder; sub-folders stay.
    virtual void DeleteAll() = 0;
    // Crash-safe: after a kill at any moment the file holds the old or the
    // new data, never a mix. Missing folders are made.
    virtual void Write(const std::string& path, T data) = 0;
    // Write of several files as one: after a kill at any moment either every
    // file holds its new data or every one its old.
    virtual void WriteTogether(std::vector<std::pair<std::string, T>> files) = 0;
    // Write, after copying the file now at `path` to `backupPath` when
    // `keepOld` accepts its content; an unusable old file never replaces a
    // backup.
    virtual void WriteKeepingBackup(const std::string& path, const std::string& backupPath, T data,
                                    std::function<bool(const T& old)> keepOld) = 0;
    virtual T Read(const std::string& path) = 0;
    // Nullopt when there is no file at the path.
    virtual std::optional<T> TryRead(const std::string& path) = 0;
    virtual SpaceCheck IsEnoughSpace(const T& data) = 0;
    // A file (not a folder) at the path.
    virtual bool Exists(const std::string& path) = 0;
    // Whether `data`, as read from `path`, is what was saved there: false
    // when the checksum the store keeps beside the file does not match (the
    // file is damaged even if it still decodes). A file saved before there
    // were checksums always checks.
    virtual bool Checks(const std::string& path, const T& data) = 0;
    // Renames an unreadable file to path + ".corrupt", replacing an older
    // one, so its bytes are kept for one generation instead of erased.
    virtual void SetAside(const std::string& path) = 0;
    // Returns once every write handed over before is on the disk.
    virtual void Flush() = 0;
};

inline constexpr const char* CorruptPostfix = ".corrupt";

} // namespace Corvane::Tallyrun::DataSave
