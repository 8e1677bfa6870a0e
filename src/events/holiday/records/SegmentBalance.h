#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One segment of a balance, the resource "segment…" of a Levels package.
// Entries of `levels` and `steps` may be null in memory (a check reports
// them); a file never holds a null entry, and writing one throws.
namespace Corvane::Tallyrun::Events::Preparation {

using ItemIds = Serialization::Array<std::uint32_t>;

struct LevelBalance {
    std::string levelId;
    std::uint32_t difficulty = 0;
    ItemIds hideItemIds;
    ItemIds showItemIds;
    ItemIds finalHideItemIds; // hidden when the reward animation ends

    bool HasReward() const {
        return !hideItemIds.empty() || !showItemIds.empty() || !finalHideItemIds.empty();
    }
    friend bool operator==(const LevelBalance&, const LevelBalance&) = default;
};

struct StepBalance {
    ItemIds hideItemIds;
    ItemIds showItemIds;
    ItemIds finalHideItemIds;
    std::uint32_t points = 0; // needed after the previous step

    friend bool operator==(const StepBalance&, const StepBalance&) = default;
};

// One reward stage, made by preparation: progress values From..To (both
// included) belong to it; passing To reaches it.
struct RewardInfo {
    std::int32_t Index = 0;
    std::int32_t EventProgressFrom = 0;
    std::int32_t EventProgressTo = 0;
    ItemIds HideItemIds;
    ItemIds ShowItemIds;
    ItemIds FinalHideItemIds;

    friend bool operator==(const RewardInfo&, const RewardInfo&) = default;
};

struct SegmentBalance {
    ItemIds startItemIds;
    Serialization::Array<std::shared_ptr<LevelBalance>> levels;
    Serialization::Array<std::shared_ptr<StepBalance>> steps;

    // Not stored: filled once by HolidayBalance::Prepare.
    std::vector<RewardInfo> RewardsInfo;
    std::vector<std::uint32_t> StartItemIds;
    bool IsPrepared = false;
};

} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Preparation::SegmentBalance> {
    using Record = Tallyrun::Events::Preparation::SegmentBalance;
    static constexpr std::string_view Name = "SegmentBalance";
    static constexpr std::uint8_t ClassId = 11;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::startItemIds), Field(2, &Record::levels), Field(3, &Record::steps));
};

template <> struct RecordTraits<Tallyrun::Events::Preparation::LevelBalance> {
    using Record = Tallyrun::Events::Preparation::LevelBalance;
    static constexpr std::string_view Name = "LevelBalance";
    static constexpr std::uint8_t ClassId = 12;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::levelId), Field(2, &Record::difficulty), Field(3, &Record::hideItemIds),
                  Field(4, &Record::showItemIds), Field(5, &Record::finalHideItemIds));
};

template <> struct RecordTraits<Tallyrun::Events::Preparation::StepBalance> {
    using Record = Tallyrun::Events::Preparation::StepBalance;
    static constexpr std::string_view Name = "StepBalance";
    static constexpr std::uint8_t ClassId = 13;
    static constexpr auto Fields = FieldList(Field(1, &Record::hideItemIds), Field(2, &Record::showItemIds),
                                             Field(3, &Record::finalHideItemIds), Field(4, &Record::points));
};

template <>
struct ContainerTraits<Tallyrun::Events::Preparation::SegmentBalance>
    : Container<11, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
