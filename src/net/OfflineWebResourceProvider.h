#pragma once

#include "net/api/IWebResourceProvider.h"

namespace Corvane::Net {

// The content server while none is set: every load completes at once with
// nothing and reports nothing, so callers keep what ships with the program.
class OfflineWebResourceProvider final : public IWebResourceProvider {
public:
    Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                      Core::Tasks::CancellationToken token) override;
};

} // namespace Corvane::Net
