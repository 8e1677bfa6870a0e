#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "net/api/LoadResult.h"

#include <optional>
#include <string>

namespace Corvane::Net {

// Game content from the content server: base link + "/" + resource name.
class IWebResourceProvider {
public:
    virtual ~IWebResourceProvider() = default;

    // Completes on the main thread with the resource, or with none when the
    // download failed, delivered too little or was cancelled. The provider
    // reports its own failures ("WebResourceProvider.Load", download_error);
    // callers only stop. Never faults.
    virtual Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                              Core::Tasks::CancellationToken token) = 0;
};

} // namespace Corvane::Net
