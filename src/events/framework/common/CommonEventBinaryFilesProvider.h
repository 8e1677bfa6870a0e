#pragma once

#include "events/framework/paths/PathFilesUtils.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// A module's files under the framework's two roots: root / ModuleDirectory /
// path. Until Initialize the directory is empty, so nothing exists and every
// read, save and remove fails with "Submodule path is null". Writes replace
// the file crash-safely; a syncable one is written with its checksum list
// and backup. Main thread.
class CommonEventBinaryFilesProvider {
public:
    virtual ~CommonEventBinaryFilesProvider() = default;

    virtual void Initialize(std::string moduleDirectory) { _moduleDirectory = std::move(moduleDirectory); }
    const std::string& ModuleDirectory() const { return _moduleDirectory; }

    virtual bool IsFileExistsSyncable(std::string_view path) const;
    virtual bool IsFileExistsDownloadable(std::string_view path) const;
    virtual PathFilesUtils::PathResult<PathFilesUtils::Bytes>
    TryGetFileBytesSyncable(std::string_view path) const;
    virtual PathFilesUtils::PathResult<PathFilesUtils::Bytes>
    TryGetFileBytesDownloadable(std::string_view path) const;
    // The module's saved record, checked against its list and by `accepts`,
    // with its backup answering for a damaged file (PathFilesUtils).
    virtual PathFilesUtils::PathResult<DataManagement::CheckedSaveFile::ReadResult>
    TryReadCheckedSyncable(std::string_view path,
                           const std::function<bool(std::span<const std::uint8_t>)>& accepts) const;
    // A missing file counts as removed.
    virtual PathFilesUtils::PathResult<void> TryRemoveFileSyncable(std::string_view path);
    virtual PathFilesUtils::PathResult<void> TryRemoveFileDownloadable(std::string_view path);
    virtual PathFilesUtils::PathResult<void> TrySaveFileSyncable(std::string_view path,
                                                                 std::span<const std::uint8_t> bytes);
    virtual PathFilesUtils::PathResult<void> TrySaveFileDownloadable(std::string_view path,
                                                                     std::span<const std::uint8_t> bytes);

private:
    std::string _moduleDirectory;
};

} // namespace Corvane::Tallyrun::Events::Core
