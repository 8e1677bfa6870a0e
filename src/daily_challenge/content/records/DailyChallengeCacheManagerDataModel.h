/*
 * Keeps track of the packs and month contents held in the local cache and tells the serializer how
 * that state is laid out as a record. The dictionaries hold the catalogue's own file and content
 * models, so a change to the fields of those models changes this record as well.
 */
#pragma once

#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"

#include <cstdint>
#include <string>
#include <string_view>

// The record of the month packs in the local cache, "CacheManagerData".
namespace Corvane::Tallyrun::DailyChallenge {

struct DailyChallengeCacheManagerDataModel {
    Serialization::Dictionary<std::uint32_t, DailyChallengeBackendFileModel> CachedFiles; // by file id
    // An entry's FileId is the key of its pack in CachedFiles; the types do not enforce that the
    // pack is present there.
    Serialization::Dictionary<std::uint32_t, DailyChallengeBackendContentModel>
        CachedContent; // by month stamp
    Serialization::Dictionary<std::uint32_t, DailyChallengeBackendContentModel> CachedContentToUpdate;

    // Unlike the catalogue reply, which leaves its look-ups out, this record stores all its
    // members, so the default comparison covers exactly what is saved.
    friend bool operator==(const DailyChallengeCacheManagerDataModel&,
                           const DailyChallengeCacheManagerDataModel&) = default;
};

// A pack waiting to replace another; described and readable, written by no
// container.
struct DailyChallengeCacheManagerFileToUpdateModel {
    DailyChallengeBackendFileModel File;
    std::string OriginalPackPath;
    std::string CurrentPackPath;

    std::string ToString() const;
};

} // namespace Corvane::Tallyrun::DailyChallenge

namespace Corvane::Serialization {

// A member missing from Fields is not stored. Numbers identify the saved fields, so keep those in
// use as they are and give a new member an unused one, such as 5.
template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeCacheManagerDataModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeCacheManagerDataModel;
    static constexpr std::string_view Name = "DailyChallengeCacheManagerDataModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::CacheManagerData);
    // Index 2 was never used.
    static constexpr auto Fields = FieldList(Field(1, &Record::CachedFiles), Field(3, &Record::CachedContent),
                                             Field(4, &Record::CachedContentToUpdate));
};

template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeCacheManagerFileToUpdateModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeCacheManagerFileToUpdateModel;
    static constexpr std::string_view Name = "DailyChallengeCacheManagerFileToUpdateModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::CacheManagerFileToUpdate);
    // File is nested as a record of its own, with class id 103 and its own field numbers, so its 1
    // to 4 do not clash with these.
    static constexpr auto Fields = FieldList(Field(1, &Record::File), Field(2, &Record::OriginalPackPath),
                                             Field(3, &Record::CurrentPackPath));
};

// Lets the record stand as a root: container id 6 around the payload of class id 7.
template <>
struct ContainerTraits<Tallyrun::DailyChallenge::DailyChallengeCacheManagerDataModel>
    : Container<Id(Tallyrun::DailyChallenge::ClassId::CacheManagerContainer), RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
