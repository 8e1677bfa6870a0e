#pragma once

#include <cstdint>
#include <string>

namespace Corvane::CGAS {

// Where the values of the content service's request headers come from.
class IRequestsHeadersProvider {
public:
    virtual ~IRequestsHeadersProvider() = default;

    virtual std::string CAID() const = 0;
    virtual std::string CUID() const = 0;
    // Megabytes; 0 or less leaves its header out.
    virtual std::int32_t RAM() const = 0;
    virtual std::string Platform() const = 0;
    virtual std::string AppVersion() const = 0;
    // "WxH" in pixels.
    virtual std::string ScreenResolution() const = 0;
    virtual std::string Locale() const = 0;
    virtual std::string Status() const = 0;
};

} // namespace Corvane::CGAS
