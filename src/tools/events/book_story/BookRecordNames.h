/*
 * Supplies the member names under which the book story records appear in JSON. The arrays hold
 * bare strings, so a name's position is its one tie to a record's field, and inserting or moving a
 * name shifts those after it. A specialisation has to be visible before FieldNames is first used
 * for its type, so sources that print or pack these records need this include. Spelling and
 * capitals count as well, because the packing code compares some of these names exactly.
 */
#pragma once

#include "events/book_story/records/CommonModuleModel.h"
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/EventPackagesModel.h"
#include "events/book_story/records/EventProgressModel.h"
#include "events/book_story/records/SegmentBalance.h"
#include "events/framework/records/MasterConfigNames.h"
#include "storage/serialization/RecordJson.h"

#include <array>

// The JSON names of the book story records' fields, for printing and packing.
namespace Corvane::Serialization {

namespace Book = Tallyrun::Events::BookStory;

// The array's length is deduced from the list, four here, so adding a name changes the type of
// Names as well.
template <> struct FieldNames<Book::CommonModuleModel> {
    static constexpr std::array Names = {"IsTutorialPopUpShown", "CachedEvents", "Version", "Flags"};
};
template <> struct FieldNames<Book::CachedEventModel> {
    static constexpr std::array Names = {"EventId", "State"};
};
// Swapping two names still compiles, and would then label one field's value with the other's name.
template <> struct FieldNames<Book::EventProgressModel> {
    static constexpr std::array Names = {"State",
                                         "StartTime",
                                         "FinishTime",
                                         "CurrentLevelProgress",
                                         "CurrentLevelId",
                                         "CurrentStage",
                                         "CurrentChapter",
                                         "LastAwardedLevelIndex",
                                         "ContentSegment",
                                         "OnboardingValue",
                                         "IsBannerShown",
                                         "IsDisappearedFromConfig",
                                         "IsFinishPopupShown",
                                         "IsWinPopupShown",
                                         "IsCompleted",
                                         "IsEventScreenShown",
                                         "WasSegmentSet",
                                         "Flags",
                                         "VariantIndex",
                                         "BalanceIndex",
                                         "VariantProgress"};
};
// Six of these seven names also occur in EventProgressModel's list, but at other positions: Flags
// is sixth here and eighteenth there. CurrentLevelIndex occurs here alone, so neither list can
// stand in for the other.
template <> struct FieldNames<Book::EventProgressVariantModel> {
    static constexpr std::array Names = {"CurrentLevelProgress", "CurrentLevelId",        "CurrentStage",
                                         "CurrentChapter",       "LastAwardedLevelIndex", "Flags",
                                         "CurrentLevelIndex"};
};
template <> struct FieldNames<Book::EventPackagesModel> {
    static constexpr std::array Names = {"PackagesCurrent", "PackagesUpdate"};
};
// BookResource tests for this exact member name before it encodes a balance, so a rename has to be
// made in both places.
template <> struct FieldNames<Book::EventBalance> { static constexpr std::array Names = {"LevelsMode"}; };
// BookResource repeats these two names as well. A name added here but not there would make it turn
// down segments that use it.
template <> struct FieldNames<Book::SegmentBalance> {
    static constexpr std::array Names = {"Levels", "Rewards"};
};
template <> struct FieldNames<Book::LevelBalance> {
    static constexpr std::array Names = {"LevelId", "Difficulty", "OpenPiece", "OpenChapter"};
};
template <> struct FieldNames<Book::EventBalanceReward> {
    static constexpr std::array Names = {"RewardType", "Amount"};
};

} // namespace Corvane::Serialization
