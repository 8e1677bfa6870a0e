/*
 * Holds a single tournament id as a saved record and describes its name, class id and field to the
 * serializer.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments::ApiMigration {

// "tournament_info": the tournament taken over from older storage; empty for none.
struct TournamentInfoData {
    std::string Id;
    bool operator==(const TournamentInfoData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments::ApiMigration

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Tournaments::ApiMigration::TournamentInfoData> {
    using Record = Corvane::Tallyrun::Tournaments::ApiMigration::TournamentInfoData;
    static constexpr std::string_view Name = "TournamentInfoData";
    // The container traits below repeat this 16; change both together.
    static constexpr std::uint8_t ClassId = 16;
    // A member missing from this list is not part of the stored record, so a new one needs an
    // entry with its own number.
    static constexpr auto Fields = FieldList(Field(1, &Record::Id));
};

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Tournaments::ApiMigration::TournamentInfoData>
    : Container<16, RecordProfile::ObjectForm> {};
