#pragma once

#include "core/tasks/Task.h"
#include "net/cvcs/CachedContentProvider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class AssetBundle;
}

namespace Corvane::CVCS {

// One content-file cache: each file lies at the folder joined with its
// relative path, and counts as cached while it is listed and its file
// exists. Relative paths that would leave the folder are refused. File work
// runs on workers, ordered per path (so a deletion never removes a newer
// download); the list changes on the main thread. Main thread only.
class CVCSCacheController {
public:
    explicit CVCSCacheController(std::shared_ptr<CachedContentProvider> cachedContentProvider);

    // The cached file's bundle; a file that gives none is reported and
    // invalidated.
    std::shared_ptr<Engine::AssetBundle> GetContent(const std::string& contentRelativePath);
    bool ContentCached(const std::string& contentRelativePath) const;
    std::optional<std::string> GetContentAbsolutePath(const std::string& contentRelativePath) const;
    // Lists the path when its file exists.
    void MarkContentCached(const std::string& contentRelativePath);
    // Writes the file (making its folders) and lists it when its CRC is
    // `crc` (0 accepts any); a wrong CRC deletes it. True when listed.
    Core::Tasks::Task<bool> CacheContent(std::string contentRelativePath, std::vector<std::uint8_t> data,
                                         std::uint32_t crc);
    // Deletes the file, unlists it and removes the folders it leaves empty
    // (never the cache folder). Nothing when there is no file.
    Core::Tasks::Task<> InvalidateCachedFile(std::string contentRelativePath);
    void RemoveCachedContentPath(const std::string& contentPath);
    bool FileExists(const std::string& absolutePath) const;
    // The path's file work so far, done.
    Core::Tasks::Task<> FileWorkDone(std::string contentRelativePath) const;

    const CachedContentProvider& Provider() const { return *_cachedContentProvider; }

private:
    std::shared_ptr<CachedContentProvider> _cachedContentProvider;
    std::map<std::string, Core::Tasks::Task<>> _fileWork;
};

} // namespace Corvane::CVCS
