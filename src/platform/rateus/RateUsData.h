#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Platform {

// The module's saved record, one per installation. RateLevelFail: slot 0
// counts the failures since the last success (the level being played),
// slot 1 those of the level just won, slots 2 and on those of earlier won
// levels, most recent first.
struct RateUsData {
    std::int32_t SuccessCounter = 0;
    // The player chose to rate: the prompt never shows again.
    bool IsAlreadyRated = false;
    // Impressions counted from the threshold table: the next threshold's index.
    std::int32_t ActualImpressionIndex = 0;
    // SuccessCounter at the last counted impression.
    std::int32_t LastShowSuccess = 0;
    Serialization::Array<std::int32_t> RateLevelFail;
    // The last counted impression as a local time in DateTime::ToBinary form; 0 = never.
    std::int64_t TimeAfterShowingRate = 0;
    // The module's own text language; empty = none.
    std::string PreferredLanguageCode;

    bool operator==(const RateUsData&) const = default;
};

} // namespace Corvane::Platform

template <> struct Corvane::Serialization::RecordTraits<Corvane::Platform::RateUsData> {
    using Record = Corvane::Platform::RateUsData;
    static constexpr std::string_view Name = "RateUsData";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::SuccessCounter), Field(2, &Record::IsAlreadyRated),
                  Field(3, &Record::ActualImpressionIndex), Field(4, &Record::LastShowSuccess),
                  Field(5, &Record::RateLevelFail), Field(6, &Record::TimeAfterShowingRate),
                  Field(7, &Record::PreferredLanguageCode));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Platform::RateUsData>
    : Container<1, RecordProfile::ValueForm> {};
