#pragma once

#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/shared/SessionSavingWrapper.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// The module's common record ("common_data"): the module version that last
// started and the events it has handled with their last states. Setters
// change the cached record only, unless they say they save.
class EventsDataController final : public Shared::SessionSavingWrapper<EventsPersistantData> {
public:
    // True when this run had to create the record (no file, or no copy read).
    bool IsNew() {
        Record();
        return _isNew;
    }
    bool IsTutorialPopUpShown() { return Record().isTutorialPopUpShown; }
    void SetIsTutorialPopUpShown(bool value) { Record().isTutorialPopUpShown = value; }
    bool IsPlayButtonPressed() { return Record().isPlayButtonPressed; }
    void SetIsPlayButtonPressed(bool value) { Record().isPlayButtonPressed = value; }
    // "1.0.0", saved, when none is stored.
    std::string Version();
    void SetVersion(std::string version) { Record().version = std::move(version); }
    std::uint64_t AdditionalFlags() { return Record().additionalFlags; }
    void SetAdditionalFlags(std::uint64_t flags) { Record().additionalFlags = flags; }

    const Serialization::List<CachedEventPersistantData>& CachedEvents() { return Record().cachedEvents; }
    // The first entry of the id gets the state, else one is appended; saves.
    void CreateOrUpdateCachedEvent(std::uint32_t eventId, PreparationEventState state);
    const CachedEventPersistantData* GetEvent(std::uint32_t eventId);
    bool IsEventFullyFinished(std::uint32_t eventId);
    bool IsEventCached(std::uint32_t eventId) { return GetEvent(eventId) != nullptr; }

protected:
    std::shared_ptr<EventsPersistantData> Create() override;
    void ValidateData(EventsPersistantData&) override {}

private:
    bool _isNew = false;
};

} // namespace Corvane::Tallyrun::Events::Preparation
