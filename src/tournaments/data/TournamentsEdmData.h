/*
 * Declares a plain record of six switches and two strings, then describes it to the serializer:
 * one specialization names the record and numbers its fields, the other gives its container type.
 * Beyond memberwise equality the struct has no logic.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// Display overrides of a tournament. Nothing creates or reads one yet; it
// is kept so that its bytes stay readable.
struct TournamentsEdmData {
    bool OverrideLeaderboardsSettings = false;
    bool HasTotalLeaderboard = false;
    bool HasMaxLeaderboard = false;
    bool OverrideEdmSettingsValues = false;
    bool UseStarIconForPlayerOnLeaderboard = false;
    bool UseStarIconOnWidget = false;
    std::string WidgetSecondRowTotalCustomKey;
    std::string WidgetSecondRowMaxCustomKey;
    bool operator==(const TournamentsEdmData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsEdmData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsEdmData;
    static constexpr std::string_view Name = "TournamentsEdmData";
    static constexpr std::uint8_t ClassId = 26;
    // All eight members are listed, numbered in declaration order. A member added to the struct
    // counts in equality at once, but is described to the serializer only when it gets an entry
    // here too.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::OverrideLeaderboardsSettings), Field(2, &Record::HasTotalLeaderboard),
        Field(3, &Record::HasMaxLeaderboard), Field(4, &Record::OverrideEdmSettingsValues),
        Field(5, &Record::UseStarIconForPlayerOnLeaderboard), Field(6, &Record::UseStarIconOnWidget),
        Field(7, &Record::WidgetSecondRowTotalCustomKey), Field(8, &Record::WidgetSecondRowMaxCustomKey));
};

// The number repeats ClassId by hand, so changing one leaves the other as it was.
template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::TournamentsEdmData>
    : Container<26, RecordProfile::ObjectForm> {};
