#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>

// The holiday module's containers as JSON, chosen by their payload type.
namespace Corvane::Tallyrun::Events::Tools {

struct DumpedRecord {
    std::string_view Kind; // the record's name
    nlohmann::ordered_json Json;
};

// None when the bytes are no holiday container, or do not read as one.
std::optional<DumpedRecord> DumpHolidayRecord(std::span<const std::uint8_t> bytes);

} // namespace Corvane::Tallyrun::Events::Tools
