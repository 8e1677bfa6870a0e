#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>

namespace Corvane::Tallyrun::Tournaments::ApiMigration {

// "migration_data": which one-off moves of older data have run.
struct TournamentsMigrationData {
    bool AreGamesMigrated = false;
    // The move of older preference keys runs only while this is false.
    bool IsDataMigratedToLocalStorage = false;
    bool operator==(const TournamentsMigrationData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments::ApiMigration

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Tournaments::ApiMigration::TournamentsMigrationData> {
    using Record = Corvane::Tallyrun::Tournaments::ApiMigration::TournamentsMigrationData;
    static constexpr std::string_view Name = "TournamentsMigrationData";
    static constexpr std::uint8_t ClassId = 17;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::AreGamesMigrated), Field(2, &Record::IsDataMigratedToLocalStorage));
};

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Tournaments::ApiMigration::TournamentsMigrationData>
    : Container<17, RecordProfile::ObjectForm> {};
