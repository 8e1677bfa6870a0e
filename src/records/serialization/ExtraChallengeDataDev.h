/*
 * Holds developer values for the coin bet, each tied to an index from 1 to 17. It is a root of its
 * own with class id 21, apart from ExtraChallengeData with 18, so either can be saved or read
 * without the other.
 */
#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::ExtraChallenge {

// The developer overrides of the coin bet, saved under
// "save/extra_challenge_dev.bin".
struct ExtraChallengeDataDev {
    // Storage goes by index 1 and not by this name, so renaming the member in C++ leaves the saved
    // form as it is.
    bool IsOverriden{};
    bool Enabled{};
    bool IsAsapMode{};
    std::int32_t EnableAfterGames{};
    std::int32_t EnableAfterDays{};
    std::int32_t MinCoins{};
    std::int32_t MaxBet{};
    // This and the next two factors start at 0, not 1: multiplying 100 by an unset one gives 0.
    float BetMinFactor{};
    float BetMaxFactor{};
    float RtpReduceFactor{};
    std::int32_t DenialsForBlock{};
    bool BlockTargetCase1{};
    bool BlockTargetCase2{};
    bool BlockTargetCase3{};
    bool OverrideCompletedStages{};
    // Stored apart from OverrideCompletedStages, so an empty list with the switch on can be told
    // from the switch being off.
    Serialization::List<std::int32_t> CompletedStages;
    bool RestartEnabled{};

    friend bool operator==(const ExtraChallengeDataDev&, const ExtraChallengeDataDev&) = default;
};

} // namespace Corvane::Tallyrun::ExtraChallenge

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeDataDev> {
    using Record = Corvane::Tallyrun::ExtraChallenge::ExtraChallengeDataDev;
    static constexpr std::string_view Name = "ExtraChallengeDataDev";
    static constexpr std::uint8_t ClassId = 21;
    // The indexes follow the struct without a gap, which makes 18 the next free one.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::IsOverriden), Field(2, &Record::Enabled), Field(3, &Record::IsAsapMode),
        Field(4, &Record::EnableAfterGames), Field(5, &Record::EnableAfterDays), Field(6, &Record::MinCoins),
        Field(7, &Record::MaxBet), Field(8, &Record::BetMinFactor), Field(9, &Record::BetMaxFactor),
        Field(10, &Record::RtpReduceFactor), Field(11, &Record::DenialsForBlock),
        Field(12, &Record::BlockTargetCase1), Field(13, &Record::BlockTargetCase2),
        Field(14, &Record::BlockTargetCase3), Field(15, &Record::OverrideCompletedStages),
        Field(16, &Record::CompletedStages), Field(17, &Record::RestartEnabled));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeDataDev>
    : Container<21> {};
