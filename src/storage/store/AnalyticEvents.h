#pragma once

#include "storage/store/FailureReasons.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::LocalDataStorage {

class Disk;
struct MigrationInfo;
class ReadResult;
class WriteResult;

// The store's failure reports. The store never shows a failure to the player
// and never throws for bad files; every failure, and every rescue from an
// older copy, becomes one "game_handled_exception" event with the module
// "local_data_storage". A report may be built on any thread; it is always
// sent from the main thread (through the main-thread dispatcher), so tests
// see it after draining the dispatcher.
class AnalyticEvents {
public:
    static constexpr std::string_view EventName = "game_handled_exception";
    static constexpr std::string_view ModuleName = "local_data_storage";
    static constexpr std::string_view ModuleVersion = "1.1.0";
    static constexpr std::size_t DefaultLengthLimit = 128;
    static constexpr int IncorrectNamingSentLimit = 20;
    static constexpr std::string_view LimitLogsParamName = "lds_limit_logs";

    // The remote setting "lds_limit_logs": none while it cannot be known yet
    // (no project context, or the remote configuration not loaded). Called
    // from whichever thread builds a report, so it must be thread-safe.
    using LimitLogsSetting = std::function<std::optional<std::int32_t>()>;

    AnalyticEvents(std::string persistentDataPath, std::shared_ptr<const Disk> disk,
                   LimitLogsSetting limitLogs = {});

    void SendReadFailure(const ReadResult& readResult);
    void SendBackupSuccessfullyRestored(const ReadResult& mainReadResult, const std::string& fullPath);
    void SendBackupRestoreFailure(const ReadResult& readResult, const std::string& fullPath);
    void SendAllBackupsRestoreFailure(const std::string& fullPath);
    void SendDeserializationFailure(const std::string& fullPath);
    // Asks the disk for the free space on the calling thread. Nothing for
    // OperationCanceled; OutOfDiskSpace only the first time in the runtime.
    void SendWriteFailure(const WriteResult& writeResult, const std::string& fullPath,
                          std::optional<std::int64_t> fileSizeBytes);
    void SendDeleteFailure(std::string_view message, const std::string& fullPath);
    void SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                              std::exception_ptr exception = nullptr);
    // Reports the first 20 calls of the runtime.
    void SendIncorrectBackupNamingError(const std::vector<std::string>& backups);
    // A folder standing at a copy's name, reported (as a badly named copy)
    // once per path for the life of this object: every save meets it again.
    void SendNotAFileAtCopyName(const std::string& path);
    void SendIncorrectPathOnDataWrapperCreation(std::string_view directory, std::string_view fileName,
                                                std::string_view wrapperName,
                                                std::string_view exceptionMessage);
    void SendUnexpectedTaskException(std::exception_ptr exception);

    // The path relative to the persistent data folder; empty for an empty
    // path; the path itself when it cannot be made relative.
    std::string ExtractRelativePath(const std::string& fullPath) const;
    // The data folder's path replaced by "_persistentDataPath", then cut to
    // 128 characters while the length limit is on.
    std::string ValidateMessage(std::string message);
    bool IsLengthLimitEnabled();

    // "message | stack trace" of an exception; empty for none.
    static std::string ExtractExceptionMessage(std::exception_ptr exception);
    // The exception's own message.
    static std::string ExceptionMessage(std::exception_ptr exception);

private:
    struct Report {
        std::optional<std::string> Source;
        std::string Reason;
        std::optional<std::string> Message;
    };
    void Send(Report report);

    std::string _persistentDataPath;
    std::shared_ptr<const Disk> _disk;
    LimitLogsSetting _limitLogs;
    std::atomic<bool> _isConfigLoaded{false};
    std::atomic<bool> _isLogLengthLimitEnabled{true};
    std::mutex _notAFileLock;
    std::set<std::string> _notAFileReported;
};

} // namespace Corvane::LocalDataStorage
