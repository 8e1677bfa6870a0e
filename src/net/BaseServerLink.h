#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

// Where one module's backend server is: base URL, request time-out and the
// delays between the module's own retries. Each module's link type decides
// where the values come from.
class BaseServerLink {
public:
    virtual ~BaseServerLink() = default;
    virtual std::string ModuleName() const = 0;
    // The base URL; empty when the link is not set (the game then runs offline).
    virtual std::string GetLink() const = 0;
    // Whole seconds.
    virtual std::int32_t GetTimeout() const = 0;
    // In the module's own units; nothing when the module has none.
    virtual std::optional<std::vector<std::int32_t>> GetRequestDelays() const = 0;
};

// A link whose values come from the settings file.
class ServerLink : public BaseServerLink {
public:
    ServerLink(std::string moduleName, std::string link, std::int32_t timeout,
               std::optional<std::vector<std::int32_t>> delays)
        : _moduleName(std::move(moduleName)), _link(std::move(link)), _timeout(timeout),
          _delays(std::move(delays)) {}
    std::string ModuleName() const override { return _moduleName; }
    std::string GetLink() const override { return _link; }
    std::int32_t GetTimeout() const override { return _timeout; }
    std::optional<std::vector<std::int32_t>> GetRequestDelays() const override { return _delays; }

private:
    std::string _moduleName;
    std::string _link;
    std::int32_t _timeout;
    std::optional<std::vector<std::int32_t>> _delays;
};

} // namespace Corvane::Net
