#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

// Whether the digit-counting onboarding was shown. Saved as JSON text under
// "save/digit_counting.bin" by the text provider; its container is unused there.
struct DigitCountingData {
    bool OnboardingShowed{};

    friend bool operator==(const DigitCountingData&, const DigitCountingData&) = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DigitCountingData, OnboardingShowed)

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
