/*
 * Wraps a reader of one record type as a Kind's Dump. A reader that returns false becomes BadInput
 * with a fixed text, which the dump command prints after the file and kind.
 */
#include "tournaments/tools/TournamentsToolKinds.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Tournaments::Tools::Detail {

decltype(Kind::Dump) Dumping(KindReader read) {
    return [read](std::span<const std::uint8_t> bytes) -> Base::Result<nlohmann::ordered_json, KindFailure> {
        nlohmann::ordered_json json;
        if (!read(bytes, json)) {
            return Base::Fail(
                KindFailure::BadInput,
                std::string("its bytes do not read as one (cut short, or not written by the game)"));
        }
        return json;
    };
}

} // namespace Corvane::Tallyrun::Tournaments::Tools::Detail
