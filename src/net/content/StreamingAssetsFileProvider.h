#pragma once

#include "session/api/net/IResourceProvider.h"

#include <filesystem>

namespace Corvane::Net::Content {

// The copies shipped with the program, below the assets folder. A missing or
// unreadable file, or a name that leaves the folder, is none without a
// report: the caller falls back to its defaults. Loads are not joined and
// complete at once.
class StreamingAssetsFileProvider final : public IResourceProvider {
public:
    explicit StreamingAssetsFileProvider(std::filesystem::path assets);

    Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                      Core::Tasks::CancellationToken token) override;

private:
    std::filesystem::path _assets;
};

} // namespace Corvane::Net::Content
