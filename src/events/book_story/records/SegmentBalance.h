#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One segment of a balance, the resource "segment…" of a Levels package: the
// book's levels in play order and the rewards paid when it is completed.
// Entries may be null in memory (the checks report them); a file never
// holds a null entry, and writing one throws.
namespace Corvane::Tallyrun::Events::BookStory {

struct LevelBalance {
    std::string LevelId; // required in LevelsMode::Default
    std::uint32_t Difficulty = 0;
    bool OpenPiece = false;   // winning it opens the next piece of the chapter's picture
    bool OpenChapter = false; // winning it completes the chapter

    // Not stored: numbered by the segment's preparation.
    std::uint32_t Index = 0;           // among the present levels, from 0
    std::uint8_t Chapter = 0;          // from 1
    std::uint32_t NumberInChapter = 0; // from 1
    std::uint32_t Stage = 0;           // the piece the level works toward, 1 to 5

    void Prepare(std::uint32_t index, std::uint8_t chapter, std::uint32_t numberInChapter,
                 std::uint32_t stage) {
        Index = index;
        Chapter = chapter;
        NumberInChapter = numberInChapter;
        Stage = stage;
    }
};

struct EventBalanceReward {
    std::uint8_t RewardType = 0; // the framework's EventsRewardType
    std::uint32_t Amount = 0;
};

struct SegmentBalance {
    Serialization::Array<std::shared_ptr<LevelBalance>> Levels;
    Serialization::Array<std::shared_ptr<EventBalanceReward>> Rewards;

    // Not stored: built by the preparation, chapters from 1.
    std::map<std::uint8_t, std::vector<std::shared_ptr<LevelBalance>>> LevelsByChapter;
};

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::BookStory::SegmentBalance> {
    using Record = Tallyrun::Events::BookStory::SegmentBalance;
    static constexpr std::string_view Name = "SegmentBalance";
    static constexpr std::uint8_t ClassId = 11;
    static constexpr auto Fields = FieldList(Field(1, &Record::Levels), Field(2, &Record::Rewards));
};

template <> struct RecordTraits<Tallyrun::Events::BookStory::LevelBalance> {
    using Record = Tallyrun::Events::BookStory::LevelBalance;
    static constexpr std::string_view Name = "LevelBalance";
    static constexpr std::uint8_t ClassId = 12;
    // Matched by index: 3 OpenPiece, 4 OpenChapter.
    static constexpr auto Fields = FieldList(Field(1, &Record::LevelId), Field(2, &Record::Difficulty),
                                             Field(3, &Record::OpenPiece), Field(4, &Record::OpenChapter));
};

template <> struct RecordTraits<Tallyrun::Events::BookStory::EventBalanceReward> {
    using Record = Tallyrun::Events::BookStory::EventBalanceReward;
    static constexpr std::string_view Name = "EventBalanceReward";
    static constexpr std::uint8_t ClassId = 13;
    static constexpr auto Fields = FieldList(Field(1, &Record::RewardType), Field(2, &Record::Amount));
};

template <>
struct ContainerTraits<Tallyrun::Events::BookStory::SegmentBalance>
    : Container<11, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
