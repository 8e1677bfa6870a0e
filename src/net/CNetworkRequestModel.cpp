/*
 * Supplies download handler factories: one shared static for memory buffers, and one per path for
 * files, each call of which makes a new handler.
 */
#include "net/CNetworkRequestModel.h"

namespace Corvane::Net::CNetworkDownloadHandlerProviders {

const DownloadHandlerFactory& BufferHandlerProvider() {
    static const DownloadHandlerFactory factory = [] {
        return std::make_shared<Engine::DownloadHandlerBuffer>();
    };
    return factory;
}

DownloadHandlerFactory FileHandlerProvider(std::string path) {
    return [path = std::move(path)] { return std::make_shared<Engine::DownloadHandlerFile>(path); };
}

} // namespace Corvane::Net::CNetworkDownloadHandlerProviders
