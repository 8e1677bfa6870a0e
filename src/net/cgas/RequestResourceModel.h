#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Net {
class CGASRequest;
}

namespace Corvane::CGAS {

using Bytes = std::vector<std::uint8_t>;
using BytesById = std::map<std::string, Bytes>;

// One request of the content client. A copy shares the callbacks and the
// handle. The ids must be distinct.
struct RequestResourceModel {
    std::vector<std::string> ResourcesId;
    // Every resource of the request downloaded so far, after each download.
    std::function<void(const BytesById&)> OnSuccess;
    std::function<void(const std::vector<std::string>&)> OnFailed;
    // When an attempt of a silent retry downloads resources.
    std::function<void(const BytesById&)> OnRetrySuccess;
    // False for update checks and requests nobody waits for.
    bool NeedCallCallbacks = false;
    // Higher is served first, in the wait list and in the request queue.
    std::int32_t Priority = 0;
    // An attempt of a silent retry: it never starts retries of its own.
    bool IsSilent = false;
    std::shared_ptr<Net::CGASRequest> CgasRequest;
};

} // namespace Corvane::CGAS
