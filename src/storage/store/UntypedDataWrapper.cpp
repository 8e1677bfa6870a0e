/*
 * Carries out the byte-level reads, writes and deletion of one file by passing its path to the IO
 * object. Initialize has to come first, as the other operations use the members it sets.
 * ReadDecoded walks back through older copies when the newest is refused, and both write methods
 * pass failures to OnWriteFailed.
 */
#include "storage/store/UntypedDataWrapper.h"

#include "core/data/SaveNotices.h"
#include "core/tasks/TaskExceptions.h"
#include "storage/store/AnalyticEvents.h"
#include "storage/store/IO.h"

namespace Corvane::LocalDataStorage {

void UntypedDataWrapper::Initialize(std::shared_ptr<LocalDataStorage::IO> io,
                                    std::shared_ptr<AnalyticEvents> analytic, std::string path) {
    _io = std::move(io);
    _analytic = std::move(analytic);
    _path = std::move(path);
    // Comes last so that an override can already use the path, the IO object and the analytics.
    OnInitialize();
}

void UntypedDataWrapper::OnWriteFailed(const WriteResult&) {}

void UntypedDataWrapper::Delete() {
    ClearCachedData();
    _io->DeleteFileWithBackups(_path);
}

bool UntypedDataWrapper::IsExistsOnDisk() const {
    return _io->IsExists(_path);
}

ReadResult
UntypedDataWrapper::ReadDecoded(const std::function<bool(std::span<const std::uint8_t>)>& tryDecode,
                                bool& decoded) {
    decoded = false;
    ReadResult read = _io->Read(_path);
    if (!read.IsSuccess()) {
        return read;
    }
    if (tryDecode(read.Bytes())) {
        decoded = true;
        return read;
    }
    // A copy that does not decode is damage as much as one off its list; it
    // is set aside once an older one decodes in its place, and told once.
    std::vector<std::string> refused{read.CopyPath};
    const std::unique_ptr<ReadResultSequence> older = read.GetBackups();
    while (std::optional<ReadResult> backup = older->Next()) {
        if (tryDecode(backup->Bytes())) {
            DataManagement::SaveNotices::FileDamaged(_path);
            _analytic->SendBackupSuccessfullyRestored(read, _path);
            // If the two newest copies were refused and the third decodes, those two are set aside
            // and the third is returned.
            for (const std::string& copy : refused) {
                _io->SetAsideCopy(_path, copy);
            }
            decoded = true;
            return std::move(*backup);
        }
        refused.push_back(backup->CopyPath);
    }
    // Nothing decoded, so every copy stays where it is, and the notice depends on whether
    // IsNewDamage counts this copy's damage as new.
    if (_io->IsNewDamage(_path, read.CopyPath)) {
        DataManagement::SaveNotices::FileDamaged(_path);
    }
    return read;
}

WriteResult UntypedDataWrapper::WriteBytes(std::span<const std::uint8_t> bytes) {
    WriteResult result = _io->Write(_path, bytes);
    if (!result.IsSuccess()) {
        OnWriteFailed(result);
    }
    return result;
}

Core::Tasks::Task<WriteResult> UntypedDataWrapper::WriteBytesAsync(std::vector<std::uint8_t> bytes,
                                                                   Core::Tasks::CancellationToken token) {
    // Keeps the wrapper alive until the write has been handled.
    const std::shared_ptr<UntypedDataWrapper> self = weak_from_this().lock();
    // Held by the coroutine itself, so the IO object stays alive while the write is awaited.
    const std::shared_ptr<LocalDataStorage::IO> io = _io;
    WriteResult result = co_await io->WriteAsync(_path, std::move(bytes), token);
    if (!result.IsSuccess()) {
        // Cancellation matters only after a failure: a write that succeeded returns its result
        // even if the token was cancelled meanwhile.
        if (token.IsCancellationRequested()) {
            throw Core::Tasks::OperationCanceledException();
        }
        OnWriteFailed(result);
    }
    co_return result;
}

} // namespace Corvane::LocalDataStorage
