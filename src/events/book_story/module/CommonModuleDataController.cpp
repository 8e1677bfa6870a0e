/*
 * Changes the module's common record and writes it through Save. The tutorial popup and version
 * setters skip the write when the value is unchanged, while flags and cached event states are
 * written each time.
 */
#include "events/book_story/module/CommonModuleDataController.h"

#include "events/framework/common/CachedEventStates.h"

namespace Corvane::Tallyrun::Events::BookStory {

std::shared_ptr<CommonModuleModel> CommonModuleDataController::Create() {
    // Nothing resets this mark, so IsNew stays true for the rest of the run even after the record
    // is saved. IsNew calls Record() first because loading is what may lead here.
    _isNew = true;
    return std::make_shared<CommonModuleModel>();
}

void CommonModuleDataController::SetIsTutorialPopUpShown(bool value) {
    if (Record().IsTutorialPopUpShown != value) {
        Record().IsTutorialPopUpShown = value;
        Save();
    }
}

void CommonModuleDataController::SetFlags(std::uint64_t flags) {
    Record().Flags = flags;
    Save();
}

void CommonModuleDataController::SetIsTutorialHandShown(bool value) {
    constexpr auto bit = BookStoryEventsDataFlags::IsTutorialHandShown;
    // Only this one bit changes. If the bit were 4, setting it would turn flags 1 into 5, and
    // clearing it would turn 5 back into 1. SetFlags writes even when the bit already had that
    // value.
    SetFlags(value ? Flags() | bit : Flags() & ~bit);
}

void CommonModuleDataController::SetVersion(const std::string& version) {
    if (Record().Version != version) {
        Record().Version = version;
        Save();
    }
}

void CommonModuleDataController::CreateOrUpdateCachedEvent(std::uint32_t eventId, BookStoryEventState state) {
    // The two member pointers tell the shared helper which fields hold the id and the state.
    Core::CachedEventStates::Set(Record().CachedEvents, eventId, state, &CachedEventModel::EventId,
                                 &CachedEventModel::State);
    Save();
}

// Gives a pointer to the stored entry, not a copy, or null for an unknown id. Read it before the
// list is changed again.
const CachedEventModel* CommonModuleDataController::GetEvent(std::uint32_t eventId) {
    return Core::CachedEventStates::Find(Record().CachedEvents, eventId, &CachedEventModel::EventId);
}

bool CommonModuleDataController::IsEventDisappeared(std::uint32_t eventId) {
    const CachedEventModel* cached = GetEvent(eventId);
    // An event that was never cached counts as not disappeared. The state is stored as a byte,
    // hence the cast.
    return cached != nullptr && cached->State == static_cast<std::uint8_t>(BookStoryEventState::Disappeared);
}

} // namespace Corvane::Tallyrun::Events::BookStory
