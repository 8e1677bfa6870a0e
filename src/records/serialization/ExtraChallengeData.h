#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::ExtraChallenge {

// One bet. Index 4 held a field of older versions; readers skip it.
struct ExtraChallengeBetData {
    std::int32_t Price{};
    std::int32_t Target{};
    std::int32_t Prize{};
    bool IsClaimed{};
    bool IsRestartAvailable{};

    friend bool operator==(const ExtraChallengeBetData&, const ExtraChallengeBetData&) = default;
};

// The coin bet on a stage target, saved under "save/extra_challenge.bin". The
// owner puts a bet into CurrentBet before saving: a null one makes the write fail.
struct ExtraChallengeData {
    std::int32_t ConsecutiveDenials{};
    std::shared_ptr<ExtraChallengeBetData> CurrentBet;
    Serialization::List<std::int32_t> CompletedStagesHistory;
};

} // namespace Corvane::Tallyrun::ExtraChallenge

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeBetData> {
    using Record = Corvane::Tallyrun::ExtraChallenge::ExtraChallengeBetData;
    static constexpr std::string_view Name = "ExtraChallengeBetData";
    static constexpr std::uint8_t ClassId = 19;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Price), Field(2, &Record::Target), Field(3, &Record::Prize),
                  Field(5, &Record::IsClaimed), Field(6, &Record::IsRestartAvailable));
};

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeData> {
    using Record = Corvane::Tallyrun::ExtraChallenge::ExtraChallengeData;
    static constexpr std::string_view Name = "ExtraChallengeData";
    static constexpr std::uint8_t ClassId = 18;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::ConsecutiveDenials), Field(2, &Record::CurrentBet),
                  Field(3, &Record::CompletedStagesHistory));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeData>
    : Container<18> {};
