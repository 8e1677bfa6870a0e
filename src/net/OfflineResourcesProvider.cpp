#include "net/OfflineResourcesProvider.h"

namespace Corvane::Net {

std::shared_ptr<IResourceRequest> OfflineResourcesProvider::GetResourcePathAsync(
    std::string_view, std::function<void(const std::string&)>, std::function<void()> onFailed,
    std::function<void(const std::string&)>, int) {
    if (onFailed) {
        onFailed();
    }
    return nullptr;
}

} // namespace Corvane::Net
