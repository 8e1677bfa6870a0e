/*
 * Maps a resource id to a path below the assets folder and reads the file inside Load, so the
 * returned task is already finished. An id whose path differs from it must be registered before it
 * is loaded.
 */
#include "app/context/standins/ShippedResourceProvider.h"

#include "core/data/RegularFile.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace Corvane::Tallyrun {

ShippedResourceProvider::ShippedResourceProvider(std::filesystem::path assets) : _assets(std::move(assets)) {}

void ShippedResourceProvider::RegisterResource(Net::ResourceDescriptorV2 descriptor) {
    // Registering an id again replaces its earlier path.
    _shippedPaths[descriptor.Id] = descriptor.ShippedPath;
}

Core::Tasks::Task<std::optional<Net::LoadResult>> ShippedResourceProvider::Load(std::string id,
                                                                                 Core::Tasks::CancellationToken) {
    const auto found = _shippedPaths.find(id);
    const std::string shipped = found != _shippedPaths.end() ? found->second : id;
    std::optional<Net::LoadResult> result;
    // Shipped paths come from our own code, never from outside: a path that
    // leaves the assets folder is simply not found.
    const std::filesystem::path relative(shipped);
    // The empty test comes first because the first element of an empty path must not be
    // dereferenced. An absolute path is refused because joining it to the assets folder would
    // discard that folder.
    if (!shipped.empty() && relative.is_relative() && *relative.begin() != "..") {
        namespace RegularFile = DataManagement::RegularFile;
        if (auto bytes = RegularFile::TryReadAll(_assets / relative, RegularFile::Limits::Package,
                                                 RegularFile::Links::Follow)) {
            result = Net::LoadResult{std::move(*bytes), shipped};
        }
    }
    return Core::Tasks::Task<std::optional<Net::LoadResult>>::FromResult(std::move(result));
}

Base::Subscription
ShippedResourceProvider::SubscribeResourceUpdated(std::function<void(const Net::ResourceDescriptorV2&)>) {
    // The handler is dropped and the subscription holds nothing.
    return {};
}

} // namespace Corvane::Tallyrun
