/*
 * Renders a failed pack download as one JSON object, embedding the inner record as JSON when its
 * text parses and as a plain string when it does not.
 */
#include "daily_challenge/content/cache/PackageFallbackData.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::DailyChallenge {

std::string PackageFallbackData::ToString() const {
    nlohmann::json inner = nullptr;
    if (InternalFallBackData) {
        inner = nlohmann::json::parse(InternalFallBackData->ToString(), nullptr, false);
        if (inner.is_discarded()) {
            inner = InternalFallBackData->ToString();
        }
    }
    return nlohmann::json{{"InternalFallBackData", inner}, {"FileId", FileId}}.dump();
}

} // namespace Corvane::Tallyrun::DailyChallenge
