#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "session/api/net/LoadResult.h"

#include <optional>
#include <string>

namespace Corvane::Net {

// One source of game content by resource name (the web, the cache of
// downloads, the shipped files). Main thread only.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    // Completes on the main thread with the resource, or with none when it is
    // not available (a failed or refused download, a missing file, a
    // cancelled load). A provider reports its own failures; callers only
    // stop. Never faults.
    virtual Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                              Core::Tasks::CancellationToken token) = 0;
};

// A cache of downloaded resources, by the name they were loaded under.
class ICacheProvider {
public:
    virtual ~ICacheProvider() = default;

    virtual bool HasCached(const std::string& resourceName) = 0;
    // Deletes the cached copy; nothing when there is none.
    virtual void CleanCached(const std::string& resourceName) = 0;
};

} // namespace Corvane::Net
