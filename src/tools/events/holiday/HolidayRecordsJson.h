#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The holiday module's containers and packages as JSON, the containers
// chosen by their payload type.
namespace Corvane::Tallyrun::Events::Tools {

// The JSON is held by pointer, so that naming a dump needs only the library's
// declarations.
struct DumpedRecord {
    std::string_view Kind; // the record's name
    std::shared_ptr<nlohmann::ordered_json> Json;
};

// None when the bytes are no holiday container (nor a level pack's levels),
// or do not read as one.
std::optional<DumpedRecord> DumpHolidayRecord(std::span<const std::uint8_t> bytes);

// Another module's resource of that name (empty when the package lists
// none), or none when it is not that module's.
using ModuleResourceDump =
    std::function<std::optional<DumpedRecord>(const std::string& name, std::span<const std::uint8_t> bytes)>;

// A resource package's listing: {"resources": [{name (null when the package
// lists no name for it), hash, bytes, and for a container its "record" and
// "content", for the variants table its "variants"}]}. A resource is the
// other modules' (`modules`) before it is the holiday's, whose reader would
// take some of theirs for its own. None when the bytes are no package.
std::optional<nlohmann::ordered_json> DumpPackage(std::span<const std::uint8_t> bytes,
                                                  const ModuleResourceDump& modules);

} // namespace Corvane::Tallyrun::Events::Tools
