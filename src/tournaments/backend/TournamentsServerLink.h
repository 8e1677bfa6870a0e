#pragma once

#include "net/BaseServerLink.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Net {
class ServerSettingsScrObj;
}

namespace Corvane::Tallyrun::Tournaments {

// Where the tournament server is: the link named "Tournaments" in the server
// settings. The shipped settings name none, so the module runs offline
// unless DATA/native/server_settings.json names one.
class TournamentsServerLink final : public Net::BaseServerLink {
public:
    static constexpr std::int32_t DefaultTimeoutSeconds = 5;
    // What a gzip reply of the server may decode to; a reply is a few
    // kilobytes, so anything near this is hostile.
    static constexpr std::size_t MaxDecodedReplyBytes = std::size_t{4} << 20;

    TournamentsServerLink(std::string link, std::int32_t timeoutSeconds)
        : _link(std::move(link)), _timeout(timeoutSeconds > 0 ? timeoutSeconds : DefaultTimeoutSeconds) {}
    // An empty link when the settings name none.
    static std::shared_ptr<TournamentsServerLink> From(const Net::ServerSettingsScrObj& settings);

    std::string ModuleName() const override;
    std::string GetLink() const override { return _link; }
    std::int32_t GetTimeout() const override { return _timeout; }
    // The module plans its own retries.
    std::optional<std::vector<std::int32_t>> GetRequestDelays() const override { return std::nullopt; }
    bool HasLink() const { return !_link.empty(); }
    // True the first time only: the missing link is logged once a run.
    bool FirstMissingNotice() { return !std::exchange(_missingNoticed, true); }

private:
    std::string _link;
    std::int32_t _timeout;
    bool _missingNoticed = false;
};

} // namespace Corvane::Tallyrun::Tournaments
