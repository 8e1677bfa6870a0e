#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>

// The body of the tournament server's POST: the player's time zone and score
// group (-100 when unchanged since the last answered request) and the won
// games the server has not acknowledged yet.
namespace Corvane::Tallyrun::Tournaments {

// One finished game.
struct TournamentsRequestGameData {
    // Unix seconds on the server clock.
    std::int64_t Time = 0;
    std::int32_t Score = 0;

    bool IsValid() const { return Time >= 1 && Score >= 0; }
    bool operator==(const TournamentsRequestGameData&) const = default;
};

struct TournamentsRequestData {
    std::int32_t TimeZone = 0;
    std::int32_t ScoreGroup = 0;
    Serialization::Array<TournamentsRequestGameData> Games;
    bool operator==(const TournamentsRequestData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsRequestGameData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsRequestGameData;
    static constexpr std::string_view Name = "TournamentsRequestGameData";
    static constexpr std::uint8_t ClassId = 10;
    static constexpr auto Fields = FieldList(Field(1, &Record::Time), Field(2, &Record::Score));
};

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsRequestData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsRequestData;
    static constexpr std::string_view Name = "TournamentsRequestData";
    static constexpr std::uint8_t ClassId = 23;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::TimeZone), Field(2, &Record::ScoreGroup), Field(3, &Record::Games));
};

// The container's payload type differs from the root's class id.
template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::TournamentsRequestData>
    : Container<22, RecordProfile::ObjectForm> {};
