#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "storage/store/ReadResult.h"
#include "storage/store/WriteResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;
class IO;
class LocalStorage;

// The part of every data wrapper that does not depend on its record type:
// where the file is, and the byte-level read and write steps. The store
// creates and initialises wrappers (LocalStorage::CreateDataWrapper); all
// their operations are called on the main thread.
class UntypedDataWrapper : public std::enable_shared_from_this<UntypedDataWrapper> {
public:
    UntypedDataWrapper() = default;
    UntypedDataWrapper(const UntypedDataWrapper&) = delete;
    UntypedDataWrapper& operator=(const UntypedDataWrapper&) = delete;
    virtual ~UntypedDataWrapper() = default;

    // Forgets the cached record, then deletes every copy once the file's
    // queued writes have ended; the next read starts afresh.
    void Delete();
    // The folder exists and holds at least one copy.
    bool IsExistsOnDisk() const;
    // The file's full path; the copies are named after it.
    const std::string& Path() const { return _path; }

protected:
    // Runs at the end of initialisation.
    virtual void OnInitialize() {}
    // Told of a failed write, on the main thread. Nothing by default.
    virtual void OnWriteFailed(const WriteResult& failedResult);
    virtual void ClearCachedData() = 0;

    // Reads the file and hands the bytes to `tryDecode`; when the newest copy
    // read but does not decode, older copies are tried in turn, and the first
    // that decodes is reported as a rescue. Returns the read whose bytes
    // decoded (`decoded` true) or else the main read.
    ReadResult ReadDecoded(const std::function<bool(std::span<const std::uint8_t>)>& tryDecode,
                           bool& decoded);
    // Writes on the calling thread; OnWriteFailed on failure.
    WriteResult WriteBytes(std::span<const std::uint8_t> bytes);
    // Writes through the file's queue. A failure runs OnWriteFailed on the
    // main thread; when `token` was cancelled by then, the task ends
    // cancelled instead (and OnWriteFailed does not run).
    Core::Tasks::Task<WriteResult> WriteBytesAsync(std::vector<std::uint8_t> bytes,
                                                   Core::Tasks::CancellationToken token);

    const std::shared_ptr<AnalyticEvents>& Analytic() const { return _analytic; }
    const std::shared_ptr<LocalDataStorage::IO>& GetIO() const { return _io; }

private:
    friend class LocalStorage;
    void Initialize(std::shared_ptr<LocalDataStorage::IO> io, std::shared_ptr<AnalyticEvents> analytic,
                    std::string path);

    std::shared_ptr<LocalDataStorage::IO> _io;
    std::string _path;
    std::shared_ptr<AnalyticEvents> _analytic;
};

} // namespace Corvane::LocalDataStorage
