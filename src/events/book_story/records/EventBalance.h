#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The event-wide mode of a balance, the resource "balance…" of a Levels package.
namespace Corvane::Tallyrun::Events::BookStory {

// Default: the player plays the event's own levels; AnyLevel: every counted
// ordinary game advances the book.
enum class LevelsMode : std::uint8_t { Default = 0, AnyLevel = 1 };

struct EventBalance {
    BookStory::LevelsMode LevelsMode = BookStory::LevelsMode::Default;

    friend bool operator==(const EventBalance&, const EventBalance&) = default;
};

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Serialization {

// Index 1 is not used.
template <> struct RecordTraits<Tallyrun::Events::BookStory::EventBalance> {
    using Record = Tallyrun::Events::BookStory::EventBalance;
    static constexpr std::string_view Name = "EventBalance";
    static constexpr std::uint8_t ClassId = 10;
    static constexpr auto Fields = FieldList(Field(2, &Record::LevelsMode));
};

template <>
struct ContainerTraits<Tallyrun::Events::BookStory::EventBalance> : Container<10, RecordProfile::ValueForm> {
};

} // namespace Corvane::Serialization
