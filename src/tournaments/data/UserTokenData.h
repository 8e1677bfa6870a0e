/*
 * Keeps one token string and describes it as a record, so that the generated container code can
 * write and read it.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// "user_token": the token the module is logged in with.
struct UserTokenData {
    std::string Value;
    bool operator==(const UserTokenData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::UserTokenData> {
    using Record = Corvane::Tallyrun::Tournaments::UserTokenData;
    // TryDeserialize looks for ClassId in the description block before it reads the record.
    static constexpr std::string_view Name = "UserTokenData";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields = FieldList(Field(1, &Record::Value));
};

// The 4 repeats ClassId above, so change both together.
template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::UserTokenData>
    : Container<4, RecordProfile::ObjectForm> {};
