/*
 * Keeps the content files on disk in step with the provider's list of cached paths. CacheContent
 * and InvalidateCachedFile chain their worker jobs per path through _fileWork: each takes the
 * path's last task from FileWorkDone, runs behind it by way of After, and stores its own end,
 * stripped of exceptions by Ignore, as the new last task. They change the list once their job is
 * over. ContentCached tests list and file together, and GetContent builds on it.
 */
#include "net/cvcs/CVCSCacheController.h"

#include "base/Exceptions.h"
#include "core/data/AtomicFile.h"
#include "core/data/CrcCalculator.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/WorkerTasks.h"
#include "engine/packages/PackageAssetBundle.h"
#include "net/cvcs/CvcsAnalytics.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Corvane::CVCS {

namespace fs = std::filesystem;
using Analytics::GameHandledException;

namespace {

void Report(GameHandledException reason, std::string_view object, std::string_view message) {
    Analytics::SendGameHandledException(Analytics::ModuleName, reason, object, message);
}

// Runs `work` on a worker after `previous` has ended, whichever way.
// Awaited tasks are named locals: GCC 12 mishandles temporaries in co_await.
template <typename T, typename F> Core::Tasks::Task<T> After(Core::Tasks::Task<> previous, F work) {
    if (previous.Valid()) {
        // A failure of the earlier job is for its own caller to handle; here its end is what
        // matters, so a failed write doesn't block the next job.
        try {
            co_await previous;
        } catch (const std::exception&) {
        }
    }
    auto run = Core::Tasks::RunOnWorker(std::move(work));
    co_return co_await run;
}

Core::Tasks::Task<> Ignore(Core::Tasks::Task<bool> task) {
    try {
        co_await task;
    } catch (const std::exception&) {
    }
}

} // namespace

CVCSCacheController::CVCSCacheController(std::shared_ptr<CachedContentProvider> cachedContentProvider)
    : _cachedContentProvider(std::move(cachedContentProvider)) {
    if (!_cachedContentProvider) {
        throw Base::ArgumentNullException("cachedContentProvider");
    }
}

std::optional<std::string>
CVCSCacheController::GetContentAbsolutePath(const std::string& contentRelativePath) const {
    // Backslashes are refused because they separate folders on some platforms, while
    // InvalidateCachedFile counts only '/' as a folder step.
    if (contentRelativePath.empty() || contentRelativePath.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    return _cachedContentProvider->GetContentPath(contentRelativePath);
}

bool CVCSCacheController::FileExists(const std::string& absolutePath) const {
    std::error_code error;
    const bool exists = fs::is_regular_file(absolutePath, error);
    // A missing file is an ordinary answer and goes unreported; other errors are reported and
    // count as no file.
    if (error && error != std::errc::no_such_file_or_directory) {
        Report(GameHandledException::no_file, absolutePath, error.message());
        return false;
    }
    return exists;
}

bool CVCSCacheController::ContentCached(const std::string& contentRelativePath) const {
    const auto path = GetContentAbsolutePath(contentRelativePath);
    return path && _cachedContentProvider->HasContent(contentRelativePath) && FileExists(*path);
}

std::shared_ptr<Engine::AssetBundle> CVCSCacheController::GetContent(const std::string& contentRelativePath) {
    if (!ContentCached(contentRelativePath)) {
        return nullptr;
    }
    const std::string path = *GetContentAbsolutePath(contentRelativePath);
    std::shared_ptr<Engine::AssetBundle> bundle;
    try {
        bundle = Engine::PackageAssetBundle::LoadFromFile(path);
    } catch (const std::exception& e) {
        Report(GameHandledException::read_exception, contentRelativePath, e.what());
    }
    // A load that throws ends here too, so it sends two reports: the exception's text under the
    // relative path, then this one under the full path. The deletion is detached, and the caller
    // gets null without waiting for it.
    if (!bundle) {
        Report(GameHandledException::read_exception, path, "error on load asset bundle from file");
        Core::Tasks::Forget(InvalidateCachedFile(contentRelativePath));
    }
    return bundle;
}

void CVCSCacheController::MarkContentCached(const std::string& contentRelativePath) {
    const auto path = GetContentAbsolutePath(contentRelativePath);
    if (path && FileExists(*path)) {
        _cachedContentProvider->AddContent(contentRelativePath);
    }
}

void CVCSCacheController::RemoveCachedContentPath(const std::string& contentPath) {
    _cachedContentProvider->RemoveContent(contentPath);
}

// Each job waits for the one before it, so the end of the last stored task means that the earlier
// ones are over too.
Core::Tasks::Task<> CVCSCacheController::FileWorkDone(std::string contentRelativePath) const {
    const auto found = _fileWork.find(contentRelativePath);
    return found == _fileWork.end() ? Core::Tasks::CompletedTask() : found->second;
}

Core::Tasks::Task<bool> CVCSCacheController::CacheContent(std::string contentRelativePath,
                                                          std::vector<std::uint8_t> data, std::uint32_t crc) {
    const auto path = GetContentAbsolutePath(contentRelativePath);
    if (!path) {
        Report(GameHandledException::invalid_value, contentRelativePath, "The path leaves the cache folder");
        co_return false;
    }
    // FileWorkDone is read before _fileWork is overwritten below, so this write waits for the
    // previous job and the next job waits for this write. A co_await between the two steps would
    // let another job in behind the same predecessor.
    auto write =
        After<bool>(FileWorkDone(contentRelativePath), [file = fs::path(*path), data = std::move(data), crc] {
            fs::create_directories(file.parent_path());
            DataManagement::AtomicFile::WriteAllBytes(file, data);
            // The sum is taken from the file on disk, not from `data`, so it covers the write as
            // well. A mismatch is no exception: the job gives false and the path isn't listed.
            if (crc != 0 && DataManagement::CrcCalculator::GetCrc(file) != crc) {
                std::error_code ignored;
                fs::remove(file, ignored);
                return false;
            }
            return true;
        });
    _fileWork[contentRelativePath] = Ignore(write);
    // The controller may be gone when the worker's answer arrives (a
    // teardown drains the queue): after the wait only the shared list is used.
    const auto provider = _cachedContentProvider;
    bool written = false;
    try {
        written = co_await write;
    } catch (const std::exception& e) {
        Report(GameHandledException::write_exception, contentRelativePath, e.what());
    }
    if (written) {
        provider->AddContent(contentRelativePath);
    }
    co_return written && provider->HasContent(contentRelativePath);
}

Core::Tasks::Task<> CVCSCacheController::InvalidateCachedFile(std::string contentRelativePath) {
    const auto path = GetContentAbsolutePath(contentRelativePath);
    if (!path || !FileExists(*path)) {
        co_return;
    }
    // The slashes count the folders that the path adds below the cache folder: "a/b/c" gives 2, so
    // the loop may remove b and then a, but stops before the cache folder.
    const auto folders = std::count(contentRelativePath.begin(), contentRelativePath.end(), '/');
    auto remove = After<bool>(FileWorkDone(contentRelativePath), [file = fs::path(*path), folders] {
        fs::remove(file);
        fs::path folder = file.parent_path();
        for (long i = 0; i < folders && !folder.filename().empty(); ++i) {
            std::error_code error;
            // A folder with something left in it ends the climb, since its parents can't be empty
            // either.
            if (!fs::is_empty(folder, error) || error) {
                break;
            }
            fs::remove(folder, error);
            folder = folder.parent_path();
        }
        return true;
    });
    _fileWork[contentRelativePath] = Ignore(remove);
    const auto provider = _cachedContentProvider; // as in CacheContent
    try {
        co_await remove;
    } catch (const std::exception& e) {
        Report(GameHandledException::write_exception, contentRelativePath, e.what());
    }
    // Runs after a failed deletion too: the file may still be there, but unlisted it no longer
    // counts as cached.
    provider->RemoveContent(contentRelativePath);
}

} // namespace Corvane::CVCS
