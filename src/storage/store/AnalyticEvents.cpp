/*
 * Turns storage failures and recoveries into analytics events. Public methods build a report from
 * a source, a reason and an optional message, then pass it to Send, which cleans the message and
 * hands the event to the main thread dispatcher. Paths under the persistent data directory are
 * shortened on the way, in the source by ExtractRelativePath and in the message by
 * ValidateMessage. Some reports are throttled first, by counters shared across the runtime or by a
 * set of paths kept in each instance.
 */
#include "storage/store/AnalyticEvents.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/api/CorvaneAnalytics.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "storage/store/Disk.h"
#include "storage/store/MigrationInfo.h"
#include "storage/store/ReadResult.h"
#include "storage/store/WriteResult.h"

#include <filesystem>

namespace Corvane::LocalDataStorage {
namespace {

// Per runtime, shared by every store: the callers are on the main thread, so
// these only need to be safe, not exact.
struct Limits {
    // Set by the first out-of-space report and not cleared here, so later ones in the same runtime
    // are dropped.
    std::atomic<bool> OutOfDiskSpaceEventSent{false};
    // Counts attempts, not events sent: it keeps growing after the limit is reached.
    std::atomic<int> IncorrectNamingSentCount{0};
};
Limits& TheLimits() {
    return Core::Runtime::Current().GetOrCreate<Limits>();
}

constexpr std::string_view PersistentDataPathMark = "_persistentDataPath";

// Cuts a UTF-8 text after `limit` characters (code points), never inside one.
void TruncateCharacters(std::string& text, std::size_t limit) {
    // A byte of the form 10xxxxxx continues a character and any other byte starts one, so the cut
    // lands only on a start byte. With limit 2, "aéb" (61 C3 A9 62) is cut at index 3, leaving
    // "aé". A text of exactly limit characters or fewer is left unchanged.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0u) != 0x80u) {
            if (characters == limit) {
                text.resize(i);
                return;
            }
            ++characters;
        }
    }
}

// Must count by the same start-byte test as TruncateCharacters, or the check in ValidateMessage
// and the cut would disagree.
std::size_t CountCharacters(std::string_view text) {
    std::size_t characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return characters;
}

// 1536 bytes give "1.50 KB". The float keeps 24 significant bits, so large sizes are approximate.
std::string Kilobytes(std::int64_t bytes) {
    return Base::Format("{0:0.00} KB", static_cast<float>(bytes) / 1024.0f);
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += " | ";
        }
        joined += parts[i];
    }
    return joined;
}

} // namespace

// Both disk and limitLogs may be empty: without a disk the available space is reported as
// "undefined", and without limitLogs the length limit stays on.
AnalyticEvents::AnalyticEvents(std::string persistentDataPath, std::shared_ptr<const Disk> disk,
                               LimitLogsSetting limitLogs)
    : _persistentDataPath(std::move(persistentDataPath)), _disk(std::move(disk)),
      _limitLogs(std::move(limitLogs)) {}

void AnalyticEvents::SendReadFailure(const ReadResult& readResult) {
    std::string message =
        "failure: " + std::string(Base::NameOf(readResult.FailureReason(), "Unknown")) + " | ";
    message += "backups: " + std::to_string(readResult.Backups.Count()) + " | ";
    message += ExtractExceptionMessage(readResult.Exception());
    Send({ExtractRelativePath(readResult.Backups.FullPath()), "read_failure", std::move(message)});
}

void AnalyticEvents::SendBackupSuccessfullyRestored(const ReadResult& mainReadResult,
                                                    const std::string& fullPath) {
    std::string message =
        "main failure: " + std::string(Base::NameOf(mainReadResult.FailureReason(), "Unknown")) + "  | ";
    message += ExtractExceptionMessage(mainReadResult.Exception());
    Send({ExtractRelativePath(fullPath), "restore_backup_success", std::move(message)});
}

void AnalyticEvents::SendBackupRestoreFailure(const ReadResult& readResult, const std::string& fullPath) {
    std::string message =
        "failure: " + std::string(Base::NameOf(readResult.FailureReason(), "Unknown")) + "  | ";
    message += ExtractExceptionMessage(readResult.Exception());
    Send({ExtractRelativePath(fullPath), "restore_backup_failure", std::move(message)});
}

// A nullopt message leaves the "message" parameter out of the event, which differs from sending an
// empty text.
void AnalyticEvents::SendAllBackupsRestoreFailure(const std::string& fullPath) {
    Send({ExtractRelativePath(fullPath), "all_backups_restore_failure", std::nullopt});
}

void AnalyticEvents::SendDeserializationFailure(const std::string& fullPath) {
    Send({ExtractRelativePath(fullPath), "deserialization_failure", std::nullopt});
}

void AnalyticEvents::SendWriteFailure(const WriteResult& writeResult, const std::string& fullPath,
                                      std::optional<std::int64_t> fileSizeBytes) {
    // A cancelled write is not reported as a failure.
    if (writeResult.FailureReason() == WriteFailureReason::OperationCanceled) {
        return;
    }
    // The order of the tests matters: exchange runs only for out-of-space failures, so other
    // failures do not use up the single report. It returns the old value, so the first caller gets
    // false and goes on.
    if (writeResult.FailureReason() == WriteFailureReason::OutOfDiskSpace &&
        TheLimits().OutOfDiskSpaceEventSent.exchange(true)) {
        return;
    }
    const std::string fileSize = fileSizeBytes ? Kilobytes(*fileSizeBytes) : std::string("undefined");
    std::string where = writeResult.Backups.PathToDirectory();
    // The free space is asked for the most specific place known: the backup directory, else the
    // file's path, else the persistent data directory.
    if (where.empty()) {
        where = fullPath.empty() ? _persistentDataPath : fullPath;
    }
    const std::optional<std::int64_t> available = _disk ? _disk->GetAvailableBytes(where) : std::nullopt;
    std::string message =
        "failure: " + std::string(Base::NameOf(writeResult.FailureReason(), "Unknown")) + " | ";
    message += "available: " + (available ? Kilobytes(*available) : std::string("undefined"));
    message += " | file size: " + fileSize + " | ";
    message += ExtractExceptionMessage(writeResult.Exception());
    Send({ExtractRelativePath(fullPath), "write_failure", std::move(message)});
}

void AnalyticEvents::SendDeleteFailure(std::string_view message, const std::string& fullPath) {
    Send({ExtractRelativePath(fullPath), "delete_failure", std::string(message)});
}

void AnalyticEvents::SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                                          std::exception_ptr exception) {
    // "null" marks a missing list of paths; a list that is present but empty gives an empty source
    // instead.
    std::string source = "null";
    if (info.FullPathsFromEarlyToLate) {
        std::vector<std::string> relative;
        for (const std::string& path : *info.FullPathsFromEarlyToLate) {
            relative.push_back(ExtractRelativePath(path));
        }
        source = Join(relative);
    }
    std::string message = "failure: " + std::string(Base::NameOf(reason, "Unknown")) + " | ";
    message += "target file name: " + info.TargetFileName;
    message += " | target directory: " + ExtractRelativePath(info.TargetDirectory) + " | ";
    if (exception) {
        message += ExceptionMessage(exception);
    }
    Send({std::move(source), "migration_failure", std::move(message)});
}

void AnalyticEvents::SendIncorrectBackupNamingError(const std::vector<std::string>& backups) {
    // fetch_add returns the count before this call, so with a limit of 3 the calls seeing 0, 1 and
    // 2 pass and the one seeing 3 is dropped.
    if (TheLimits().IncorrectNamingSentCount.fetch_add(1) >= IncorrectNamingSentLimit) {
        return;
    }
    std::vector<std::string> relative;
    for (const std::string& path : backups) {
        relative.push_back(ExtractRelativePath(path));
    }
    Send({Join(relative), "incorrect_backup_naming_failure", std::nullopt});
}

void AnalyticEvents::SendNotAFileAtCopyName(const std::string& path) {
    {
        // The lock covers only the set and is released before sending. The insert fails for a path
        // seen before, so each path is passed on once per instance, and it stays recorded even if
        // the shared naming limit then drops the report.
        std::lock_guard lock(_notAFileLock);
        if (!_notAFileReported.insert(path).second) {
            return;
        }
    }
    SendIncorrectBackupNamingError({path});
}

void AnalyticEvents::SendIncorrectPathOnDataWrapperCreation(std::string_view directory,
                                                            std::string_view fileName,
                                                            std::string_view wrapperName,
                                                            std::string_view exceptionMessage) {
    std::string message = "directory: " + std::string(directory);
    message += " | file name: " + std::string(fileName);
    message += " | wrapper name: " + std::string(wrapperName) + " | ";
    message += exceptionMessage;
    // No source is given, so that parameter is left out; the path parts travel in the message,
    // where ValidateMessage replaces the persistent data path.
    Send({std::nullopt, "incorrect_path_on_data_wrapper_creation", std::move(message)});
}

void AnalyticEvents::SendUnexpectedTaskException(std::exception_ptr exception) {
    Send({std::nullopt, "unexpected_task_exception", ExceptionMessage(exception) + " | "});
}

std::string AnalyticEvents::ExtractRelativePath(const std::string& fullPath) const {
    if (fullPath.empty()) {
        return {};
    }
    if (_persistentDataPath.empty()) {
        return fullPath;
    }
    try {
        // Works on the text of the paths without touching the disk. With the root "/data/app",
        // "/data/app/saves/a.bin" becomes "saves/a.bin" and "/data/other" becomes "../other". The
        // result is empty when the two cannot be related, such as an absolute and a relative path,
        // and then the full path is kept.
        const std::filesystem::path relative =
            std::filesystem::path(fullPath).lexically_relative(std::filesystem::path(_persistentDataPath));
        return relative.empty() ? fullPath : relative.string();
    } catch (const std::exception&) {
        return fullPath;
    }
}

std::string AnalyticEvents::ValidateMessage(std::string message) {
    if (!_persistentDataPath.empty()) {
        // The search resumes after the inserted mark, so the mark itself is not searched again and
        // the loop ends. The empty path is excluded above because it would match at every
        // position. With the path "/data/app", "open /data/app/x" becomes "open
        // _persistentDataPath/x".
        for (std::size_t at = message.find(_persistentDataPath); at != std::string::npos;
             at = message.find(_persistentDataPath, at + PersistentDataPathMark.size())) {
            message.replace(at, _persistentDataPath.size(), PersistentDataPathMark);
        }
    }
    // Runs after the replacement, since a path cut in half would no longer be found and replaced.
    // At exactly DefaultLengthLimit characters the test passes but the cut changes nothing.
    if (IsLengthLimitEnabled() && CountCharacters(message) > DefaultLengthLimit - 1) {
        TruncateCharacters(message, DefaultLengthLimit);
    }
    return message;
}

bool AnalyticEvents::IsLengthLimitEnabled() {
    if (_isConfigLoaded.load()) {
        return _isLogLengthLimitEnabled.load();
    }
    const std::optional<std::int32_t> setting = _limitLogs ? _limitLogs() : std::nullopt;
    // While the setting is unknown the limit applies and nothing is cached, so the next message
    // asks again.
    if (!setting) {
        return true;
    }
    // The value is stored before the flag, so a thread that sees the flag set also reads the right
    // value. Only a setting of 1 turns the limit on.
    _isLogLengthLimitEnabled.store(*setting == 1);
    _isConfigLoaded.store(true);
    return *setting == 1;
}

std::string AnalyticEvents::ExtractExceptionMessage(std::exception_ptr exception) {
    if (!exception) {
        return {};
    }
    // No stack trace travels with a C++ exception; the part stays empty.
    return ExceptionMessage(exception) + " | ";
}

std::string AnalyticEvents::ExceptionMessage(std::exception_ptr exception) {
    return Base::ExceptionMessage(exception);
}

void AnalyticEvents::Send(Report report) {
    if (report.Message) {
        report.Message = ValidateMessage(std::move(*report.Message));
    }
    // The lambda owns the report and does not capture this, so it may run after this object is
    // gone. ValidateMessage needs members and therefore runs before it.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([report = std::move(report)] {
        Platform::CorvaneAnalytics& builder = Platform::CorvaneAnalytics::Create(EventName);
        builder.AddParam("module", ModuleName).AddParam("version", ModuleVersion);
        if (report.Source) {
            builder.AddParam("source", *report.Source);
        }
        builder.AddParam("reason", report.Reason);
        if (report.Message) {
            builder.AddParamWithValidation("message", *report.Message);
        }
        builder.Send(false, "SendAsync");
    });
}

} // namespace Corvane::LocalDataStorage
