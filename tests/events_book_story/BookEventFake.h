/*
 * Stands in for the event behind the balance controller and the analytics. The getters return
 * plain fields that a test sets directly, and the two save methods write to the same fields the
 * index getters read, so an index saved by the controller is what it reads back next.
 */
#pragma once

#include "events/book_story/balance/IBookEventParts.h"

#include <set>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory::Testing {

// An event as the balance controller and the analytics see it: fields the
// test sets, and the saved indices with how often each was written.
class BookEventFake final : public IBookEventParts {
public:
    Core::Analytics::AnalyticsEventMeta Meta{"book_17", 17, "book", "1.7.4"};
    // Independent of `Completed`: setting one does not change the other, so a test sets whichever
    // the code it exercises asks for.
    BookStoryEventState State = BookStoryEventState::Active;
    // ContentSegment() answers with this one and Segment() with the next; nothing copies one to
    // the other.
    std::uint32_t SavedSegment = 0;
    std::uint32_t SelectedSegment = 0;
    bool Skipped = false;
    bool Completed = false;
    bool WinPopupShown = false;
    std::int32_t LevelIndex = 0;
    std::uint32_t Stage = 1;
    std::set<Core::Records::EventPackageType> Downloaded;
    std::uint32_t Variant = 0;
    std::uint32_t Balance = 0;
    // Counts writes of an unchanged value too. The index starts at 0, so only this count tells a
    // saved 0 from none saved.
    int BalanceWrites = 0;

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return Meta; }
    std::uint32_t EventId() const override { return Meta.EventId; }
    bool IsSkipped() const override { return Skipped; }
    BookStoryEventState SavedState() const override { return State; }
    std::uint32_t ContentSegment() const override { return SavedSegment; }
    bool IsCompletedState() const override { return Completed; }
    bool IsWinPopupShown() const override { return WinPopupShown; }
    std::int32_t CurrentLevelIndex() const override { return LevelIndex; }
    std::uint32_t CurrentStage() const override { return Stage; }
    bool IsPackageDownloaded(Core::Records::EventPackageType type) const override {
        return Downloaded.contains(type);
    }
    std::uint32_t Segment() override { return SelectedSegment; }
    std::uint32_t VariantIndex() const override { return Variant; }
    std::uint32_t BalanceIndex() const override { return Balance; }
    void SaveVariantIndex(std::uint32_t index) override { Variant = index; }
    void SaveBalanceIndex(std::uint32_t index) override {
        Balance = index;
        ++BalanceWrites;
    }
};

} // namespace Corvane::Tallyrun::Events::BookStory::Testing
