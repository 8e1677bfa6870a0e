/*
 * Builds the link from the server settings on top of the reset values, so a missing or unusable
 * time-out or delay list leaves the default in place.
 */
#include "net/cgas/CGASServerLink.h"

#include "net/ServerSettings.h"

namespace Corvane::CGAS {

CGASServerLink CGASServerLink::FromServerSettings() {
    CGASServerLink link;
    link.SetLink(Net::ServerSettings::GetLink(ModuleNameConst).value_or(""));
    // An unknown module answers -1 and no delays: the reset values stay.
    if (const std::int32_t timeout = Net::ServerSettings::GetTimeout(ModuleNameConst); timeout > 0) {
        link.SetTimeout(timeout);
    }
    if (auto delays = Net::ServerSettings::GetRequestDelays(ModuleNameConst)) {
        link.SetRequestDelays(std::move(*delays));
    }
    return link;
}

void CGASServerLink::SetRequestDelays(std::vector<std::int32_t> delays) {
    // An empty list leaves the current delays alone, while {10, 20} replaces all five reset
    // values.
    if (!delays.empty()) {
        _requestDelays = std::move(delays);
    }
}

void CGASServerLink::Reset() {
    _timeOut = 30;
    _requestDelays = {30, 60, 120, 240, 300};
    _link.clear();
}

} // namespace Corvane::CGAS
