#pragma once

#include "base/Subscription.h"
#include "core/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Corvane::Net {

// A versioned resource of the first fallback facade: the remote file of the
// wanted version and the shipped copy, whose name is also the resource's key.
struct ResourceDescriptor {
    // None: no remote version is configured.
    std::optional<std::string> Name;
    // Empty: the same as Name.
    std::string FallbackName;
    // When set, a download is kept only if this accepts its bytes.
    std::function<bool(std::span<const std::uint8_t>)> Validate;

    const std::string& Key() const { return FallbackName.empty() && Name ? *Name : FallbackName; }
};

struct PreloadResult {
    ResourceDescriptor Descriptor;
    // The wanted version is not available as a validated download.
    bool HasValidationErrors = false;
};

// Downloads resources ahead, announcing each finished preload. Main thread only.
class IPreloadProvider {
public:
    virtual ~IPreloadProvider() = default;

    [[nodiscard]] virtual Base::Subscription
    SubscribePreloadFinished(std::function<void(const PreloadResult&)> handler) = 0;
    // Starts PreloadAsync without waiting for it.
    virtual void Preload(ResourceDescriptor resource) = 0;
    virtual Core::Tasks::Task<> PreloadAsync(ResourceDescriptor resource) = 0;
};

} // namespace Corvane::Net
