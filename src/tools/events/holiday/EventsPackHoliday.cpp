/*
 * Encodes a JSON resource as a holiday balance, a holiday segment or a level pack, chosen by its
 * name alone. An empty result means that the name is none of these.
 */
#include "tools/events/EventsPackLevels.h"
#include "tools/events/holiday/HolidayRecordNames.h"

namespace Corvane::Tallyrun::Events::Tools::PackLevels {

namespace {

namespace Holiday = Preparation;
namespace LevelPack = ModulesImplementation::Events::Core::Data;

} // namespace

std::optional<Packed> HolidayResource(std::string_view name, const nlohmann::ordered_json& json,
                                      const std::string& file) {
    if (IsBalanceName(name)) {
        return Encode<Holiday::EventBalance>(json, file);
    }
    if (IsSegmentName(name)) {
        return Encode<Holiday::SegmentBalance>(json, file);
    }
    // This name has to match exactly, capitals included; "Levels" or "levels_1" falls through to
    // the empty result.
    if (name == "levels") {
        return Encode<LevelPack::EventCoreLevelsData>(json, file);
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools::PackLevels
