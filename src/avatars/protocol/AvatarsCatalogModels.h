/*
 * Describes the catalog data twice: as plain structs, and as compile-time tables that tell the
 * serializer which members belong to a record and under which numbers. The three entry types build
 * on one base record and the three catalogs on one template, so a field common to all is declared
 * and numbered once. The lookup index sits outside the tables: after the entries of a catalog are
 * read or replaced, FillCachedAvatars has to run before Find can see them.
 */
#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The catalog service's records: the id request (container 1) and the three
// catalogs (containers 2 to 4), which are also the saved catalogs. Field
// names are the wire's.
namespace Corvane::Avatars {

struct AvatarsCatalogRequestModel {
    Serialization::Array<std::uint32_t> ids;
    bool operator==(const AvatarsCatalogRequestModel&) const = default;
};

// Fields of every catalog entry; never written alone.
struct AvatarsCatalogResponseAvatarModel {
    std::uint32_t avatar_id = 0;
    // Relative path of the avatar's content folder under a cdn address.
    std::string res;
    // CRC-32 of the avatar's content file.
    std::uint32_t crc = 0;
    bool operator==(const AvatarsCatalogResponseAvatarModel&) const = default;
};

struct AvatarsCatalogResponseBasicAvatarModel : AvatarsCatalogResponseAvatarModel {
    // Position in the unlock sequence.
    std::uint32_t order = 0;
    // Progress key to the amount required.
    Serialization::Dictionary<std::uint32_t, std::uint32_t> rules;
    bool operator==(const AvatarsCatalogResponseBasicAvatarModel&) const = default;
};

struct AvatarsCatalogResponseSpecialAvatarModel : AvatarsCatalogResponseAvatarModel {
    // "title" holds the display name in the requested language.
    Serialization::Dictionary<std::string, std::string> localization;
    bool operator==(const AvatarsCatalogResponseSpecialAvatarModel&) const = default;
};

// Adds no field to the base, yet is a type of its own, which gives it its own class id and its own
// catalog.
struct AvatarsCatalogResponseGeneralAvatarModel : AvatarsCatalogResponseAvatarModel {
    bool operator==(const AvatarsCatalogResponseGeneralAvatarModel&) const = default;
};

template <class T> struct AvatarsCatalogResponseModel {
    using Entry = T;
    // Base addresses of the content hosts.
    Serialization::Array<std::string> cdn;
    Serialization::Array<T> models;
    // models by avatar id; filled by whoever sets the catalog, never stored.
    std::map<std::uint32_t, T> CachedAvatars;

    // Rebuilds the index from copies of the entries. Later changes to models do not show in it
    // until this runs again.
    void FillCachedAvatars() {
        // emplace leaves an existing key alone, so without this clear a second fill would keep the
        // old entry of each id that is still listed.
        CachedAvatars.clear();
        for (const T& model : models) {
            // The first of several entries with one id wins: ids 5, 7, 5 give an index of two,
            // with 5 leading to the first entry.
            CachedAvatars.emplace(model.avatar_id, model);
        }
    }
    // The entry of `id`, or null; valid until the catalog changes.
    const T* Find(std::uint32_t id) const {
        // Searches the index and not models, so an id gives null until FillCachedAvatars has run,
        // even when models holds it.
        const auto found = CachedAvatars.find(id);
        return found == CachedAvatars.end() ? nullptr : &found->second;
    }
    // Leaves the index out, as it is derived from models: a catalog just read equals the same
    // catalog with its index filled. A defaulted comparison would tell them apart.
    bool operator==(const AvatarsCatalogResponseModel& other) const {
        return cdn == other.cdn && models == other.models;
    }
};

// A struct rather than an alias, so it can carry its own name, class id and container number; the
// fields stay with the template.
struct AvatarsCatalogResponseBasicModel
    : AvatarsCatalogResponseModel<AvatarsCatalogResponseBasicAvatarModel> {};
struct AvatarsCatalogResponseSpecialModel
    : AvatarsCatalogResponseModel<AvatarsCatalogResponseSpecialAvatarModel> {};
struct AvatarsCatalogResponseGeneralModel
    : AvatarsCatalogResponseModel<AvatarsCatalogResponseGeneralAvatarModel> {};

} // namespace Corvane::Avatars

namespace Corvane::Serialization {

template <> struct RecordTraits<Avatars::AvatarsCatalogRequestModel> {
    static constexpr std::string_view Name = "AvatarsCatalogRequestModel";
    static constexpr std::uint8_t ClassId = 10;
    static constexpr auto Fields = FieldList(Field(1, &Avatars::AvatarsCatalogRequestModel::ids));
};
template <>
struct ContainerTraits<Avatars::AvatarsCatalogRequestModel> : Container<1, RecordProfile::ObjectForm> {};

// No name or class id here: the derived entries supply theirs and reach these three fields through
// Base.
template <> struct RecordTraits<Avatars::AvatarsCatalogResponseAvatarModel> {
    using M = Avatars::AvatarsCatalogResponseAvatarModel;
    static constexpr auto Fields = FieldList(Field(1, &M::avatar_id), Field(2, &M::res), Field(3, &M::crc));
};

template <> struct RecordTraits<Avatars::AvatarsCatalogResponseBasicAvatarModel> {
    using M = Avatars::AvatarsCatalogResponseBasicAvatarModel;
    using Base = Avatars::AvatarsCatalogResponseAvatarModel;
    static constexpr std::string_view Name = "AvatarsCatalogResponseBasicAvatarModel";
    static constexpr std::uint8_t ClassId = 21;
    // Numbering goes on from the base, which takes 1 to 3. The special entry uses 4 as well, which
    // does not clash because the two are different records.
    static constexpr auto Fields = FieldList(Field(4, &M::order), Field(5, &M::rules));
};

template <> struct RecordTraits<Avatars::AvatarsCatalogResponseSpecialAvatarModel> {
    using M = Avatars::AvatarsCatalogResponseSpecialAvatarModel;
    using Base = Avatars::AvatarsCatalogResponseAvatarModel;
    static constexpr std::string_view Name = "AvatarsCatalogResponseSpecialAvatarModel";
    static constexpr std::uint8_t ClassId = 31;
    static constexpr auto Fields = FieldList(Field(4, &M::localization));
};

template <> struct RecordTraits<Avatars::AvatarsCatalogResponseGeneralAvatarModel> {
    using Base = Avatars::AvatarsCatalogResponseAvatarModel;
    static constexpr std::string_view Name = "AvatarsCatalogResponseGeneralAvatarModel";
    static constexpr std::uint8_t ClassId = 41;
    static constexpr auto Fields = FieldList();
};

// One partial specialisation numbers the fields for all three catalogs; a field added here enters
// each of them, and so the saved files as well.
template <class T> struct RecordTraits<Avatars::AvatarsCatalogResponseModel<T>> {
    using M = Avatars::AvatarsCatalogResponseModel<T>;
    static constexpr auto Fields = FieldList(Field(1, &M::cdn), Field(2, &M::models));
};

template <> struct RecordTraits<Avatars::AvatarsCatalogResponseBasicModel> {
    using Base = Avatars::AvatarsCatalogResponseModel<Avatars::AvatarsCatalogResponseBasicAvatarModel>;
    static constexpr std::string_view Name = "AvatarsCatalogResponseBasicModel";
    static constexpr std::uint8_t ClassId = 20;
    static constexpr auto Fields = FieldList();
};
template <>
struct ContainerTraits<Avatars::AvatarsCatalogResponseBasicModel> : Container<2, RecordProfile::ObjectForm> {
};

template <> struct RecordTraits<Avatars::AvatarsCatalogResponseSpecialModel> {
    using Base = Avatars::AvatarsCatalogResponseModel<Avatars::AvatarsCatalogResponseSpecialAvatarModel>;
    static constexpr std::string_view Name = "AvatarsCatalogResponseSpecialModel";
    static constexpr std::uint8_t ClassId = 30;
    static constexpr auto Fields = FieldList();
};
template <>
struct ContainerTraits<Avatars::AvatarsCatalogResponseSpecialModel>
    : Container<3, RecordProfile::ObjectForm> {};

template <> struct RecordTraits<Avatars::AvatarsCatalogResponseGeneralModel> {
    using Base = Avatars::AvatarsCatalogResponseModel<Avatars::AvatarsCatalogResponseGeneralAvatarModel>;
    static constexpr std::string_view Name = "AvatarsCatalogResponseGeneralModel";
    static constexpr std::uint8_t ClassId = 40;
    static constexpr auto Fields = FieldList();
};
template <>
struct ContainerTraits<Avatars::AvatarsCatalogResponseGeneralModel>
    : Container<4, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
