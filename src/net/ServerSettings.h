#pragma once

#include "base/Exceptions.h"
#include "net/ServerSettingsScrObj.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

// The current runtime's registry of server links, published at start-up. Before
// Init every lookup answers as for an unknown module. Main thread only.
namespace ServerSettings {

// A later call replaces the published object; null unpublishes.
void Init(std::shared_ptr<ServerSettingsScrObj> instance);
std::shared_ptr<ServerSettingsScrObj> Instance();

std::optional<std::string> GetLink(const std::string& moduleName);
std::int32_t GetTimeout(const std::string& moduleName);
std::optional<std::vector<std::int32_t>> GetRequestDelays(const std::string& moduleName);
std::shared_ptr<BaseServerLink> GetLinkObject(const std::string& moduleName);
// Whether the module has a server at all (a link that is not empty). A
// feature without one shows that its content is not available here rather
// than that the player is offline.
bool HasLink(const std::string& moduleName);

// The module's link as its own type; null when there is none. A link of
// another type is a settings error: InvalidCastException.
template <typename T> std::shared_ptr<T> GetLinkObject(const std::string& moduleName) {
    std::shared_ptr<BaseServerLink> link = GetLinkObject(moduleName);
    if (!link) {
        return nullptr;
    }
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(link);
    if (!typed) {
        throw Base::InvalidCastException("The server link of '" + moduleName +
                                         "' is not of the expected type.");
    }
    return typed;
}

} // namespace ServerSettings

} // namespace Corvane::Net
