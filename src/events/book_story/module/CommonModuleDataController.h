#pragma once

#include "events/book_story/records/CommonModuleModel.h"
#include "events/book_story/records/EventProgressModel.h"
#include "events/shared/SessionSavingWrapper.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// The module's common record ("common_data"): the module version that last
// started, the tutorial marks and the events handled with their last
// states. Every setter writes at once; those that say "when changed" first
// compare with the stored value.
class CommonModuleDataController final : public Shared::SessionSavingWrapper<CommonModuleModel> {
public:
    // True when this run had to create the record (no file, or no copy read).
    bool IsNew() {
        Record();
        return _isNew;
    }
    bool IsTutorialPopUpShown() { return Record().IsTutorialPopUpShown; }
    // Writes when changed.
    void SetIsTutorialPopUpShown(bool value);
    std::uint64_t Flags() { return Record().Flags; }
    // Always writes.
    void SetFlags(std::uint64_t flags);
    bool IsTutorialHandShown() { return (Flags() & BookStoryEventsDataFlags::IsTutorialHandShown) != 0; }
    void SetIsTutorialHandShown(bool value);
    // Empty on a new record.
    const std::string& Version() { return Record().Version; }
    // Writes when changed.
    void SetVersion(const std::string& version);

    const Serialization::List<CachedEventModel>& CachedEvents() { return Record().CachedEvents; }
    // The first entry of the id gets the state, else one is appended; writes.
    void CreateOrUpdateCachedEvent(std::uint32_t eventId, BookStoryEventState state);
    const CachedEventModel* GetEvent(std::uint32_t eventId);
    // Only Disappeared counts, not DisappearedFromConfig.
    bool IsEventDisappeared(std::uint32_t eventId);

protected:
    std::shared_ptr<CommonModuleModel> Create() override;
    void ValidateData(CommonModuleModel&) override {}

private:
    bool _isNew = false;
};

} // namespace Corvane::Tallyrun::Events::BookStory
