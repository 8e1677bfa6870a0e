#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The live-ops service's master config: every configured event with its
// meta, packages, awards, avatars and the module-owned blob. Saved byte for
// byte as "master_config". Empty strings and collections are written like
// missing ones, so in memory one value stands for both.
namespace Corvane::Tallyrun::Events::Core::Records {

using Serialization::Array;
using Serialization::Bytes;
using Serialization::Dictionary;

// The kinds of file an event downloads.
enum class EventPackageType : std::uint32_t { Banner = 1, Resources = 2, Localization = 3, Levels = 4 };

struct MasterConfigEventMeta {
    std::uint32_t EventType = 0; // id of the module that runs the event
    std::uint32_t EventId = 0;   // events are matched by it everywhere
    std::uint32_t UpdatedAtUnix = 0;
    std::string AnalyticsId;
    std::uint32_t DurationSec = 0;
    Dictionary<std::uint32_t, std::uint32_t> StartConditions;
};

struct MasterConfigEventPackage {
    std::uint32_t PackageType = 0; // an EventPackageType
    std::uint32_t PackageId = 0;
    std::uint32_t UpdatedAtUnix = 0; // the package's version; names the downloaded file
    std::uint32_t SizeBytes = 0;
    std::string Url;       // relative to a content host
    std::uint32_t Crc = 0; // CRC-32 of the file; 0 means unchecked
};

struct MasterConfigEventAward {
    std::uint32_t AwardId = 0;
    std::uint32_t Value = 0; // the event stage that grants it
};

struct MasterConfigEventAvatar {
    std::uint32_t AvatarId = 0;
    std::uint32_t Value = 0;
};

struct MasterConfigEvent {
    // Null when the service sent none; writing such an event throws.
    std::shared_ptr<MasterConfigEventMeta> Meta;
    Array<MasterConfigEventPackage> Packages;
    Array<MasterConfigEventAward> Awards;
    // Opaque to the framework: the module of Meta->EventType parses it.
    Bytes SpecificConfigData;
    Array<MasterConfigEventAvatar> Avatars;
};

struct MasterConfig {
    bool Success = false;
    Array<MasterConfigEvent> Content;
    Array<std::string> Errors; // the service's texts when Success is false
};

} // namespace Corvane::Tallyrun::Events::Core::Records

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Core::Records::MasterConfig> {
    using Record = Tallyrun::Events::Core::Records::MasterConfig;
    static constexpr std::string_view Name = "MasterConfig";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Success), Field(2, &Record::Content), Field(3, &Record::Errors));
};

template <> struct RecordTraits<Tallyrun::Events::Core::Records::MasterConfigEvent> {
    using Record = Tallyrun::Events::Core::Records::MasterConfigEvent;
    static constexpr std::string_view Name = "MasterConfigEvent";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Meta), Field(2, &Record::Packages), Field(3, &Record::Awards),
                  Field(4, &Record::SpecificConfigData), Field(5, &Record::Avatars));
};

template <> struct RecordTraits<Tallyrun::Events::Core::Records::MasterConfigEventMeta> {
    using Record = Tallyrun::Events::Core::Records::MasterConfigEventMeta;
    static constexpr std::string_view Name = "MasterConfigEventMeta";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::EventType), Field(2, &Record::EventId), Field(3, &Record::UpdatedAtUnix),
        Field(4, &Record::AnalyticsId), Field(5, &Record::DurationSec), Field(6, &Record::StartConditions));
};

template <> struct RecordTraits<Tallyrun::Events::Core::Records::MasterConfigEventPackage> {
    using Record = Tallyrun::Events::Core::Records::MasterConfigEventPackage;
    static constexpr std::string_view Name = "MasterConfigEventPackage";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields = FieldList(Field(1, &Record::PackageType), Field(2, &Record::PackageId),
                                             Field(3, &Record::UpdatedAtUnix), Field(4, &Record::SizeBytes),
                                             Field(5, &Record::Url), Field(6, &Record::Crc));
};

template <> struct RecordTraits<Tallyrun::Events::Core::Records::MasterConfigEventAward> {
    using Record = Tallyrun::Events::Core::Records::MasterConfigEventAward;
    static constexpr std::string_view Name = "MasterConfigEventAward";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields = FieldList(Field(1, &Record::AwardId), Field(2, &Record::Value));
};

template <> struct RecordTraits<Tallyrun::Events::Core::Records::MasterConfigEventAvatar> {
    using Record = Tallyrun::Events::Core::Records::MasterConfigEventAvatar;
    static constexpr std::string_view Name = "MasterConfigEventAvatar";
    static constexpr std::uint8_t ClassId = 6;
    static constexpr auto Fields = FieldList(Field(1, &Record::AvatarId), Field(2, &Record::Value));
};

template <>
struct ContainerTraits<Tallyrun::Events::Core::Records::MasterConfig>
    : Container<1, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
