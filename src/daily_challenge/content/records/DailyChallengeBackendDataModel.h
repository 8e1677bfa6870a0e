#pragma once

#include "daily_challenge/content/records/ClassId.h"
#include "storage/serialization/RecordTraits.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The content service's catalogue: the reply as it arrives (root of the
// reply body) and as stored in "ResourcesManagerData".
namespace Corvane::Tallyrun::DailyChallenge {

// A month's content: which pack holds its levels and which cup it gives.
struct DailyChallengeBackendContentModel {
    std::uint32_t Date = 0; // month stamp
    std::uint32_t FileId = 0;
    std::uint32_t AwardId = 0;
    std::uint32_t UpdatedAt = 0; // unix seconds

    friend bool operator==(const DailyChallengeBackendContentModel&,
                           const DailyChallengeBackendContentModel&) = default;
    // Later year first, then later month first within a year (negative when
    // this entry sorts before `other`).
    int CompareTo(const DailyChallengeBackendContentModel& other) const;
};

struct DailyChallengeBackendFileModel {
    std::uint32_t FileId = 0;
    std::string Url;       // below a content host
    std::uint32_t Crc = 0; // CRC-32 of the whole pack
    std::uint32_t UpdatedAt = 0;

    friend bool operator==(const DailyChallengeBackendFileModel&,
                           const DailyChallengeBackendFileModel&) = default;
};

struct DailyChallengeBackendResponseModel {
    Serialization::Array<DailyChallengeBackendContentModel> Content;
    Serialization::Array<DailyChallengeBackendFileModel> Files;
    Serialization::Array<std::string> Cdn;
    bool IsRepeatable = false;

    // Look-ups built by PrepareDictionary; not stored.
    Serialization::Dictionary<std::uint32_t, DailyChallengeBackendFileModel> FilesDictionary;
    Serialization::Dictionary<std::uint32_t, DailyChallengeBackendContentModel> ContentDictionary;

    // Fills both look-ups from the lists, the first of equal keys winning.
    void PrepareDictionary();

    friend bool operator==(const DailyChallengeBackendResponseModel& a,
                           const DailyChallengeBackendResponseModel& b) {
        return a.Content == b.Content && a.Files == b.Files && a.Cdn == b.Cdn &&
               a.IsRepeatable == b.IsRepeatable;
    }
};

struct DailyChallengeBackendDataModel {
    // Never null in a record that is saved: writing a null reply fails.
    std::shared_ptr<DailyChallengeBackendResponseModel> Response;
    std::uint32_t ServerTime = 0; // unix seconds of the last reply, 0 unknown
    std::string ResponseEtag;

    friend bool operator==(const DailyChallengeBackendDataModel& a, const DailyChallengeBackendDataModel& b) {
        const bool sameResponse =
            a.Response == b.Response || (a.Response && b.Response && *a.Response == *b.Response);
        return sameResponse && a.ServerTime == b.ServerTime && a.ResponseEtag == b.ResponseEtag;
    }
};

} // namespace Corvane::Tallyrun::DailyChallenge

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeBackendDataModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeBackendDataModel;
    static constexpr std::string_view Name = "DailyChallengeBackendDataModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::ResourcesManagerClass);
    static constexpr auto Fields = FieldList(Field(1, &Record::Response), Field(2, &Record::ServerTime),
                                             Field(3, &Record::ResponseEtag));
};

template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeBackendResponseModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeBackendResponseModel;
    static constexpr std::string_view Name = "DailyChallengeBackendResponseModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::ResponseClass);
    static constexpr auto Fields = FieldList(Field(1, &Record::Content), Field(2, &Record::Files),
                                             Field(3, &Record::Cdn), Field(4, &Record::IsRepeatable));
};

template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeBackendContentModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeBackendContentModel;
    static constexpr std::string_view Name = "DailyChallengeBackendContentModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::ResponseContentClass);
    static constexpr auto Fields = FieldList(Field(1, &Record::Date), Field(2, &Record::FileId),
                                             Field(3, &Record::AwardId), Field(4, &Record::UpdatedAt));
};

template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeBackendFileModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeBackendFileModel;
    static constexpr std::string_view Name = "DailyChallengeBackendFileModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::ResponseFileClass);
    static constexpr auto Fields = FieldList(Field(1, &Record::FileId), Field(2, &Record::Url),
                                             Field(3, &Record::Crc), Field(4, &Record::UpdatedAt));
};

template <>
struct ContainerTraits<Tallyrun::DailyChallenge::DailyChallengeBackendDataModel>
    : Container<Id(Tallyrun::DailyChallenge::ClassId::ResourcesManagerContainer), RecordProfile::ValueForm> {
};

template <>
struct ContainerTraits<Tallyrun::DailyChallenge::DailyChallengeBackendResponseModel>
    : Container<Id(Tallyrun::DailyChallenge::ClassId::ResponseContainer), RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
