/*
 * Runs each disk operation of the wrapped object inside a try block and turns whatever it throws
 * into a report, after which the caller goes on as if the call had returned. The three writing
 * methods share ReportWriteError, which tells the failure list and then picks one report by the
 * kind of error. The other methods log directly through LogException. TryRead also uses the kind
 * of error, to decide whether a file it could not read is passed on to SetAside.
 */
#include "records/save/DiskOperationsSafeDecorator.h"

#include "base/Exceptions.h"
#include "core/api/NoGameErrors.h"
#include "core/data/IOException.h"
#include "core/data/RequiredArgument.h"

#include <cerrno>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

using Platform::ExceptionReason;
using Platform::IGameErrorsAndExceptionsAnalyticsSender;

namespace {

enum class WriteErrorKind { OutOfSpace, AccessDenied, Other };

// Folds only the ASCII letters A to Z; other bytes must match exactly. A part longer than the text
// fails the loop condition at once and gives false. The sum i + part.size() keeps the unsigned
// sizes from wrapping, as a subtraction could.
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t j = 0; j < part.size() && same; ++j) {
            same = lower(text[i + j]) == lower(part[j]);
        }
        if (same) {
            return true;
        }
    }
    return false;
}

// Rethrowing is how the type behind an exception_ptr is found. Anything but an IOException ends as
// Other.
WriteErrorKind KindOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DataManagement::IOException& e) {
        // The errno constants below are compared only with codes of the generic category. A code
        // of another category becomes 0, which equals none of them, and then only the message can
        // decide: "No space left on device" still gives OutOfSpace through "no space".
        const int code = e.Code().category() == std::generic_category() ? e.Code().value() : 0;
        if (code == ENOSPC || code == EDQUOT || ContainsIgnoreCase(e.what(), "disk full") ||
            ContainsIgnoreCase(e.what(), "no space")) {
            return WriteErrorKind::OutOfSpace;
        }
        if (code == EACCES || code == EPERM || code == EROFS) {
            return WriteErrorKind::AccessDenied;
        }
    } catch (...) {
    }
    return WriteErrorKind::Other;
}

void LogException(IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view path,
                  std::exception_ptr error, bool isRead, std::string_view callerName) {
    const std::string message = Base::ExceptionMessage(error);
    errors.SendGameHandledException(
        std::string("DiskOperationsSafeDecorator.").append(callerName),
        isRead ? ExceptionReason::read_exception : ExceptionReason::write_exception, path, message);
}

} // namespace

// _errors is used without a null check throughout, so it has to be filled here even when no sender
// is given. _failures may stay null and is tested before each use.
template <class T>
DiskOperationsSafeDecorator<T>::DiskOperationsSafeDecorator(
    std::shared_ptr<IDiskOperations<T>> implementation,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors,
    std::shared_ptr<SaveFailures> failures)
    : _implementation(DataManagement::RequiredArgument(std::move(implementation), "implementation")),
      _errors(Platform::NoGameErrors::Or(std::move(errors))), _failures(std::move(failures)) {}

template <class T> void DiskOperationsSafeDecorator<T>::Move(const std::string& from, const std::string& to) {
    try {
        _implementation->Move(from, to);
    } catch (...) {
        // Reported under the target path; the source path is not passed on.
        LogException(*_errors, to, std::current_exception(), false, "Move");
    }
}

template <class T> void DiskOperationsSafeDecorator<T>::Delete(const std::string& path) {
    try {
        _implementation->Delete(path);
    } catch (...) {
        LogException(*_errors, path, std::current_exception(), false, "Delete");
    }
}

template <class T> void DiskOperationsSafeDecorator<T>::DeleteAll() {
    try {
        _implementation->DeleteAll();
    } catch (...) {
        LogException(*_errors, "All", std::current_exception(), false, "DeleteAll");
    }
}

template <class T>
void DiskOperationsSafeDecorator<T>::ReportWriteError(const std::string& path, const T& data,
                                                      std::exception_ptr error) {
    // Told before the kind is worked out, so a failed write is recorded whichever report follows.
    if (_failures) {
        _failures->WriteFailed(path, Base::ExceptionMessage(error));
    }
    const auto& sender = _errors;
    switch (KindOf(error)) {
    case WriteErrorKind::OutOfSpace: {
        // Asked only for the two figures in the report. IsEnough is not looked at, since the error
        // itself has already settled the kind.
        const SpaceCheck space = _implementation->IsEnoughSpace(data);
        sender->SendOutOfSpaceError("DiskOperationsSafeDecorator.Write", path, space.DataBytes,
                                    space.BytesAvailable);
        break;
    }
    case WriteErrorKind::AccessDenied:
        sender->SendUnauthorisedAccessException("DiskOperationsSafeDecorator.Write", path,
                                                Base::ExceptionMessage(error), false);
        break;
    case WriteErrorKind::Other:
        LogException(*_errors, path, error, false, "Write");
        break;
    }
}

template <class T> void DiskOperationsSafeDecorator<T>::Write(const std::string& path, T data) {
    try {
        // Passed as a copy, not moved, because the catch block still needs the content to measure
        // its size.
        _implementation->Write(path, data);
    } catch (...) {
        ReportWriteError(path, data, std::current_exception());
    }
}

template <class T>
void DiskOperationsSafeDecorator<T>::WriteTogether(std::vector<std::pair<std::string, T>> files) {
    try {
        // Copied for the same reason: the catch block walks the list again.
        _implementation->WriteTogether(files);
    } catch (...) {
        const auto error = std::current_exception();
        // One error stands for the whole group, so three files give three reports, even if the
        // first was already in place when the second failed.
        for (const auto& [path, data] : files) {
            ReportWriteError(path, data, error);
        }
    }
}

template <class T>
void DiskOperationsSafeDecorator<T>::WriteKeepingBackup(const std::string& path,
                                                        const std::string& backupPath, T data,
                                                        std::function<bool(const T& old)> keepOld) {
    try {
        // The error may come from the backup alone: FileDiskOperationsBase writes the new content
        // first and then rethrows the backup's error. It is reported under the main path all the
        // same.
        _implementation->WriteKeepingBackup(path, backupPath, data, std::move(keepOld));
    } catch (...) {
        ReportWriteError(path, data, std::current_exception());
    }
}

// Unlike TryRead, this leaves the unreadable file where it is.
template <class T> T DiskOperationsSafeDecorator<T>::Read(const std::string& path) {
    try {
        return _implementation->Read(path);
    } catch (...) {
        LogException(*_errors, path, std::current_exception(), true, "Read");
        return T{};
    }
}

template <class T> std::optional<T> DiskOperationsSafeDecorator<T>::TryRead(const std::string& path) {
    try {
        // A missing file comes back from here as nullopt without an error, so it is neither
        // reported nor set aside.
        return _implementation->TryRead(path);
    } catch (...) {
        LogException(*_errors, path, std::current_exception(), true, "TryRead");
        // A file the process may not read is not damaged: it stays as it is
        // (start-up refuses such a folder before anything is played).
        if (KindOf(std::current_exception()) == WriteErrorKind::AccessDenied) {
            return std::nullopt;
        }
    }
    // Reached only after an error other than a refused access, such as "File is empty" for a
    // binary file of no bytes. SetAside catches its own errors, so the caller gets nullopt even if
    // the rename fails.
    SetAside(path);
    return std::nullopt;
}

template <class T> bool DiskOperationsSafeDecorator<T>::Checks(const std::string& path, const T& data) {
    try {
        return _implementation->Checks(path, data);
    } catch (...) {
        LogException(*_errors, path, std::current_exception(), true, "Checks");
        // False would claim a mismatch that was never found.
        return true;
    }
}

template <class T> void DiskOperationsSafeDecorator<T>::SetAside(const std::string& path) {
    try {
        // Must come before FileDamaged: if it throws, the file is still in its place and only the
        // log hears of it.
        _implementation->SetAside(path);
        if (_failures) {
            _failures->FileDamaged(path);
        }
    } catch (...) {
        LogException(*_errors, path, std::current_exception(), false, "SetAside");
    }
}

template <class T> void DiskOperationsSafeDecorator<T>::Flush() {
    try {
        _implementation->Flush();
    } catch (...) {
        LogException(*_errors, "All", std::current_exception(), false, "Flush");
    }
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A further T needs its own line.
template class DiskOperationsSafeDecorator<std::vector<std::uint8_t>>;
template class DiskOperationsSafeDecorator<std::string>;

} // namespace Corvane::Tallyrun::DataSave
