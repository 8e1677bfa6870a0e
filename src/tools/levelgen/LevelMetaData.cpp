/*
 * Writes a level's meta data as a compact JSON object and reads it back, keeping the default for a
 * missing key and refusing a value of the wrong type or range.
 */
#include "tools/levelgen/LevelMetaData.h"

#include "base/Exceptions.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Tools::LevelGen {

std::string LevelMetaData::ToJson() const {
    return nlohmann::json{{"PairsCount", PairsCount}}.dump();
}

LevelMetaData LevelMetaData::FromJson(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value and ends in the same
    // FormatException as a non-object.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw Base::FormatException("The level meta data is not a JSON object");
    }
    LevelMetaData meta;
    const auto pairs = document.find("PairsCount");
    if (pairs != document.end()) {
        if (!pairs->is_number_integer()) {
            throw Base::FormatException("PairsCount is not an integer");
        }
        constexpr auto Max = std::numeric_limits<std::int32_t>::max();
        // Checked while still unsigned: converted to a signed 64-bit value, 18446744073709551615
        // would become -1 and pass the range check.
        const bool tooBig =
            pairs->is_number_unsigned() && pairs->get<std::uint64_t>() > static_cast<std::uint64_t>(Max);
        const auto value = tooBig ? std::int64_t{0} : pairs->get<std::int64_t>();
        if (tooBig || value < std::numeric_limits<std::int32_t>::min() || value > Max) {
            throw Base::FormatException("PairsCount is out of range");
        }
        meta.PairsCount = static_cast<std::int32_t>(value);
    }
    return meta;
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
