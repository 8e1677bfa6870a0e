#pragma once

#include "session/api/net/IResourceProvider.h"

#include <filesystem>

namespace Corvane::Net::Content {

// Resources as files below a folder of the caller's choosing (the start-up
// chain does not use it). A load completes at once: the file's bytes, or
// none with a report when the name leaves the folder or the file is
// missing or unreadable.
class FileResourceProvider final : public IResourceProvider {
public:
    explicit FileResourceProvider(std::filesystem::path basePath);

    Core::Tasks::Task<std::optional<LoadResult>> Load(const std::string& resourceName,
                                                      Core::Tasks::CancellationToken token) override;

private:
    std::filesystem::path _basePath;
};

} // namespace Corvane::Net::Content
