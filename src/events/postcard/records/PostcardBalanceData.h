/*
 * Holds a postcard balance as plain records and describes each of them to the serializer.
 * PostcardEventBalanceData is the root: its stages hold the level cells in order, and its awards
 * pair with the stages by index. The structs carry data only; the rules on counts and award
 * positions are kept by PostcardBalanceChecks. The second half gives each struct a RecordTraits
 * with its class id and numbered fields, and gives the root alone a container id, so the other
 * records travel as parts of it.
 */
#pragma once

#include "events/postcard/records/PostcardDataModel.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One postcard balance of a levels package ("postcard_balance[_<segment>]"):
// the event's switches, its postcards and their level cells, and what the
// player earns at which completed-level count. Read-only for the module.
namespace Corvane::Tallyrun::Events::Postcard {

struct PostcardEventBalanceMeta {
    bool IsUniversal = false; // play requests carry the universal level mode
    bool IsPreview = false;   // the screen previews the selected cell's level
};

// Award i belongs to postcard i, and its Level counts the cells of the postcards up to and
// including that one: postcards of 9, 16 and 9 cells need awards at 9, 25 and 34.
// StagesAndAwardsError names the first award that is out of place.
struct PostcardEventBalanceAward {
    std::uint32_t AwardValue = 0;
    std::uint32_t Level = 0; // completed levels at which it is granted
};

// Unlike awards, rewards are not tied to the postcards by index or count. RewardsError refuses an
// Amount of 0 and looks at no other field.
struct PostcardEventBalanceReward {
    // A raw byte and not the enum, so it can hold a value outside the listed ones; code that
    // branches on it has to allow for that.
    std::uint8_t RewardType = 0; // EventsRewardType: hints 1, coins 2, custom 3
    std::uint32_t Level = 0;
    std::uint32_t Amount = 0;
};

struct PostcardEventBalanceLevel {
    std::string LevelId;
    std::uint32_t Difficulty = 0;
    std::uint32_t Meta = 0; // opaque value for the level preview
    std::uint32_t BackgroundId = 0;
};

struct PostcardEventBalanceStage {
    // The count must be a square from 9 (3 x 3) to 225 (15 x 15); 10 cells, for instance, make
    // StageError answer "-wrong-levels-count".
    Array<PostcardEventBalanceLevel> Levels; // cell order
};

struct PostcardEventBalanceAvatar {
    std::uint32_t AvatarValue = 0;
    std::uint32_t Level = 0;
};

struct PostcardEventBalanceData {
    // Null in a default-built record, so it has to be set before writing. A copy of the balance
    // shares the same Meta object.
    std::shared_ptr<PostcardEventBalanceMeta> Meta; // required when written
    Array<PostcardEventBalanceAward> Awards;        // one per postcard
    Array<PostcardEventBalanceReward> Rewards;
    // BalanceError refuses the balance when this list or Awards is empty, or when their sizes
    // differ.
    Array<PostcardEventBalanceStage> Stages; // the postcards in order
    Array<PostcardEventBalanceAvatar> Avatars;
};

} // namespace Corvane::Tallyrun::Events::Postcard

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventBalanceData> {
    using Record = Tallyrun::Events::Postcard::PostcardEventBalanceData;
    static constexpr std::string_view Name = "PostcardEventBalanceData";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceDataClassId;
    // A member is described to the serializer by its entry here, so a new member needs a Field
    // too, with a number not yet used in this list.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Meta), Field(2, &Record::Awards), Field(3, &Record::Rewards),
                  Field(4, &Record::Stages), Field(5, &Record::Avatars));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventBalanceMeta> {
    using Record = Tallyrun::Events::Postcard::PostcardEventBalanceMeta;
    static constexpr std::string_view Name = "PostcardEventBalanceMeta";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceMetaClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::IsUniversal), Field(2, &Record::IsPreview));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventBalanceAward> {
    using Record = Tallyrun::Events::Postcard::PostcardEventBalanceAward;
    static constexpr std::string_view Name = "PostcardEventBalanceAward";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceAwardClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::AwardValue), Field(2, &Record::Level));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventBalanceReward> {
    using Record = Tallyrun::Events::Postcard::PostcardEventBalanceReward;
    static constexpr std::string_view Name = "PostcardEventBalanceReward";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceRewardClassId;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::RewardType), Field(2, &Record::Level), Field(3, &Record::Amount));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventBalanceStage> {
    using Record = Tallyrun::Events::Postcard::PostcardEventBalanceStage;
    static constexpr std::string_view Name = "PostcardEventBalanceStage";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceStageClassId;
    // The cells are records of their own, described by the RecordTraits of
    // PostcardEventBalanceLevel below.
    static constexpr auto Fields = FieldList(Field(1, &Record::Levels));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventBalanceLevel> {
    using Record = Tallyrun::Events::Postcard::PostcardEventBalanceLevel;
    static constexpr std::string_view Name = "PostcardEventBalanceLevel";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceLevelClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::LevelId), Field(2, &Record::Difficulty),
                                             Field(3, &Record::Meta), Field(4, &Record::BackgroundId));
};

template <> struct RecordTraits<Tallyrun::Events::Postcard::PostcardEventBalanceAvatar> {
    using Record = Tallyrun::Events::Postcard::PostcardEventBalanceAvatar;
    static constexpr std::string_view Name = "PostcardEventBalanceAvatar";
    static constexpr std::uint8_t ClassId =
        Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceAvatarClassId;
    static constexpr auto Fields = FieldList(Field(1, &Record::AvatarValue), Field(2, &Record::Level));
};

// Container ids and class ids are separate tables, so the balance having 1 in both is no clash.
template <>
struct ContainerTraits<Tallyrun::Events::Postcard::PostcardEventBalanceData>
    : Container<Tallyrun::Events::Postcard::DataModel::PostcardEventBalanceDataContainerId,
                RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
