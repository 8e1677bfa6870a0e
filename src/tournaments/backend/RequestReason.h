#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments {

// Why a request goes to the server; sent as its name in "X-Vane-Action".
enum class RequestReason : std::int32_t {
    empty = 0,
    click = 1,
    game = 2,
    upgrade = 3,
    relogin = 4,
    session = 5
};

// The header's name of the reason; empty for `empty` and unknown values.
constexpr std::string_view RequestReasonName(RequestReason reason) {
    switch (reason) {
    case RequestReason::click:
        return "click";
    case RequestReason::game:
        return "game";
    case RequestReason::upgrade:
        return "upgrade";
    case RequestReason::relogin:
        return "relogin";
    case RequestReason::session:
        return "session";
    case RequestReason::empty:
        break;
    }
    return {};
}

} // namespace Corvane::Tallyrun::Tournaments
