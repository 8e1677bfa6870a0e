/*
 * Gives the typed form of three bodies exchanged with the user-profile service and the tables that
 * number their fields. Each body is a record with a container number of its own; the entry records
 * inside the arrays have a class id but no container, so they occur only nested. Avatars are
 * posted without their kind, although the service lists them with it.
 */
#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// The user-profile service's records: the player's avatars (container 5),
// the post of obtained avatars (6) and of the selected one (7). Field names
// are the wire's.
namespace Corvane::Avatars {

struct UserAvatarsResponseAvatarModel {
    // Not unique by itself: a basic and a special avatar may have the same id, so it counts
    // together with type.
    std::uint32_t id = 0;
    // "basic" or "special".
    std::string type;
    // Unix seconds.
    std::uint64_t obtained_at = 0;
    bool operator==(const UserAvatarsResponseAvatarModel&) const = default;
};

struct UserAvatarsResponseModel {
    Serialization::Array<UserAvatarsResponseAvatarModel> avatars;
    std::uint64_t timestamp = 0;
    bool operator==(const UserAvatarsResponseModel&) const = default;
};

// Holds no kind, so whoever gets a confirmation has to find out which avatar is meant; the profile
// controller tries the basic models first.
struct UserClaimedAvatarModel {
    std::uint32_t id = 0;
    // Wider than the 32-bit ReceivedTimestamp it is filled from, so nothing is lost on the way
    // out; the time in the service's list is narrowed when it is claimed.
    std::uint64_t obtained_at = 0;
    bool operator==(const UserClaimedAvatarModel&) const = default;
};

// The array is wrapped in a record, which gives the body a type to attach container 6 to.
struct UserClaimedAvatarsModel {
    Serialization::Array<UserClaimedAvatarModel> avatars;
    bool operator==(const UserClaimedAvatarsModel&) const = default;
};

struct UserSetAvatarModel {
    std::uint32_t id = 0;
    bool operator==(const UserSetAvatarModel&) const = default;
};

} // namespace Corvane::Avatars

namespace Corvane::Serialization {

template <> struct RecordTraits<Avatars::UserAvatarsResponseAvatarModel> {
    using M = Avatars::UserAvatarsResponseAvatarModel;
    static constexpr std::string_view Name = "UserAvatarsResponseAvatarModel";
    static constexpr std::uint8_t ClassId = 51;
    static constexpr auto Fields = FieldList(Field(1, &M::id), Field(2, &M::type), Field(3, &M::obtained_at));
};

template <> struct RecordTraits<Avatars::UserAvatarsResponseModel> {
    using M = Avatars::UserAvatarsResponseModel;
    static constexpr std::string_view Name = "UserAvatarsResponseModel";
    static constexpr std::uint8_t ClassId = 50;
    static constexpr auto Fields = FieldList(Field(1, &M::avatars), Field(2, &M::timestamp));
};
template <>
struct ContainerTraits<Avatars::UserAvatarsResponseModel> : Container<5, RecordProfile::ObjectForm> {};

template <> struct RecordTraits<Avatars::UserClaimedAvatarModel> {
    using M = Avatars::UserClaimedAvatarModel;
    static constexpr std::string_view Name = "UserClaimedAvatarModel";
    static constexpr std::uint8_t ClassId = 61;
    // The numbers run apart from those of the response entry: 2 is the time here and the kind
    // there.
    static constexpr auto Fields = FieldList(Field(1, &M::id), Field(2, &M::obtained_at));
};

template <> struct RecordTraits<Avatars::UserClaimedAvatarsModel> {
    static constexpr std::string_view Name = "UserClaimedAvatarsModel";
    static constexpr std::uint8_t ClassId = 60;
    static constexpr auto Fields = FieldList(Field(1, &Avatars::UserClaimedAvatarsModel::avatars));
};
template <>
struct ContainerTraits<Avatars::UserClaimedAvatarsModel> : Container<6, RecordProfile::ObjectForm> {};

template <> struct RecordTraits<Avatars::UserSetAvatarModel> {
    static constexpr std::string_view Name = "UserSetAvatarModel";
    static constexpr std::uint8_t ClassId = 70;
    static constexpr auto Fields = FieldList(Field(1, &Avatars::UserSetAvatarModel::id));
};
template <> struct ContainerTraits<Avatars::UserSetAvatarModel> : Container<7, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
