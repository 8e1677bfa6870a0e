/*
 * Feeds the start, loss and win of an ordinary game into the races of events that have no level
 * sequence. Each entry point asks IsNeedCall whether the mode counts, then walks the snapshot from
 * Counted and calls the event's Progress(). A win has one more path: an event finished by timeout
 * takes a single late win, recorded in its metadata.
 */
#include "events/croco_quest/levels/CrocoQuestFeatureAnyLevels.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

bool CrocoQuestFeatureAnyLevels::IsNeedCall(std::int32_t mode) const {
    // With counted modes 1 and 3, mode 2 is refused; with no list or an empty one it is accepted.
    return !_countedGameModes || _countedGameModes->empty() ||
           std::ranges::find(*_countedGameModes, mode) != _countedGameModes->end();
}

std::vector<std::shared_ptr<CrocoQuestEvent>> CrocoQuestFeatureAnyLevels::Counted() const {
    // A copy: a result may finish and drop an event while the list is walked.
    std::vector<std::shared_ptr<CrocoQuestEvent>> events;
    for (const auto& event : _processor->Events()) {
        if (event && !event->IsTerminated() && !event->UsesSequence()) {
            events.push_back(event);
        }
    }
    return events;
}

void CrocoQuestFeatureAnyLevels::AnyLevelStarted(const std::string&, std::int32_t mode, std::int32_t) {
    if (!IsNeedCall(mode)) {
        return;
    }
    for (const auto& event : Counted()) {
        if (event->IsActive()) {
            event->Progress().StartLevel();
        }
    }
}

void CrocoQuestFeatureAnyLevels::AnyLevelLose(const std::string&, std::int32_t mode, std::int32_t) {
    if (!IsNeedCall(mode)) {
        return;
    }
    for (const auto& event : Counted()) {
        // Checked again because an earlier event's result in this same walk may have terminated
        // this one after the copy was made.
        if (event->IsActive() && !event->IsTerminated()) {
            event->Progress().LoseLevel();
        }
    }
}

void CrocoQuestFeatureAnyLevels::AnyLevelCompleted(const std::string&, std::int32_t mode, std::int32_t) {
    if (!IsNeedCall(mode)) {
        return;
    }
    for (const auto& event : Counted()) {
        if (event->IsTerminated()) {
            continue;
        }
        if (event->IsActive()) {
            event->Progress().FinishLevel(true);
            continue;
        }
        CrocoQuestEventMetaData& meta = event->MetaData();
        if (event->GeneralState() == CrocoQuestGeneralState::Finished &&
            meta.FinishReasonEnum() == CrocoQuestFinishReason::Timeout &&
            !meta.HasFlag(CrocoQuestEventFlags::LastChangeUsed)) {
            // Marked and saved before the win is passed on, so a second win after the timeout
            // fails the test above.
            meta.SetFlag(CrocoQuestEventFlags::LastChangeUsed);
            if (_saveCommonData) {
                _saveCommonData();
            }
            event->Progress().FinishLevel(true);
        }
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
