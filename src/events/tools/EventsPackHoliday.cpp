/*
 * Picks the record type for a holiday Levels file from its name and encodes the JSON as that
 * type's container. An empty optional means the name is not a holiday one, which is different from
 * a name that matches and whose encoding fails: that result comes back inside the optional.
 */
#include "events/tools/EventsPackLevels.h"
#include "events/tools/HolidayRecordNames.h"

namespace Corvane::Tallyrun::Events::Tools::PackLevels {

namespace {

namespace Holiday = Preparation;
namespace LevelPack = ModulesImplementation::Events::Core::Data;

// "balance" or "balance_V".
bool IsBalanceName(std::string_view name) {
    return name == "balance" || (name.starts_with("balance_") && IsNumber(name.substr(8)));
}

// "segmentS" or "segment_V_S".
bool IsSegmentName(std::string_view name) {
    if (!name.starts_with("segment")) {
        return false;
    }
    name.remove_prefix(7);
    if (!name.starts_with("_")) {
        return IsNumber(name);
    }
    name.remove_prefix(1);
    // For "2_5" the split is at 1, giving "2" and "5". A third part, as in "2_5_7", leaves "5_7"
    // after the split and is refused.
    const auto split = name.find('_');
    return split != std::string_view::npos && IsNumber(name.substr(0, split)) &&
           IsNumber(name.substr(split + 1));
}

} // namespace

std::optional<Packed> HolidayResource(std::string_view name, const nlohmann::ordered_json& json,
                                      const std::string& file) {
    if (IsBalanceName(name)) {
        return Encode<Holiday::EventBalance>(json, file);
    }
    if (IsSegmentName(name)) {
        return Encode<Holiday::SegmentBalance>(json, file);
    }
    if (name == "levels") {
        return Encode<LevelPack::EventCoreLevelsData>(json, file);
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools::PackLevels
