/*
 * Reduces held avatars to what a cloud save carries: id, time of receipt and, for basic ones,
 * unlock state and counts. The kind and flags of AvatarModel are left out. The tables at the end
 * give the serializer the field numbers.
 */
#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The avatars' part of a cloud save (container 9); the basic entries are
// also kept inside "ModuleData".
namespace Corvane::Avatars {

struct AvatarsBasicSyncModel {
    std::uint32_t Id = 0;
    std::uint32_t ReceivedTimestamp = 0;
    // Progress keeps one number per key and no required amount, so the unlock state cannot be
    // worked out from this record the way AvatarBasicModel does it; it has to travel along.
    bool IsUnlocked = false;
    Serialization::Dictionary<std::uint32_t, std::uint32_t> Progress;
    bool operator==(const AvatarsBasicSyncModel&) const = default;
};

struct AvatarsSpecialSyncModel {
    std::uint32_t Id = 0;
    std::uint32_t ReceivedTimestamp = 0;
    bool operator==(const AvatarsSpecialSyncModel&) const = default;
};

// The list an entry stands in is the sole sign of its kind. A basic and a special avatar may share
// an id, so merging the lists would lose which is meant.
struct AvatarsSyncModels {
    Serialization::List<AvatarsBasicSyncModel> BasicAvatars;
    Serialization::List<AvatarsSpecialSyncModel> SpecialAvatars;
    bool operator==(const AvatarsSyncModels&) const = default;
};

} // namespace Corvane::Avatars

namespace Corvane::Serialization {

// Used in containers 8 and 9 alike, so a changed field alters the module's saved data as well as
// the cloud save.
template <> struct RecordTraits<Avatars::AvatarsBasicSyncModel> {
    using M = Avatars::AvatarsBasicSyncModel;
    static constexpr std::string_view Name = "AvatarsBasicSyncModel";
    static constexpr std::uint8_t ClassId = 91;
    static constexpr auto Fields = FieldList(Field(1, &M::Id), Field(2, &M::ReceivedTimestamp),
                                             Field(3, &M::IsUnlocked), Field(4, &M::Progress));
};

template <> struct RecordTraits<Avatars::AvatarsSpecialSyncModel> {
    using M = Avatars::AvatarsSpecialSyncModel;
    static constexpr std::string_view Name = "AvatarsSpecialSyncModel";
    static constexpr std::uint8_t ClassId = 92;
    static constexpr auto Fields = FieldList(Field(1, &M::Id), Field(2, &M::ReceivedTimestamp));
};

// One table for both sync containers: their bytes are the same.
template <> struct RecordTraits<Avatars::AvatarsSyncModels> {
    using M = Avatars::AvatarsSyncModels;
    static constexpr std::string_view Name = "AvatarsSyncModels";
    static constexpr std::uint8_t ClassId = 90;
    static constexpr auto Fields = FieldList(Field(1, &M::BasicAvatars), Field(2, &M::SpecialAvatars));
};
template <> struct ContainerTraits<Avatars::AvatarsSyncModels> : Container<9, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
