/*
 * Builds the inputs the book story tests share: balances from short strings of marks, packages,
 * and records filled in throughout. Book joins its chapters' marks and hands them to Levels, so
 * level ids run on over the whole book, while FullPackages draws its entries from Package. Bytes
 * turns a finished record into its serialized form and MessageOf reads the text of a caught
 * exception. The helpers share no state, and the balance builders make new objects on each call,
 * so a test may change what it gets.
 */
#pragma once

#include "events/book_story/records/CommonModuleModel.h"
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/EventPackagesModel.h"
#include "events/book_story/records/EventProgressModel.h"
#include "events/book_story/records/SegmentBalance.h"
#include "storage/serialization/GeneratedContainer.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory::Testing {

using ByteList = std::vector<std::uint8_t>;

// Rethrowing is the way to reach the message, so the pointer must hold an exception. One not
// derived from std::exception passes on to the caller.
inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

template <class T> ByteList Bytes(const T& record) {
    return Serialization::GeneratedContainer<T>::SerializeContainer(record);
}

// A level from its marks: "." plain, "p" opens a piece, "c" opens a piece
// and closes the chapter, "x" closes without a piece; ids "l0", "l1", ...
inline Serialization::Array<std::shared_ptr<LevelBalance>> Levels(const std::string& marks) {
    Serialization::Array<std::shared_ptr<LevelBalance>> levels;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const char m = marks[i];
        // A character other than the four marks counts as plain. ".ppppc" gives l0 plain, l1 to l4
        // with a piece, and l5 with a piece and the chapter's end.
        levels.push_back(std::make_shared<LevelBalance>(
            LevelBalance{"l" + std::to_string(i), 1, m == 'p' || m == 'c', m == 'c' || m == 'x'}));
    }
    return levels;
}

inline std::shared_ptr<EventBalanceReward> Reward(std::uint8_t type, std::uint32_t amount) {
    return std::make_shared<EventBalanceReward>(EventBalanceReward{type, amount});
}

// A valid book of `chapters` chapters, each a plain level then five pieces.
inline SegmentBalance Book(int chapters, const std::string& chapter = ".ppppc") {
    SegmentBalance segment;
    std::string marks;
    for (int i = 0; i < chapters; ++i) {
        // Joined before the levels are made, so ids don't restart: Book(2) runs from l0 to l11.
        marks += chapter;
    }
    segment.Levels = Levels(marks);
    segment.Rewards = {Reward(1, 3), Reward(2, 100)};
    return segment;
}

inline Core::Records::MasterConfigEventPackage Package(std::uint32_t type, std::uint32_t id) {
    return {type, id, 1'700'000'000, 2048, "book/" + std::to_string(id) + ".cvr", 0xDEADBEEF};
}

// Records with every field set to a value other than its default.
inline CommonModuleModel FullCommon() {
    // The number has its highest and lowest bits set, so cutting it to 32 bits would lose the
    // upper one.
    return {true, {{7, 2}, {9, 5}}, "1.7.4", 0x8000'0000'0000'0001ULL};
}

inline EventProgressModel FullProgress() {
    EventProgressModel data;
    data.State = BookStoryEventState::Completed;
    data.StartTime = 1'700'000'000;
    data.FinishTime = 1'700'086'400;
    data.CurrentLevelProgress = 0.75F;
    data.CurrentLevelId = "l3";
    data.CurrentStage = 3;
    data.CurrentChapter = 2;
    data.LastAwardedLevelIndex = 8;
    data.ContentSegment = 4;
    data.OnboardingValue = 262146;
    data.IsBannerShown = true;
    data.IsDisappearedFromConfig = true;
    data.IsFinishPopupShown = true;
    data.IsWinPopupShown = true;
    data.IsCompleted = true;
    data.IsEventScreenShown = true;
    data.WasSegmentSet = true;
    data.Flags = BookStoryEventDataFlags::NeedWidgetBadge | BookStoryEventDataFlags::IsPromoPopupShown;
    data.VariantIndex = 4;
    data.BalanceIndex = 7;
    // The two entries differ in key and values, so a mix-up between them shows.
    data.VariantProgress.Add(0, EventProgressVariantModel{0.5F, "l1", 2, 1, 0, 1, 1});
    data.VariantProgress.Add(7, EventProgressVariantModel{0.25F, "l9", 4, 2, 8, 4, 9});
    return data;
}

inline EventPackagesModel FullPackages() {
    return {{Package(1, 11), Package(2, 345)}, {Package(4, 18)}};
}

} // namespace Corvane::Tallyrun::Events::BookStory::Testing
