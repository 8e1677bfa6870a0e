/*
 * Puts a file cache in front of another resource provider: a load is answered from the file under
 * the cache path if it can be read, else by the wrapped provider, whose result is then written to
 * that file. Load maps the name to a path, joins a load of the same name that is still running, or
 * starts CachedLoad, which does its file work on worker tasks. The table of running loads is
 * shared with those coroutines, and each removes its own entry when it ends. Failures are reported
 * and end in an empty result or an uncached one, while cancellations are not reported.
 */
#include "net/content/CacheResourceProviderDecorator.h"

#include "base/Exceptions.h"
#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"
#include "core/tasks/TaskExceptions.h"
#include "core/tasks/WorkerTasks.h"
#include "net/content/ContentReports.h"
#include "storage/packages/PackageCheck.h"

#include <system_error>

namespace Corvane::Net::Content {

namespace fs = std::filesystem;
using Platform::ExceptionReason;

namespace {

bool IsCancellation(const std::exception& error) {
    return dynamic_cast<const Core::Tasks::OperationCanceledException*>(&error) != nullptr;
}

} // namespace

CacheResourceProviderDecorator::CacheResourceProviderDecorator(
    std::shared_ptr<IResourceProvider> implementation, fs::path cachePath)
    : _implementation(std::move(implementation)), _cachePath(std::move(cachePath)) {
    if (!_implementation) {
        throw Base::ArgumentNullException("implementation");
    }
    // A folder that cannot be made is reported, not thrown: loads still reach the wrapped
    // provider, and WriteCacheFile tries to create the folders again.
    std::error_code error;
    fs::create_directories(_cachePath, error);
    if (error) {
        Report(Source, ExceptionReason::write_exception, _cachePath.string(), error.message());
    }
}

std::optional<fs::path> CacheResourceProviderDecorator::FileOf(const std::string& resourceName) const {
    // The name is checked before joining because operator/ drops the left side when the right side
    // is absolute, which would lead out of the cache folder. Without a path Load answers empty,
    // HasCached false, and CleanCached does nothing.
    if (!IsSafeRelativeName(resourceName)) {
        return std::nullopt;
    }
    return _cachePath / fs::path(resourceName);
}

Core::Tasks::Task<std::optional<LoadResult>>
CacheResourceProviderDecorator::Load(const std::string& resourceName, Core::Tasks::CancellationToken token) {
    const auto file = FileOf(resourceName);
    if (!file) {
        Report(Source, ExceptionReason::invalid_value, resourceName, "Resource name is not a relative path");
        return Core::Tasks::Task<std::optional<LoadResult>>::FromResult(std::optional<LoadResult>());
    }
    // Joining the running task avoids a second download and two writers of one file. It keeps the
    // token of the caller that started it.
    if (const auto running = _taskCache->find(resourceName); running != _taskCache->end()) {
        return running->second;
    }
    auto load = CachedLoad(_implementation, _taskCache, *file, resourceName, std::move(token));
    // CachedLoad may finish before it returns here, and has then already erased its name. Adding
    // it now would leave a finished task in the table, to be answered in place of later loads.
    if (!load.IsCompleted()) {
        _taskCache->emplace(resourceName, load);
    }
    return load;
}

namespace {

Core::Tasks::Task<std::vector<std::uint8_t>> ReadCacheFile(fs::path file,
                                                           Core::Tasks::CancellationToken token) {
    return Core::Tasks::RunOnWorker([file = std::move(file), token = std::move(token)] {
        // The token is tested on the worker, as cancellation may come while the job is still
        // queued.
        token.ThrowIfCancellationRequested();
        return DataManagement::RegularFile::ReadAll(file, DataManagement::RegularFile::Limits::Package);
    });
}

// A download named as a package is kept only when it reads whole: a reply of
// anything else, once cached, would be answered at every later start, offline
// too, in place of the shipped or previous package.
bool IsPackageName(const std::string& name) {
    // The match is exact and on the last extension: "a.cvr" is a package, "a.CVR" and "a.cvr.tmp"
    // are not.
    return fs::path(name).extension() == ".cvr";
}

// Through a temporary file, so that a load never reads a torn download. The
// package's fault instead when it is one that does not read; nothing is
// written then.
Core::Tasks::Task<std::optional<std::string>> WriteCacheFile(fs::path file, std::vector<std::uint8_t> bytes,
                                                             bool package,
                                                             Core::Tasks::CancellationToken token) {
    return Core::Tasks::RunOnWorker(
        [file = std::move(file), bytes = std::move(bytes), package, token = std::move(token)] {
            if (package) {
                if (std::optional<std::string> fault = CVR::FindPackageFault(bytes)) {
                    return fault;
                }
            }
            fs::create_directories(file.parent_path());
            DataManagement::AtomicFile::WriteOptions options;
            options.Cancellation = token;
            DataManagement::AtomicFile::WriteAllBytes(file, bytes, options);
            return std::optional<std::string>();
        });
}

} // namespace

// Awaited tasks are named locals: GCC 12 mishandles temporaries in co_await
// expressions.
Core::Tasks::Task<std::optional<LoadResult>>
CacheResourceProviderDecorator::CachedLoad(std::shared_ptr<IResourceProvider> implementation,
                                           std::shared_ptr<Loads> loads, fs::path file, std::string name,
                                           Core::Tasks::CancellationToken token) {
    // Everything needed arrives by value or shared pointer and lives in the coroutine's frame, so
    // the load can go on after the decorator is destroyed.
    std::optional<LoadResult> result;
    bool fromCache = false;
    std::error_code error;
    if (fs::is_regular_file(file, error)) {
        try {
            auto read = ReadCacheFile(file, token);
            std::vector<std::uint8_t> bytes = co_await read;
            // Cached bytes are not checked again here; the package check takes place once, before
            // writing.
            result = LoadResult{std::move(bytes), name};
            fromCache = true;
        } catch (const std::exception& e) {
            // A failed read leaves fromCache false, so the wrapped provider is asked next and a
            // good download replaces the file.
            if (!IsCancellation(e)) {
                Report(Source, ExceptionReason::read_exception, name, e.what());
            }
        }
    }
    if (!fromCache) {
        try {
            auto load = implementation->Load(name, token);
            result = co_await load;
            // A cancelled load yields no result and writes nothing, even if the data did arrive.
            if (token.IsCancellationRequested()) {
                result.reset();
            } else if (result) {
                auto write = WriteCacheFile(file, result->Data, IsPackageName(name), token);
                if (const std::optional<std::string> fault = co_await write) {
                    Report(Source, ExceptionReason::invalid_value, name,
                           "The download is dropped: " + *fault);
                    result.reset();
                }
            }
        } catch (const std::exception& e) {
            // If the write throws, result still holds the download, so the caller gets it
            // uncached; if the load itself throws, result is empty.
            if (!IsCancellation(e)) {
                Report(Source, ExceptionReason::write_exception, name, e.what());
            }
        }
    }
    // Reached after the caught failures too. A name left in the table would have later loads
    // answered with this finished task.
    loads->erase(name);
    co_return result;
}

bool CacheResourceProviderDecorator::HasCached(const std::string& resourceName) {
    const auto file = FileOf(resourceName);
    std::error_code error;
    // Looks at the file alone, so a download still running does not count. A failed query gives
    // false.
    return file && fs::is_regular_file(*file, error);
}

void CacheResourceProviderDecorator::CleanCached(const std::string& resourceName) {
    const auto file = FileOf(resourceName);
    if (!file) {
        return;
    }
    std::error_code error;
    // Removing a file that does not exist is no error for fs::remove, so cleaning an uncached name
    // reports nothing. A load already running is not stopped and may write the file again.
    fs::remove(*file, error);
    if (error) {
        Report(Source, ExceptionReason::write_exception, resourceName, error.message());
    }
}

} // namespace Corvane::Net::Content
