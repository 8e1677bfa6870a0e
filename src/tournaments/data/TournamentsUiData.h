/*
 * Keeps two UI flags and ties them to a named, numbered record that the generated container code
 * can write and read.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>

namespace Corvane::Tallyrun::Tournaments {

// "ui_data": two flags the UI sets once and never clears.
struct TournamentsUiData {
    bool IsBannerShown = false;
    bool IsTutorialShown = false;
    bool operator==(const TournamentsUiData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsUiData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsUiData;
    static constexpr std::string_view Name = "TournamentsUiData";
    static constexpr std::uint8_t ClassId = 8;
    // Each number is bound to one flag, so swapping the two would make stored data load into the
    // wrong flag.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::IsBannerShown), Field(2, &Record::IsTutorialShown));
};

// The 8 repeats ClassId above.
template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::TournamentsUiData>
    : Container<8, RecordProfile::ObjectForm> {};
