#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

// Whether the digit-counting onboarding was shown. Saved as JSON text under
// "save/digit_counting.bin" by the text provider; its container is unused there.
struct DigitCountingData {
    bool OnboardingShowed{};

    friend bool operator==(const DigitCountingData&, const DigitCountingData&) = default;
};

// {"OnboardingShowed": ...}; a missing member keeps its default.
void to_json(nlohmann::json& json, const DigitCountingData& value);
void from_json(const nlohmann::json& json, DigitCountingData& value);

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::CountingDigits::DigitCountingData> {
    using Record = Corvane::Tallyrun::Gameplay::CountingDigits::DigitCountingData;
    static constexpr std::string_view Name = "DigitCountingData";
    static constexpr std::uint8_t ClassId = 151;
    static constexpr auto Fields = FieldList(Field(101, &Record::OnboardingShowed));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Gameplay::CountingDigits::DigitCountingData>
    : Container<151> {};
