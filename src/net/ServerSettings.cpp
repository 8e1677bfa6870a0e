/*
 * Keeps one settings pointer per runtime and forwards lookups to it. Everything goes through
 * Published(), which creates an empty slot on first use, so a lookup before Init finds null and
 * gives its fallback.
 */
#include "net/ServerSettings.h"

#include "core/runtime/Runtime.h"

namespace Corvane::Net::ServerSettings {

namespace {
struct Settings {
    std::shared_ptr<ServerSettingsScrObj> Instance;
};
// The current runtime's.
std::shared_ptr<ServerSettingsScrObj>& Published() {
    return Core::Runtime::Current().GetOrCreate<Settings>().Instance;
}
} // namespace

void Init(std::shared_ptr<ServerSettingsScrObj> instance) {
    Published() = std::move(instance);
}
std::shared_ptr<ServerSettingsScrObj> Instance() {
    return Published();
}

std::optional<std::string> GetLink(const std::string& moduleName) {
    return Published() ? Published()->GetLink(moduleName) : std::nullopt;
}

std::int32_t GetTimeout(const std::string& moduleName) {
    // -1 is also what the settings object answers for a module it does not list.
    return Published() ? Published()->GetTimeout(moduleName) : -1;
}

std::optional<std::vector<std::int32_t>> GetRequestDelays(const std::string& moduleName) {
    return Published() ? Published()->GetRequestDelays(moduleName) : std::nullopt;
}

std::shared_ptr<BaseServerLink> GetLinkObject(const std::string& moduleName) {
    return Published() ? Published()->GetLinkObject(moduleName) : nullptr;
}

bool HasLink(const std::string& moduleName) {
    // False both for an unknown module and for one listed with the link "".
    const std::optional<std::string> link = GetLink(moduleName);
    return link && !link->empty();
}

} // namespace Corvane::Net::ServerSettings
