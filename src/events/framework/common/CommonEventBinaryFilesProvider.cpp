/*
 * Gives an event module access to its own files: each call puts the stored module directory in
 * front of the caller's relative path and forwards to the path helpers. The syncable and
 * downloadable variants differ only in which helper they reach, and nothing is cached between
 * calls.
 */
#include "events/framework/common/CommonEventBinaryFilesProvider.h"

namespace Corvane::Tallyrun::Events::Core {

namespace Paths = PathFilesUtils;

// An empty directory or path answers false before the helper is asked, as a bool cannot carry an
// error.
bool CommonEventBinaryFilesProvider::IsFileExistsSyncable(std::string_view path) const {
    return !_moduleDirectory.empty() && !path.empty() && Paths::IsFileExistsSyncable(_moduleDirectory, path);
}

bool CommonEventBinaryFilesProvider::IsFileExistsDownloadable(std::string_view path) const {
    return !_moduleDirectory.empty() && !path.empty() &&
           Paths::IsFileExistsDownloadable(_moduleDirectory, path);
}

Paths::PathResult<Paths::Bytes>
CommonEventBinaryFilesProvider::TryGetFileBytesSyncable(std::string_view path) const {
    // No check for emptiness here: the failure comes back inside the result, so test it before
    // using the bytes.
    return Paths::TryGetFileBytesSyncable(_moduleDirectory, path);
}

Paths::PathResult<Paths::Bytes>
CommonEventBinaryFilesProvider::TryGetFileBytesDownloadable(std::string_view path) const {
    return Paths::TryGetFileBytesDownloadable(_moduleDirectory, path);
}

Paths::PathResult<DataManagement::CheckedSaveFile::ReadResult>
CommonEventBinaryFilesProvider::TryReadCheckedSyncable(
    std::string_view path, const std::function<bool(std::span<const std::uint8_t>)>& accepts) const {
    // CommonEventDataProviderBase::Read passes a lambda that captures its locals by reference, so
    // `accepts` must not be kept after this call returns.
    return Paths::TryReadCheckedSyncable(_moduleDirectory, path, accepts);
}

Paths::PathResult<void> CommonEventBinaryFilesProvider::TryRemoveFileSyncable(std::string_view path) {
    return Paths::TryRemoveFileSyncable(_moduleDirectory, path);
}

Paths::PathResult<void> CommonEventBinaryFilesProvider::TryRemoveFileDownloadable(std::string_view path) {
    return Paths::TryRemoveFileDownloadable(_moduleDirectory, path);
}

Paths::PathResult<void>
CommonEventBinaryFilesProvider::TrySaveFileSyncable(std::string_view path,
                                                    std::span<const std::uint8_t> bytes) {
    return Paths::TrySaveFileSyncable(_moduleDirectory, path, bytes);
}

Paths::PathResult<void>
CommonEventBinaryFilesProvider::TrySaveFileDownloadable(std::string_view path,
                                                        std::span<const std::uint8_t> bytes) {
    return Paths::TrySaveFileDownloadable(_moduleDirectory, path, bytes);
}

} // namespace Corvane::Tallyrun::Events::Core
