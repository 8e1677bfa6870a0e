/*
 * Encodes a JSON resource as a croco quest balance or sequence, chosen by its name alone. The
 * JSON's members play no part in the choice, and an empty result means that the name is neither of
 * the two.
 */
#include "tools/events/EventsPackLevels.h"
#include "tools/events/croco_quest/CrocoRecordNames.h"

namespace Corvane::Tallyrun::Events::Tools::PackLevels {

std::optional<Packed> CrocoResource(std::string_view name, const nlohmann::ordered_json& json,
                                    const std::string& file) {
    if (IsSegmentedName(name, CrocoQuest::Constants::Path::Balance)) {
        return Encode<CrocoQuest::CrocoQuestEventBalanceData>(json, file);
    }
    if (IsSegmentedName(name, CrocoQuest::Constants::Path::Sequence)) {
        return Encode<CrocoQuest::CrocoQuestEventSequenceData>(json, file);
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools::PackLevels
