/*
 * Keeps resources as files in one folder, each beside a meta record with its checksum, last access
 * time and expiry. Public calls check the id on the caller's thread; stores and byte reads then go
 * to the work runner as jobs, and their results return through the main-thread dispatcher. The
 * jobs share one Impl with the controller and may outlive it. Path queries, meta changes and the
 * coord file are handled directly on the calling thread. File failures are mostly turned into
 * reports, with none or false as the answer.
 */
#include "net/cgas/CacheController.h"

#include "core/data/AtomicFile.h"
#include "core/data/CrcCalculator.h"
#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/WorkerTasks.h"
#include "net/cgas/CacheActions.h"
#include "net/cgas/CachePaths.h"
#include "net/cgas/CgasAnalytics.h"
#include "net/cgas/Migration.h"
#include "storage/serialization/GeneratedContainer.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace Corvane::CGAS {

namespace {

namespace fs = std::filesystem;
using enum GameHandledException;
using Bytes = CacheController::Bytes;
namespace RegularFile = DataManagement::RegularFile;

// Far above any resource the service sends; a planted link to /dev/zero or
// a huge file is refused instead of filling memory.
constexpr std::size_t MaxResourceBytes = std::size_t{1} << 30;

void OnMainThread(std::function<void()> action) {
    Core::GamehostMainThreadDispatcher::EnqueueStatic(std::move(action));
}

std::optional<Core::DateTime> ParseAccessTime(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The final %c catches trailing text: a time ending in ":07" converts six fields and passes,
    // ":07Z" converts seven and is refused, and an empty or broken string converts fewer.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second,
                    &rest) != 6) {
        return std::nullopt;
    }
    // Numbers that scan but that DateTime rejects with an exception count as unreadable too.
    try {
        return Core::DateTime(year, month, day, hour, minute, second, Core::DateTimeKind::Utc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

// State shared by the controller and its jobs. Where locks nest, StoreLock is taken first and then
// CachingLock or MetaLock, which are not held together; keep that order to avoid a deadlock. None
// of the mutexes is recursive.
struct CacheController::Impl : std::enable_shared_from_this<Impl> {
    fs::path Folder;
    std::shared_ptr<const Json::IJsonProvider> Json;
    std::shared_ptr<const Analytics> Reports;
    WorkRunner Runner;

    // The ids being stored: a short lock of its own, so a query never waits
    // for a store.
    mutable std::mutex CachingLock;
    std::set<std::string> Caching;
    // Held for a whole store, so stores run one at a time.
    std::mutex StoreLock;
    // Held across each change of a meta record (read, change, write): a
    // worker's access-time write would otherwise put back the fields that the
    // main thread changed in between (a due mark, a new expiry).
    mutable std::mutex MetaLock;
    // Counts queued jobs as well as running ones; atomic because workers lower it while other
    // threads read it.
    std::atomic<std::size_t> Jobs{0};

    void Report(GameHandledException reason, const std::string& object,
                std::optional<std::string> message) const {
        CacheActions::Report(*Reports, reason, object, std::move(message));
    }
    bool DoSafely(const std::function<void()>& action, GameHandledException reason,
                  const std::string& object) const {
        return CacheActions::DoSafely(*Reports, action, reason, object);
    }

    void Run(std::function<void()> job) {
        ++Jobs;
        // The wrapper owns a reference to the Impl until the job has run, which is why the jobs
        // themselves can capture it as a plain pointer.
        auto self = shared_from_this();
        Runner([self, job = std::move(job)] {
            job();
            --self->Jobs;
        });
    }

    // An id is also the file's path below the cache folder, so it must not take the name of a meta
    // record or of the coord file. A refusal is reported here, so callers only have to stop.
    bool ValidateResourceId(const std::string& id) const {
        std::optional<std::string> problem;
        if (id.empty()) {
            problem = "Validate resource id failed - resourceId is null or empty";
        } else if (id.ends_with(CachePaths::CorvaneMetaFormat)) {
            problem = "Resource can't have format .cvm";
        } else if (id == CachePaths::CoordCacheFileName) {
            problem = "Resource id cant be equal to coords filename: coord";
        } else {
            problem = CachePaths::PathProblem(id);
        }
        if (problem) {
            Report(invalid_value, id, problem);
        }
        return !problem;
    }

    fs::path PathOf(const std::string& id) const { return Folder / id; }

    // Runs before a store is queued and creates the cache folder if it is not there yet, along
    // with any subfolder in the id, because the later write needs an existing parent.
    std::optional<fs::path> ValidateFilePathToWriteResource(const std::string& id) const {
        try {
            fs::path path = PathOf(id);
            fs::create_directories(path.parent_path());
            return path;
        } catch (const std::exception& error) {
            Report(write_exception, id, error.what());
            return std::nullopt;
        }
    }

    bool IsCaching(const std::string& id) const {
        const std::lock_guard lock(CachingLock);
        return Caching.contains(id);
    }

    // The meta record of a valid id, by the rules of a meta file: none when
    // missing or undecodable (kept), a meta without its data is deleted.
    std::optional<CachedResourceMetaV2> ReadMeta(const std::string& id) const {
        const fs::path path = PathOf(id);
        const fs::path metaPath = CachePaths::GetMetaPath(path);
        try {
            if (!fs::exists(metaPath)) {
                return std::nullopt;
            }
            if (!fs::exists(path)) {
                fs::remove(metaPath);
                return std::nullopt;
            }
        } catch (const std::exception& error) {
            Report(read_exception, id, error.what());
            return std::nullopt;
        }
        try {
            const Bytes bytes = RegularFile::ReadAll(metaPath, RegularFile::Limits::SavedValue);
            if (bytes.empty()) {
                return std::nullopt;
            }
            auto meta =
                Serialization::GeneratedContainer<CachedResourceMetaV2>::DeserializeContainerSafe(bytes);
            if (!meta) {
                return std::nullopt;
            }
            return std::move(meta).Value();
        } catch (const std::exception& error) {
            // An exception while reading or decoding removes the meta, whereas an empty file or a
            // plain decoding refusal above leaves it in place. The error_code overload keeps this
            // removal from throwing in turn.
            Report(parse_error, id, error.what());
            std::error_code ignored;
            fs::remove(metaPath, ignored);
            return std::nullopt;
        }
    }

    // ReadMeta takes its id as already checked; ids that come from outside go through here.
    std::optional<CachedResourceMetaV2> GetCachedResourceMeta(const std::string& id) const {
        if (!ValidateResourceId(id)) {
            return std::nullopt;
        }
        return ReadMeta(id);
    }

    // Takes no lock, so a caller that changes a record must already hold MetaLock. A failed write
    // is reported, but the caller is not told of it.
    void SaveResourceMeta(const CachedResourceMetaV2& meta, const fs::path& resourcePath) const {
        const fs::path metaPath = CachePaths::GetMetaPath(resourcePath);
        DoSafely(
            [&] {
                const Bytes bytes =
                    Serialization::GeneratedContainer<CachedResourceMetaV2>::SerializeContainer(meta);
                DataManagement::AtomicFile::WriteAllBytes(metaPath, bytes);
            },
            write_exception, metaPath.filename().string());
    }

    void UpdateLastAccessTime(const std::string& id) const {
        const std::lock_guard lock(MetaLock);
        // Where no record can be read, a default one is written that carries just the access time.
        CachedResourceMetaV2 meta = ReadMeta(id).value_or(CachedResourceMetaV2{});
        // The expiry pass reads this text back with ParseAccessTime, so the two formats must
        // agree: a resource whose time cannot be parsed is not expired.
        meta.LastAccessTimeUtc = Core::CTime::UtcNow().ToString();
        SaveResourceMeta(meta, PathOf(id));
    }

    // On a worker, holding the store lock throughout.
    bool Store(const std::string& id, const Bytes& bytes, const CachedResourceMetaV2& meta,
               const fs::path& path) {
        const std::lock_guard store(StoreLock);
        {
            const std::lock_guard lock(CachingLock);
            Caching.insert(id);
        }
        std::error_code error;
        // Has to be asked before the write, since afterwards the file exists in both cases.
        ResourceState state = fs::exists(path, error) ? ResourceState::updated : ResourceState::downloaded;
        const bool written =
            DoSafely([&] { DataManagement::AtomicFile::WriteAllBytes(path, bytes); }, write_exception, id);
        if (written) {
            // The meta follows the data because ReadMeta deletes a meta whose data file is
            // missing; written first, a new resource's record could be removed by a query in
            // between.
            const std::lock_guard lock(MetaLock);
            SaveResourceMeta(meta, path);
        } else {
            const fs::path metaPath = CachePaths::GetMetaPath(path);
            bool existed = false;
            // After a failed write the previous copy goes as well. Each removal has its own guard,
            // so a failure on the meta does not keep the data file from being tried, and |=
            // remembers whether either one existed.
            DoSafely([&] { existed |= fs::remove(metaPath); }, delete_exception,
                     id + std::string(CachePaths::CorvaneMetaFormat));
            DoSafely([&] { existed |= fs::remove(path); }, delete_exception, id);
            if (existed) {
                state = ResourceState::deleted_cache_failed;
            }
        }
        {
            // The id is released only after both files are settled, so IsCachingResource stays
            // true for the whole write and the expiry pass keeps away from it.
            const std::lock_guard lock(CachingLock);
            Caching.erase(id);
        }
        Reports->SendResourceStateChanged(id, state);
        return written;
    }

    // On a worker: the bytes when they match the meta's CRC-32.
    std::optional<Bytes> ReadChecked(const std::string& id) const {
        const fs::path path = PathOf(id);
        try {
            Bytes bytes = RegularFile::ReadAll(path, MaxResourceBytes);
            const std::optional<CachedResourceMetaV2> meta = ReadMeta(id);
            if (!meta) {
                Report(write_exception, id, "No meta record for the cached resource");
                return std::nullopt;
            }
            // A stored Crc of 0 means there is nothing to compare, and the bytes are returned as
            // read.
            if (meta->Crc != 0) {
                const std::uint32_t crc =
                    DataManagement::CrcCalculator::GetCrc(std::span<const std::uint8_t>(bytes));
                if (crc != meta->Crc) {
                    Log::EngineConsole::LogError("[CGAS] CRC mismatch of cached resource " + id +
                                                 ": stored " + std::to_string(meta->Crc) + ", file " +
                                                 std::to_string(crc));
                    // A copy that fails the check is removed together with its meta, so that later
                    // queries find no file and the resource can be downloaded again.
                    const fs::path metaPath = CachePaths::GetMetaPath(path);
                    DoSafely([&] { fs::remove(metaPath); }, delete_exception, metaPath.filename().string());
                    DoSafely([&] { fs::remove(path); }, delete_exception, id);
                    return std::nullopt;
                }
            }
            return bytes;
        } catch (const std::exception& error) {
            Report(write_exception, id, error.what());
            return std::nullopt;
        }
    }

    void DeleteResourceIfExpired(const fs::path& file, const Core::DateTime& now) {
        // The bare file name serves as the id because ClearUnusedFiles lists only the folder's
        // direct entries.
        const std::string id = file.filename().string();
        // The record on disk may still belong to the old copy while a store is replacing it, so
        // such a file is left for a later pass.
        if (IsCaching(id)) {
            return;
        }
        const std::optional<CachedResourceMetaV2> meta = ReadMeta(id);
        if (!meta || meta->ExpirationSeconds <= 0) {
            return;
        }
        const std::optional<Core::DateTime> lastAccess = ParseAccessTime(meta->LastAccessTimeUtc);
        // With ExpirationSeconds at 3600, a resource last used 3599 seconds ago stays and one last
        // used 3600 seconds ago is deleted. An unreadable access time also keeps the file.
        if (!lastAccess || (now - *lastAccess).TotalSeconds() < meta->ExpirationSeconds) {
            return;
        }
        // If the second removal fails, the meta is left without data, and ReadMeta deletes it the
        // next time the id is looked up.
        fs::remove(file);
        fs::remove(CachePaths::GetMetaPath(file));
        Reports->SendResourceStateChanged(id, ResourceState::deleted_expired);
    }

    void ClearUnusedFiles() {
        std::error_code error;
        if (!fs::is_directory(Folder, error)) {
            return;
        }
        // The paths are collected before anything is deleted, because it is unspecified whether a
        // directory iterator notices changes made while it runs.
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && !name.ends_with(CachePaths::CoordCacheFileName) &&
                !name.ends_with(CachePaths::CorvaneMetaFormat)) {
                files.push_back(entry.path());
            }
        }
        const Core::DateTime now = Core::CTime::UtcNow();
        for (const fs::path& file : files) {
            // One guard per file, so a file that cannot be handled is reported and the pass goes
            // on with the next.
            DoSafely([&] { DeleteResourceIfExpired(file, now); }, delete_exception, file.string());
        }
    }
};

CacheController::CacheController(fs::path persistentFolder, std::shared_ptr<const Json::IJsonProvider> json,
                                 std::shared_ptr<const Analytics> analytics, WorkRunner workRunner)
    : _impl(std::make_shared<Impl>()) {
    _impl->Folder = CachePaths::CacheFolder(persistentFolder);
    _impl->Json = std::move(json);
    _impl->Reports = std::move(analytics);
    // Without a runner from the caller, each job goes to a worker task that nobody awaits; its end
    // shows only in the callbacks and in RunningJobs.
    _impl->Runner = workRunner ? std::move(workRunner) : WorkRunner([](std::function<void()> job) {
        Core::Tasks::Forget(Core::Tasks::RunOnWorker(std::move(job)));
    });
    // Nothing writes in the folder yet: a crash's leftovers can go.
    std::error_code error;
    if (fs::is_directory(_impl->Folder, error)) {
        DataManagement::AtomicFile::RemoveTemporaryFiles(_impl->Folder);
    }
    // Runs on the constructing thread before the first job is queued, so no job of this controller
    // works in the folder during the migration.
    MigrateToBinary(_impl->Folder, *_impl->Json, *_impl->Reports);
    _impl->Run([impl = _impl.get()] {
        impl->DoSafely([impl] { impl->ClearUnusedFiles(); }, delete_exception, impl->Folder.string());
    });
}

// Does not wait for jobs: those still queued hold the Impl through Run, finish on their own and
// still deliver their callbacks.
CacheController::~CacheController() = default;

const fs::path& CacheController::CacheFolder() const {
    return _impl->Folder;
}

void CacheController::CacheCoord(const CoordContentResponseModelV2& model) {
    const fs::path path = _impl->Folder / CachePaths::CoordCacheFileName;
    _impl->DoSafely(
        [&] {
            // The coord file may be the first thing ever cached, so the folder cannot be taken for
            // granted.
            fs::create_directories(_impl->Folder);
            const Bytes bytes =
                Serialization::GeneratedContainer<CoordContentResponseModelV2>::SerializeContainer(model);
            DataManagement::AtomicFile::WriteAllBytes(path, bytes);
        },
        write_exception, path.string());
}

// Returns the serialized bytes and leaves decoding to the caller. A missing file gives none
// without a report; a failed read gives none with one.
std::optional<Bytes> CacheController::GetCoordsContent() {
    const fs::path path = _impl->Folder / CachePaths::CoordCacheFileName;
    try {
        if (!fs::exists(path)) {
            return std::nullopt;
        }
        return RegularFile::ReadAll(path, RegularFile::Limits::SavedValue);
    } catch (const std::exception& error) {
        _impl->Report(no_file, path.string(), error.what());
        return std::nullopt;
    }
}

void CacheController::ClearCoordsContent() {
    const fs::path path = _impl->Folder / CachePaths::CoordCacheFileName;
    _impl->DoSafely([&] { fs::remove(path); }, delete_exception, path.string());
}

// The callback may be empty. It gets false at once, inside this call, when the id or its folder is
// refused; otherwise it runs later on the main thread with the outcome of the store.
void CacheController::CacheResource(const std::string& id, Bytes bytes, CachedResourceMetaV2 meta,
                                    std::function<void(bool)> onCachedStateUpdated) {
    std::optional<fs::path> path;
    if (_impl->ValidateResourceId(id)) {
        path = _impl->ValidateFilePathToWriteResource(id);
    }
    if (!path) {
        if (onCachedStateUpdated) {
            onCachedStateUpdated(false);
        }
        return;
    }
    _impl->Run([impl = _impl.get(), id, bytes = std::move(bytes), meta = std::move(meta), path = *path,
                done = std::move(onCachedStateUpdated)]() mutable {
        // Stays false if Store itself throws, so the callback is still queued and the caller does
        // not wait for an answer in vain.
        bool written = false;
        impl->DoSafely([&] { written = impl->Store(id, bytes, meta, path); }, write_exception, id);
        OnMainThread([done = std::move(done), written] {
            if (done) {
                done(written);
            }
        });
    });
}

std::optional<CachedResourceMetaV2> CacheController::GetCachedResourceMeta(const std::string& id) {
    return _impl->GetCachedResourceMeta(id);
}

void CacheController::ProvideResourcesAsDictionary(
    const std::vector<std::string>& ids, std::int32_t timeOutSeconds,
    std::function<void(std::map<std::string, Bytes>)> onComplete) {
    // The count has no lock: it relies on this function and the read callbacks all running on the
    // main thread.
    struct Gathering {
        std::size_t Count = 0;
        std::map<std::string, Bytes> Result;
        std::function<void(std::map<std::string, Bytes>)> OnComplete;
        void Step() {
            if (--Count == 0 && OnComplete) {
                OnComplete(std::move(Result));
            }
        }
    };
    auto gathering = std::make_shared<Gathering>();
    // Two ids start the count at 3: each outcome takes one and the closing Step takes the last.
    // For an empty list the count is 1, so that Step completes at once with an empty map.
    gathering->Count = ids.size() + 1; // one more until every read has started
    gathering->OnComplete = std::move(onComplete);
    for (const std::string& id : ids) {
        ProvideResourceAsBytesArray(
            id, timeOutSeconds,
            [gathering, id](Bytes bytes) {
                gathering->Result.insert_or_assign(id, std::move(bytes));
                gathering->Step();
            },
            [gathering] { gathering->Step(); });
    }
    gathering->Step();
}

// Runs one of the two callbacks, once. Both must be set, as they are called without a test. A
// refused id or a missing file calls onFailed before this returns; other outcomes arrive later on
// the main thread.
void CacheController::ProvideResourceAsBytesArray(const std::string& id, std::int32_t timeOutSeconds,
                                                  std::function<void(Bytes)> onSuccess,
                                                  std::function<void()> onFailed) {
    if (!_impl->ValidateResourceId(id)) {
        onFailed();
        return;
    }
    std::error_code error;
    if (!fs::exists(_impl->PathOf(id), error)) {
        onFailed();
        return;
    }
    // Main thread only: the first outcome delivered wins.
    struct Outcome {
        bool Delivered = false;
        std::function<void(Bytes)> OnSuccess;
        std::function<void()> OnFailed;
        void Fail() {
            if (!std::exchange(Delivered, true)) {
                OnFailed();
            }
        }
    };
    auto outcome = std::make_shared<Outcome>(Outcome{false, std::move(onSuccess), std::move(onFailed)});
    // Zero or less means no time limit. With 30, a read delivered after 31 seconds finds Delivered
    // already set, and its bytes are dropped.
    if (timeOutSeconds > 0) {
        // The lambda captures nothing on purpose: a coroutine keeps its parameters in its own
        // frame, while captures would be gone with the temporary lambda after its first
        // suspension.
        Core::Tasks::Forget([](std::shared_ptr<Outcome> timedOut, double seconds) -> Core::Tasks::Task<> {
            co_await Core::Tasks::TaskClock::Game().Delay(seconds);
            timedOut->Fail();
        }(outcome, timeOutSeconds));
    }
    _impl->Run([impl = _impl.get(), id, outcome] {
        std::optional<Bytes> bytes = impl->ReadChecked(id);
        // Noted now, because bytes is moved into the delivery below.
        const bool read = bytes.has_value();
        OnMainThread([outcome, bytes = std::move(bytes)]() mutable {
            if (!bytes) {
                outcome->Fail();
            } else if (!std::exchange(outcome->Delivered, true)) {
                outcome->OnSuccess(std::move(*bytes));
            }
        });
        // After the delivery is queued, and off the main thread: the meta's
        // write waits for the disk. A read that timed out still counts.
        if (read) {
            impl->DoSafely([&] { impl->UpdateLastAccessTime(id); }, write_exception, id);
        }
    });
}

// Does its file work on the calling thread and may wait there for a worker that holds MetaLock.
void CacheController::UpdateLastAccessTime(const std::string& id) {
    if (_impl->ValidateResourceId(id)) {
        _impl->UpdateLastAccessTime(id);
    }
}

// Failed keeps the order of ids. An id given twice appears once in Paths, but twice in Failed if
// it has no file.
CacheController::ResourcePaths CacheController::ProvideResourcePath(const std::vector<std::string>& ids) {
    ResourcePaths result;
    for (const std::string& id : ids) {
        if (std::optional<fs::path> path = ProvideResourcePath(id)) {
            result.Paths.insert_or_assign(id, std::move(*path));
        } else {
            result.Failed.push_back(id);
        }
    }
    return result;
}

std::optional<fs::path> CacheController::ProvideResourcePath(const std::string& id) {
    if (!_impl->ValidateResourceId(id)) {
        return std::nullopt;
    }
    try {
        fs::path path = _impl->PathOf(id);
        // Only existence is tested: the CRC is not compared and the access time is not renewed,
        // unlike in a read of the bytes.
        return fs::exists(path) ? std::optional(path) : std::nullopt;
    } catch (const std::exception& error) {
        _impl->Report(read_exception, id, error.what());
        return std::nullopt;
    }
}

void CacheController::ClearCachedResource(const std::string& id) {
    if (!_impl->ValidateResourceId(id)) {
        return;
    }
    const fs::path path = _impl->PathOf(id);
    _impl->DoSafely(
        [&] {
            // Removing a file that does not exist is no error, so an id without a copy passes
            // quietly and is still announced as invalidated.
            fs::remove(CachePaths::GetMetaPath(path));
            fs::remove(path);
        },
        delete_exception, id);
    _impl->Reports->SendResourceStateChanged(id, ResourceState::invalidated);
}

bool CacheController::IsResourceCached(const std::string& id) {
    std::error_code error;
    // The error_code overload makes a failed look at the disk count as not cached instead of
    // throwing.
    return _impl->ValidateResourceId(id) && fs::exists(_impl->PathOf(id), error);
}

bool CacheController::IsCachingResource(const std::string& id) const {
    return _impl->IsCaching(id);
}

void CacheController::UpdateResourceExpirationSeconds(const std::string& id, std::int32_t seconds) {
    _impl->DoSafely(
        [&] {
            // Covers the read and the write together. Nothing called inside may take MetaLock
            // again, so UpdateLastAccessTime must not be used here.
            const std::lock_guard lock(_impl->MetaLock);
            // Without a record there is nothing to change, and none is created.
            if (std::optional<CachedResourceMetaV2> meta = GetCachedResourceMeta(id)) {
                meta->ExpirationSeconds = seconds;
                _impl->SaveResourceMeta(*meta, _impl->PathOf(id));
            }
        },
        write_exception, id);
}

// A snapshot that may be outdated at once. Zero means the jobs' work is done, though callbacks
// they queued for the main thread may still be waiting.
std::size_t CacheController::RunningJobs() const {
    return _impl->Jobs.load();
}

} // namespace Corvane::CGAS
