/*
 * Load is a coroutine that finishes with an empty optional, whatever the name or token.
 */
#include "net/OfflineWebResourceProvider.h"

namespace Corvane::Net {

Core::Tasks::Task<std::optional<LoadResult>> OfflineWebResourceProvider::Load(const std::string&,
                                                                             Core::Tasks::CancellationToken) {
    co_return std::nullopt;
}

} // namespace Corvane::Net
