/*
 * Gives DigitCountingData its JSON form by forwarding the declared functions to ones that the
 * library's macro generates from the member list.
 */
#include "records/serialization/DigitCountingData.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

namespace JsonFields {
// The nested namespace keeps the generated functions apart from the declared ones of the same
// names.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DigitCountingData, OnboardingShowed)
} // namespace JsonFields

void to_json(nlohmann::json& json, const DigitCountingData& value) {
    JsonFields::to_json(json, value);
}
void from_json(const nlohmann::json& json, DigitCountingData& value) {
    // A missing member is set to the default, not left alone: reading {} into a true value makes
    // it false.
    JsonFields::from_json(json, value);
}

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits
