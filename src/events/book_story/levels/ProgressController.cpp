/*
 * Keeps an event's saved position in step with the balance in force. When a balance is announced
 * as valid, the controller picks the strategy for its levels mode, then compares the saved
 * position with the level list and repairs it. A position past the end is completed through the
 * strategy, which calls back into this class to read and move the level. The level getters and
 * setters go through the entry chosen by the record's balance index, so they all follow a change
 * of that index.
 */
#include "events/book_story/levels/ProgressController.h"

#include "events/book_story/event/BookStoryEvent.h"

namespace Corvane::Tallyrun::Events::BookStory {

ProgressController::ProgressController(BookStoryEvent& ev, EventProgressDataController& data,
                                       BalanceController& balance)
    : _ev(ev), _data(data), _balance(balance) {
    // The callback captures this, so the controller must stay at one address while subscribed.
    _validation = _balance.BalanceValidationChanged().Subscribe(
        [this](bool isValid) { OnBalanceValidationChanged(isValid); });
}

void ProgressController::SetNewState(BookStoryEventState state) {
    Record().State = state;
    if (state == BookStoryEventState::Completed) {
        Record().IsCompleted = true;
    }
    _data.Save();
}

void ProgressController::SetStartFinishTimes(std::uint32_t start, std::uint32_t finish) {
    Record().StartTime = start;
    Record().FinishTime = finish;
    _data.Save();
}

void ProgressController::SetNewFinishTime(std::uint32_t finish) {
    Record().FinishTime = finish;
    _data.Save();
}

void ProgressController::SetSegment(std::uint32_t segment) {
    Record().ContentSegment = segment;
    Record().WasSegmentSet = true;
    _data.Save();
}

void ProgressController::SetVariantIndex(std::uint32_t index) {
    Record().VariantIndex = index;
    _data.Save();
}

// Also switches which entry the level getters, setters and widget flags work on, since Variant()
// looks it up by this index.
void ProgressController::SetBalanceIndex(std::uint32_t index) {
    Record().BalanceIndex = index;
    _data.Save();
}

// Points into the current balance, so callers fetch it for each use and don't keep it. Null means
// no segment.
const Serialization::Array<std::shared_ptr<LevelBalance>>* ProgressController::LevelList() const {
    const SegmentBalance* segment = _balance.Segment();
    return segment ? &segment->Levels : nullptr;
}

std::int32_t ProgressController::CurrentLevelIndex() {
    EventProgressVariantModel& variant = Variant();
    // -1 marks an index not yet resolved. If the saved id is the third in the list, 2 is stored,
    // and later calls return it without searching by id again.
    if (variant.CurrentLevelIndex != -1) {
        return variant.CurrentLevelIndex;
    }
    if (const auto* levels = LevelList(); levels && !variant.CurrentLevelId.empty()) {
        for (std::size_t i = 0; i < levels->size(); ++i) {
            if ((*levels)[i] && (*levels)[i]->LevelId == variant.CurrentLevelId) {
                variant.CurrentLevelIndex = static_cast<std::int32_t>(i);
                _data.Save();
                return variant.CurrentLevelIndex;
            }
        }
    }
    variant.CurrentLevelIndex = 0;
    _data.Save();
    return 0;
}

void ProgressController::SetFlag(std::uint64_t bit, bool value) {
    EventProgressVariantModel& variant = Variant();
    // Changes one bit and keeps the others: with Flags at 5, clearing bit 4 leaves 1.
    variant.Flags = value ? variant.Flags | bit : variant.Flags & ~bit;
    _data.Save();
}

void ProgressController::SetNeedWidgetBadge(bool value) {
    SetNeedWidgetBadgeAnimation(value);
    SetFlag(BookStoryEventDataFlags::NeedWidgetBadge, value);
}

// Stores the index as given, even outside the list; the range check just decides where stage and
// chapter come from. Widget flags and the last awarded index are left alone, unlike in MoveTo.
void ProgressController::SetCurrentLevel(std::int32_t index, const std::string& id, float progress) {
    EventProgressVariantModel& variant = Variant();
    variant.CurrentLevelId = id;
    variant.CurrentLevelIndex = index;
    variant.CurrentLevelProgress = progress;
    const auto* levels = LevelList();
    if (levels && index >= 0 && static_cast<std::size_t>(index) < levels->size() && (*levels)[index]) {
        variant.CurrentStage = (*levels)[index]->Stage;
        variant.CurrentChapter = (*levels)[index]->Chapter;
    } else {
        variant.CurrentStage = 1;
        variant.CurrentChapter = 1;
    }
    _data.Save();
}

void ProgressController::SetCurrentLevelProgress(float progress) {
    Variant().CurrentLevelProgress = progress;
    _data.Save();
}

void ProgressController::SetLastAwardedLevelIndex(std::int32_t index) {
    Variant().LastAwardedLevelIndex = index;
    _data.Save();
}

std::uint32_t ProgressController::AvailableLevels() {
    const auto* levels = LevelList();
    if (!levels) {
        return 0;
    }
    // Counts the current level too: 10 levels at index 3 leave 7. The signed 64-bit subtraction
    // lets an index past the end go negative and become 0 instead of wrapping.
    const auto count = static_cast<std::int64_t>(levels->size()) - CurrentLevelIndex();
    return count > 0 ? static_cast<std::uint32_t>(count) : 0;
}

std::uint32_t ProgressController::CurrentLevelDifficulty() {
    const auto* levels = LevelList();
    // Without a list the index isn't resolved, so this query writes nothing to the save.
    const std::int32_t index = levels ? CurrentLevelIndex() : -1;
    if (!levels || index < 0 || static_cast<std::size_t>(index) >= levels->size() || !(*levels)[index]) {
        return 0;
    }
    return (*levels)[index]->Difficulty;
}

// A fraction, not a number out of 100. On the last of 4 levels it is 3 / 4 = 0.75; a full 1 comes
// from the completed flag.
float ProgressController::ProgressPercent() {
    if (IsCompletedState()) {
        return 1.0F;
    }
    const auto* levels = LevelList();
    if (!levels || levels->empty()) {
        return 0.0F;
    }
    return static_cast<float>(CurrentLevelIndex()) / static_cast<float>(levels->size());
}

void ProgressController::OnBalanceValidationChanged(bool isValid) {
    if (!isValid) {
        return;
    }
    // The strategy has to exist before UpdateCurrentLevelProgress, which may hand it a completion.
    // An invalid balance leaves the old strategy and position in place.
    SetLevelsStrategy();
    Variant(); // the entry of the balance in force exists from here on
    UpdateCurrentLevelProgress();
}

void ProgressController::SetLevelsStrategy() {
    const EventBalance* balance = _balance.Balance();
    const bool any = balance && balance->LevelsMode != LevelsMode::Default;
    const EventLevelMode mode = any ? EventLevelMode::Any : EventLevelMode::Self;
    // An unchanged mode keeps the same object. A changed one destroys it, so a pointer from
    // LevelsStrategy() must not be kept across a balance change.
    if (_strategy && _strategy->Mode() == mode) {
        return;
    }
    if (any) {
        _strategy = std::make_unique<AnyLevelStrategy>(_ev, _ev.NeedAdditionalAnalyticsForAnyLevels());
    } else {
        _strategy = std::make_unique<EventLevelsStrategy>(_ev);
    }
}

// Leaves CurrentLevelIndex and the saving to the caller. The level's progress survives if the id
// is the same, but the widget flags are cleared either way.
void ProgressController::MoveTo(const LevelBalance& level, std::int32_t index) {
    EventProgressVariantModel& variant = Variant();
    if (level.LevelId != variant.CurrentLevelId) {
        variant.CurrentLevelId = level.LevelId;
        variant.CurrentLevelProgress = 0.0F;
    }
    variant.CurrentStage = level.Stage;
    variant.CurrentChapter = level.Chapter;
    variant.LastAwardedLevelIndex = index;
    variant.Flags = 0;
}

void ProgressController::UpdateCurrentLevelProgress() {
    const auto* levels = LevelList();
    if (!levels || levels->empty()) {
        return;
    }
    const std::int32_t index = CurrentLevelIndex();
    const auto count = static_cast<std::int32_t>(levels->size());
    if (index < count) {
        const LevelBalance* level = (*levels)[index].get();
        if (!level) {
            return;
        }
        const EventProgressVariantModel& variant = Variant();
        // An empty saved id counts as a match, yet stage and chapter must agree as well: a level
        // moved from stage 2 to 3 in the balance is taken over again through MoveTo.
        if ((variant.CurrentLevelId.empty() || variant.CurrentLevelId == level->LevelId) &&
            variant.CurrentStage == level->Stage && variant.CurrentChapter == level->Chapter) {
            return;
        }
        MoveTo(*level, index);
        _data.Save();
        return;
    }
    // The saved level lies past the list: the book completes from its last level.
    if (const LevelBalance* last = levels->back().get()) {
        MoveTo(*last, count - 1);
    }
    // Must be set before LevelCompleted, which reads it. With a saved index of 12 and 10 levels it
    // becomes 9, so the strategy sees a win on the last level and completes the event; an event
    // already completed is left as it is.
    Variant().CurrentLevelIndex = count - 1;
    _data.Save();
    if (_strategy) {
        _strategy->LevelCompleted();
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
