#pragma once

#include "net/cgas/CgasRecords.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Json {
class IJsonProvider;
}

namespace Corvane::CGAS {

class Analytics;

// The content client's cache of downloaded resources in
// <persistent>/cgas_cache/. Every call is made on the main thread; stores,
// reads and the start-up cleaning run as worker jobs and hand their outcomes
// back through the main-thread dispatcher, so callbacks run in a drain. No
// failure is thrown: a bad id, a damaged file or a failed write ends as a
// resource that counts as not cached, a failure callback or a false result,
// reported through `analytics`. Files are replaced through the crash-safe
// writer, the data file before its meta.
class CacheController {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Runs a job off the main thread; by default on the runtime's workers.
    // Tests pass one that keeps the jobs and runs them when told.
    using WorkRunner = std::function<void(std::function<void()>)>;

    // Converts an older cache (once per installation) on this thread, then
    // starts the cleaning of expired resources as a job. The analytics and
    // the JSON provider are used by jobs too, hence shared.
    CacheController(std::filesystem::path persistentFolder, std::shared_ptr<const Json::IJsonProvider> json,
                    std::shared_ptr<const Analytics> analytics, WorkRunner workRunner = {});
    ~CacheController();
    CacheController(const CacheController&) = delete;
    CacheController& operator=(const CacheController&) = delete;

    const std::filesystem::path& CacheFolder() const;

    void CacheCoord(const CoordContentResponseModelV2& model);
    // The stored coordinator record's bytes, undecoded.
    std::optional<Bytes> GetCoordsContent();
    void ClearCoordsContent();

    // Stores one downloaded resource; stores run one at a time. The callback
    // gets whether the data was written (false at once for a bad id).
    void CacheResource(const std::string& id, Bytes bytes, CachedResourceMetaV2 meta,
                       std::function<void(bool)> onCachedStateUpdated);
    std::optional<CachedResourceMetaV2> GetCachedResourceMeta(const std::string& id);

    // Reads the ids' bytes; `onComplete` gets those that were read, once
    // every read has ended (at once when none could start).
    void ProvideResourcesAsDictionary(const std::vector<std::string>& ids, std::int32_t timeOutSeconds,
                                      std::function<void(std::map<std::string, Bytes>)> onComplete);
    // Reads the bytes and checks them against the meta's CRC-32 (a Crc of 0
    // is never compared; a mismatch deletes both files). Exactly one of the
    // callbacks runs. A time-out above 0 fails the read once that many
    // seconds of the game clock have passed. A read moves the meta's last
    // access (on the worker, after the delivery is queued), also when it
    // arrives after its time-out.
    void ProvideResourceAsBytesArray(const std::string& id, std::int32_t timeOutSeconds,
                                     std::function<void(Bytes)> onSuccess, std::function<void()> onFailed);
    void UpdateLastAccessTime(const std::string& id);

    struct ResourcePaths {
        std::map<std::string, std::filesystem::path> Paths;
        std::vector<std::string> Failed;
    };
    ResourcePaths ProvideResourcePath(const std::vector<std::string>& ids);
    std::optional<std::filesystem::path> ProvideResourcePath(const std::string& id);

    void ClearCachedResource(const std::string& id);
    bool IsResourceCached(const std::string& id);
    // Never waits for a running store.
    bool IsCachingResource(const std::string& id) const;
    void UpdateResourceExpirationSeconds(const std::string& id, std::int32_t seconds);

    // Jobs handed to the work runner that have not ended yet.
    std::size_t RunningJobs() const;

    struct Impl;

private:
    std::shared_ptr<Impl> _impl;
};

} // namespace Corvane::CGAS
