/*
 * Picks the configuration and package addresses by the virtual Target(), so a subclass's answer
 * decides and the stored _target is not consulted here.
 */
#include "events/framework/settings/EventCoreSettingsNetworkScriptable.h"

#include "net/ServerSettings.h"

#include <optional>

namespace Corvane::Tallyrun::Events::Core::Settings {

namespace {

std::string ReleaseUrl(const char* path) {
    std::optional<std::string> link =
        Net::ServerSettings::GetLink(EventCoreSettingsNetworkScriptable::ModuleName);
    if (!link || link->empty()) {
        return {};
    }
    // The paths begin with a slash, so one at the link's end is dropped: "host/" and
    // "/api/v2/coord" give "host/api/v2/coord".
    if (link->back() == '/') {
        link->pop_back();
    }
    return *link + path;
}

} // namespace

std::string EventCoreSettingsNetworkScriptable::ConfigUrl() const {
    // Stage and develop settings are returned as written, with no path added.
    switch (Target()) {
    case EventsCoreTarget::Stage:
        return _configUrlStage;
    case EventsCoreTarget::Develop:
        return _configUrlDevelop;
    default:
        return ReleaseUrl(ConfigPath);
    }
}

std::string EventCoreSettingsNetworkScriptable::CdnUrl() const {
    switch (Target()) {
    case EventsCoreTarget::Stage:
        return _cdnUrlStage;
    case EventsCoreTarget::Develop:
        return _cdnUrlDevelop;
    default:
        return ReleaseUrl(CdnPath);
    }
}

} // namespace Corvane::Tallyrun::Events::Core::Settings
