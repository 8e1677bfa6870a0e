#pragma once

#include "net/api/IResourcesProvider.h"

namespace Corvane::Net {

// The content service while nothing can be downloaded: nothing is cached,
// and every request fails at once, so callers fall back to what ships with
// the program.
class OfflineResourcesProvider final : public IResourcesProvider {
public:
    bool IsResourceCached(std::string_view) override { return false; }
    std::optional<std::string> GetResourcePath(std::string_view) override { return std::nullopt; }
    std::shared_ptr<IResourceRequest> GetResourcePathAsync(std::string_view,
                                                           std::function<void(const std::string&)>,
                                                           std::function<void()> onFailed,
                                                           std::function<void(const std::string&)>,
                                                           int) override;
    // Fail at once.
    std::shared_ptr<CGASRequest>
    GetResourceAsBytesArray(std::string_view, std::function<void(const std::vector<std::uint8_t>&)>,
                            std::function<void()> onFailed,
                            std::function<void(const std::vector<std::uint8_t>&)>, int) override;
    std::shared_ptr<CGASRequest>
    GetResourcesAsBytesArrays(const std::vector<std::string>& resourceIds,
                              std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
                              std::function<void(const std::vector<std::string>&)> onFailed,
                              std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
                              int) override;
    void InvalidateResource(std::string_view) override {}
};

} // namespace Corvane::Net
