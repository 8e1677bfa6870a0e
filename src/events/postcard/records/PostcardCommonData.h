#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/ModuleCommonData.h"
#include "events/framework/records/ModuleEventLife.h"
#include "events/framework/records/ModuleEventMeta.h"
#include "events/postcard/records/PostcardDataModel.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The module's two saved records in its folder: "common_data" (the events it
// works with, the ones set aside, its flags and the migration mark) and
// "finish_data" (the events that are over), both lists of event meta data.
namespace Corvane::Tallyrun::Events::Postcard {

using PostcardGeneralState = Core::Records::ModuleEventState;
using PostcardFinishReason = Core::Records::ModuleEventFinishReason;

// Bits of PostcardCommonData::Flags.
enum class PostcardCommonFlags : std::uint64_t { TutorialShown = 1 };

// Bits of PostcardEventMetaBase::Flags; every other bit is kept as read.
enum class PostcardEventFlags : std::uint64_t {
    ConditionsPassed = 1,
    RemovedFromConfig = 2,
    SegmentSelected = 4,
    Terminated = 8,
    LastChanceUsed = 16,
    AppearedFromSync = 32,
    ConditionsPassedFromSync = 64,
    BannerShown = 1024,
    BannerShownWithReadyResources = 2048,
    BannerShownAfterFinish = 4096,
    BannerDisappearShown = 8192,
    ScreenShown = 1048576,
    FinishPopupShown = 2097152,
    AvatarPromotionShown = 4194304,
    PromoPopupShown = 8388608,
};

// An event's identity and life state; alone it is the finished-event item of
// a sync snapshot.
struct PostcardEventMetaBase
    : Core::Records::ModuleEventMeta<PostcardEventFlags, PostcardGeneralState, PostcardFinishReason> {};

struct PostcardEventPackagesData {
    Array<Core::Records::MasterConfigEventPackage> Current; // in use
    List<Core::Records::MasterConfigEventPackage> Update;   // announced, not taken over yet
};

// On the wire its own fields (packages, avatars) come before the base's.
struct PostcardEventMetaData : PostcardEventMetaBase {
    std::shared_ptr<PostcardEventPackagesData> PackagesData; // required when written
    Array<Core::Records::MasterConfigEventAvatar> Avatars;

    PostcardEventMetaData() = default;
    // The base's fields, empty packages, no avatars.
    explicit PostcardEventMetaData(const PostcardEventMetaBase& base)
        : PostcardEventMetaBase(base), PackagesData(std::make_shared<PostcardEventPackagesData>()) {}
};

// Its Version is the module version that last wrote the store; Flags are
// PostcardCommonFlags. The metas are shared, so that one keeps its identity
// when its entry moves between the lists or a list grows (written as the
// records themselves; never null).
struct PostcardCommonData : Core::Records::ModuleCommonData<std::shared_ptr<PostcardEventMetaData>> {
    bool MigrationComplete = false;
};

struct PostcardFinishData {
    List<PostcardEventMetaData> FinishedEvents;
};

} // namespace Corvane::Tallyrun::Events::Postcard

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardCommonData> {
    using Record = Tallyrun::Events::Postcard::PostcardCommonData;
    static constexpr std::string_view Name = "PostcardCommonData";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::Postcard::DataModel::PostcardCommonDataClassId;
    static constexpr auto Fields =
        Tallyrun::Events::Core::Records::ModuleCommonDataFields<Record>(Field(5, &Record::MigrationComplete));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardFinishData> {
    using Record = Tallyrun::Events::Postcard::PostcardFinishData;
    static constexpr std::string_view Name = "PostcardFinishData";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::Postcard::DataModel::PostcardFinishDataClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::FinishedEvents));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventMetaBase> {
    using Record = Tallyrun::Events::Postcard::PostcardEventMetaBase;
    static constexpr std::string_view Name = "PostcardEventMetaBase";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventMetaBaseClassId;
    static constexpr auto Fields = Tallyrun::Events::Core::Records::ModuleEventMetaFields<Record>();
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventMetaData> {
    using Record = Tallyrun::Events::Postcard::PostcardEventMetaData;
    using Base = Tallyrun::Events::Postcard::PostcardEventMetaBase;
    static constexpr std::string_view Name = "PostcardEventMetaData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventMetaDataClassId;
    static constexpr auto Fields = FieldList(Field(10, &Record::PackagesData), Field(11, &Record::Avatars));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventPackagesData> {
    using Record = Tallyrun::Events::Postcard::PostcardEventPackagesData;
    static constexpr std::string_view Name = "PostcardEventPackagesData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventPackagesDataClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::Current), Field(2, &Record::Update));
};

template <>
struct ContainerTraits<Tallyrun::Events::Postcard::PostcardCommonData>
    : Container<Tallyrun::Events::Postcard::DataModel::PostcardCommonDataContainerId,
                RecordProfile::ValueForm> {};
template <>
struct ContainerTraits<Tallyrun::Events::Postcard::PostcardFinishData>
    : Container<Tallyrun::Events::Postcard::DataModel::PostcardFinishDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
