#pragma once

#include "session/api/net/IResourceProvider.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Corvane::Net::Content {

// The disk cache in front of a provider (the content server): resource N is
// the file `cachePath`/N. A cached file is answered without asking the
// wrapped provider; otherwise a download is written there (crash-safe, so a
// later load never reads a torn file) and answered. A download named as a
// package (.cvr) that does not read whole is neither kept nor answered: it is
// reported (invalid_value) and the load gives none, so the fallback answers
// the previous or shipped package. Loads of one name share
// one load; only the first caller's token is used. Files never expire: only
// CleanCached deletes them. Names that are not plain relative paths are
// refused (invalid_value). File work runs on workers, results on the main
// thread. Main thread only.
class CacheResourceProviderDecorator final : public IResourceProvider, public ICacheProvider {
public:
    static constexpr const char* Source = "CacheResourceProviderDecorator";

    // Creates the cache folder when missing.
    CacheResourceProviderDecorator(std::shared_ptr<IResourceProvider> implementation,
                                   std::filesystem::path cachePath);

    Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                      Core::Tasks::CancellationToken token) override;
    bool HasCached(const std::string& resourceName) override;
    void CleanCached(const std::string& resourceName) override;

    const std::filesystem::path& CachePath() const { return _cachePath; }

private:
    using Loads = std::map<std::string, Core::Tasks::Task<std::optional<LoadResult>>>;
    static Core::Tasks::Task<std::optional<LoadResult>>
    CachedLoad(std::shared_ptr<IResourceProvider> implementation, std::shared_ptr<Loads> loads,
               std::filesystem::path file, std::string name, Core::Tasks::CancellationToken token);
    std::optional<std::filesystem::path> FileOf(const std::string& resourceName) const;

    std::shared_ptr<IResourceProvider> _implementation;
    std::filesystem::path _cachePath;
    std::shared_ptr<Loads> _taskCache = std::make_shared<Loads>();
};

} // namespace Corvane::Net::Content
