/*
 * Encodes a postcard balance file, with or without a segment number in its name, and returns an
 * empty optional for other names so that the caller can tell them apart.
 */
#include "events/tools/EventsPackLevels.h"
#include "events/tools/PostcardRecordNames.h"

namespace Corvane::Tallyrun::Events::Tools::PackLevels {

std::optional<Packed> PostcardResource(std::string_view name, const nlohmann::ordered_json& json,
                                       const std::string& file) {
    if (IsSegmentedName(name, "postcard_balance")) {
        return Encode<Postcard::PostcardEventBalanceData>(json, file);
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools::PackLevels
