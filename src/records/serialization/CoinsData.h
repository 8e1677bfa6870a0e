/*
 * Holds two signed counters of the player's save and binds them to the indexes under which they
 * are stored.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Coins {

// The player's coins, saved under "save/coins.bin".
struct CoinsData {
    // The largest value is 2,147,483,647; a sum past it is undefined in C++, so it has to be
    // bounded before being stored.
    std::int32_t Coins{};
    std::int32_t FinishedGames{};

    friend bool operator==(const CoinsData&, const CoinsData&) = default;
};

} // namespace Corvane::Tallyrun::Coins

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Coins::CoinsData> {
    using Record = Corvane::Tallyrun::Coins::CoinsData;
    static constexpr std::string_view Name = "CoinsData";
    static constexpr std::uint8_t ClassId = 13;
    static constexpr auto Fields = FieldList(Field(1, &Record::Coins), Field(2, &Record::FinishedGames));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Coins::CoinsData> : Container<13> {};
