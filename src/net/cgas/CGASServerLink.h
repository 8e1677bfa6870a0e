#pragma once

#include "net/BaseServerLink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::CGAS {

// The content service's link: its API base (ending in "/"), the time-out of
// every request, wait and cache read, and the delays of the silent retries
// and of the coordinator's retries. An empty link keeps the client offline.
class CGASServerLink final : public Net::BaseServerLink {
public:
    static constexpr const char* ModuleNameConst = "CGAS";

    // The reset values: no link, 30 s, delays 30, 60, 120, 240, 300.
    CGASServerLink() { Reset(); }

    // The "CGAS" link of the server settings (the player's own file over the
    // shipped one); the reset values where it names none.
    static CGASServerLink FromServerSettings();

    std::string ModuleName() const override { return ModuleNameConst; }
    std::string GetLink() const override { return _link; }
    void SetLink(std::string link) { _link = std::move(link); }
    std::int32_t GetTimeout() const override { return _timeOut; }
    void SetTimeout(std::int32_t seconds) { _timeOut = seconds; }
    // Never empty: the coordinator's retries index it.
    std::optional<std::vector<std::int32_t>> GetRequestDelays() const override { return _requestDelays; }
    void SetRequestDelays(std::vector<std::int32_t> delays);
    void Reset();

private:
    std::int32_t _timeOut = 30;
    std::vector<std::int32_t> _requestDelays;
    std::string _link;
};

} // namespace Corvane::CGAS
