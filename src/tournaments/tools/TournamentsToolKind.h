#pragma once

#include "base/Result.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One kind of container tallyrun-tournaments prints and writes. The kinds'
// tables live in three units, the wire's and the saved files' two, because each
// record type instantiates its JSON and container code: in one unit they
// were too slow to compile. Those units make their kinds with `KindOf`
// (TournamentsToolKinds.h).
namespace Corvane::Tallyrun::Tournaments::Tools {

using Bytes = std::vector<std::uint8_t>;

// Why a file does not show: its bytes do not fit its kind.
enum class KindFailure { BadInput };

struct Kind {
    std::string_view Name;
    std::uint16_t PayloadType;
    std::string_view What;
    std::function<Base::Result<nlohmann::ordered_json, KindFailure>(std::span<const std::uint8_t>)> Dump;
    std::function<Bytes(const nlohmann::ordered_json&)> Encode;
};

// The server's request and reply bodies, and one tournament of a reply.
std::vector<Kind> WireKinds();
// The module's saved files and their parts.
std::vector<Kind> SavedKinds();
// Of those, the interface's, migration's and progress files, in a unit of
// their own.
std::vector<Kind> ProgressKinds();

} // namespace Corvane::Tallyrun::Tournaments::Tools
