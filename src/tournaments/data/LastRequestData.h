#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// "last_request": what the last answered request sent, so that the next one
// can send -100 for what did not change, and the server's opaque state.
struct LastRequestData {
    std::int32_t TimeZone = 0;
    // -1, also for a stored file that lacks the field.
    std::int32_t ScoreGroup = -1;
    std::string ServerState;

    static LastRequestData CreateEmpty() { return {}; }
    bool operator==(const LastRequestData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::LastRequestData> {
    using Record = Corvane::Tallyrun::Tournaments::LastRequestData;
    static constexpr std::string_view Name = "LastRequestData";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::TimeZone), Field(2, &Record::ScoreGroup), Field(3, &Record::ServerState));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::LastRequestData>
    : Container<3, RecordProfile::ObjectForm> {};
