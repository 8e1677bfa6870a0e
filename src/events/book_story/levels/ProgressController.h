#pragma once

#include "base/Subscription.h"
#include "events/book_story/balance/BalanceController.h"
#include "events/book_story/levels/LevelsStrategy.h"
#include "events/book_story/module/EventProgressDataController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

// One event's saved progress as the module reads and writes it (the
// record's own fields through its data controller, the current level and
// the widget flags in the entry of the balance in force), and the owner of
// the event's levels strategy. Every setter writes at once. The event, the
// data controller and the balance controller outlive it. Main thread.
class ProgressController {
public:
    ProgressController(BookStoryEvent& ev, EventProgressDataController& data, BalanceController& balance);

    EventProgressDataController& Data() { return _data; }
    BookStoryEventState State() const { return Record().State; }
    // Completed also sets IsCompleted, which stays set.
    void SetNewState(BookStoryEventState state);
    bool IsCompletedState() const { return Record().IsCompleted; }
    std::uint32_t StartTime() const { return Record().StartTime; }
    std::uint32_t FinishTime() const { return Record().FinishTime; }
    void SetStartFinishTimes(std::uint32_t start, std::uint32_t finish);
    void SetNewFinishTime(std::uint32_t finish);
    std::uint32_t ContentSegment() const { return Record().ContentSegment; }
    bool WasSegmentSet() const { return Record().WasSegmentSet; }
    void SetSegment(std::uint32_t segment);
    std::uint32_t VariantIndex() const { return Record().VariantIndex; }
    std::uint32_t BalanceIndex() const { return Record().BalanceIndex; }
    void SetVariantIndex(std::uint32_t index);
    void SetBalanceIndex(std::uint32_t index);

    // Of the entry of the balance in force.
    const std::string& CurrentLevelId() const { return Variant().CurrentLevelId; }
    std::uint32_t CurrentStage() const { return Variant().CurrentStage; }
    std::uint8_t CurrentChapter() const { return Variant().CurrentChapter; }
    float CurrentLevelProgress() const { return Variant().CurrentLevelProgress; }
    std::int32_t LastAwardedLevelIndex() const { return Variant().LastAwardedLevelIndex; }
    // Resolved from the saved id on first use (0 when not found); written.
    std::int32_t CurrentLevelIndex();
    bool NeedWidgetAnimation() const { return Flag(BookStoryEventDataFlags::NeedWidgetAnimation); }
    bool NeedWidgetBadge() const { return Flag(BookStoryEventDataFlags::NeedWidgetBadge); }
    bool NeedWidgetBadgeAnimation() const { return Flag(BookStoryEventDataFlags::NeedWidgetBadgeAnimation); }
    // Each writes, changed or not.
    void SetNeedWidgetAnimation(bool value) { SetFlag(BookStoryEventDataFlags::NeedWidgetAnimation, value); }
    // Sets NeedWidgetBadgeAnimation to the same value first, so the card
    // fades the badge in.
    void SetNeedWidgetBadge(bool value);
    void SetNeedWidgetBadgeAnimation(bool value) {
        SetFlag(BookStoryEventDataFlags::NeedWidgetBadgeAnimation, value);
    }

    // Stage and chapter follow the level at `index` (1 and 1 without a balance).
    void SetCurrentLevel(std::int32_t index, const std::string& id, float progress);
    void SetCurrentLevelProgress(float progress);
    void SetLastAwardedLevelIndex(std::int32_t index);

    std::uint32_t AvailableLevels();
    std::uint32_t CurrentLevelDifficulty();
    float ProgressPercent();
    // None until the balance is first valid.
    BaseLevelsStrategy* LevelsStrategy() { return _strategy.get(); }

private:
    EventProgressModel& Record() const { return _data.Record(); }
    EventProgressVariantModel& Variant() const { return _data.GetVariantProgress(Record().BalanceIndex); }
    bool Flag(std::uint64_t bit) const { return (Variant().Flags & bit) != 0; }
    void SetFlag(std::uint64_t bit, bool value);
    const Serialization::Array<std::shared_ptr<LevelBalance>>* LevelList() const;
    void OnBalanceValidationChanged(bool isValid);
    void SetLevelsStrategy();
    void UpdateCurrentLevelProgress();
    // Takes the id, stage and chapter of `level` (a new id restarts its progress).
    void MoveTo(const LevelBalance& level, std::int32_t index);

    BookStoryEvent& _ev;
    EventProgressDataController& _data;
    BalanceController& _balance;
    std::unique_ptr<BaseLevelsStrategy> _strategy;
    Base::Subscription _validation;
};

} // namespace Corvane::Tallyrun::Events::BookStory
