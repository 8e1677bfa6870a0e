#include "records/serialization/DigitCountingData.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

void to_json(nlohmann::json& json, const DigitCountingData& value) { json["OnboardingShowed"] = value.OnboardingShowed; }

void from_json(const nlohmann::json& json, DigitCountingData& value) {
    const DigitCountingData defaults;
    value.OnboardingShowed = json.value("OnboardingShowed", defaults.OnboardingShowed);
}

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits
