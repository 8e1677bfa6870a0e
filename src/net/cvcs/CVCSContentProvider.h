#pragma once

#include "core/data/FileDataType.h"
#include "core/data/IBinaryDataProvider.h"
#include "net/cvcs/CVCSCacheController.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class AssetBundle;
}
namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IVaneAppController;
}

namespace Corvane::CVCS {

// One caller's request of a content file. Every callback may be missing.
struct ContentRequest {
    std::string ContentRelativePath;
    // The request's id, at once (before any download).
    std::function<void(std::uint64_t)> OnRegister;
    // The loaded bundle; joined callers get the same one and unload it.
    std::function<void(const std::shared_ptr<Engine::AssetBundle>&)> OnSuccess;
    std::function<void()> OnFailed;
    // Once the file is in the cache (not for an answer from the cache).
    std::function<void()> OnCached;
    // The expected CRC-32 of the file; 0 accepts any.
    std::uint32_t Crc = 0;
    // The content hosts to try in order; the address is host + path.
    std::vector<std::string> CdnCollection;
    std::int32_t Priority = 0;
    bool CacheAvailable = true;
    bool InternetCheck = true;
    float TimeOutSeconds = 0;
};

// Content files (asset bundles) by relative path, for one module's cache
// folder. Requests of one path share one download (the first request's CRC,
// hosts and settings); a request that allows the cache and finds the file
// there is answered before RequestContent returns. Each host is tried once;
// a failure, an empty body, a CRC mismatch ("cvcs_crcfail") or a file that
// is no bundle moves on to the next, and after the last every waiting
// request fails. Main thread only; callbacks run there, in request order.
class CVCSContentProvider {
public:
    // The cache in the folder of `contentType` + "com.corvane.cvcs" + `subfolder`.
    CVCSContentProvider(std::shared_ptr<Platform::IVaneAppController> appController,
                        std::shared_ptr<Net::CNetwork> network, DataManagement::FileDataType contentType,
                        const std::string& subfolder);
    // The cache over `folder`.
    CVCSContentProvider(std::shared_ptr<Platform::IVaneAppController> appController,
                        std::shared_ptr<Net::CNetwork> network,
                        std::shared_ptr<DataManagement::IBinaryDataProvider> folder);
    ~CVCSContentProvider();

    void RequestContent(ContentRequest request);
    bool ContentCached(const std::string& contentRelativePath) const;
    Core::Tasks::Task<> InvalidateContent(const std::string& contentRelativePath);

    CVCSCacheController& CacheController() { return *_cacheController; }

    struct Model;
    struct State;

private:
    std::shared_ptr<State> _state;
    std::shared_ptr<CVCSCacheController> _cacheController;
};

} // namespace Corvane::CVCS
