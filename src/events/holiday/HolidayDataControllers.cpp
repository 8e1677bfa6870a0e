/*
 * Keeps four kinds of holiday records: the common list of events, one event's progress, its
 * packages and its config. Each controller tells its store how to create, decode and encode its
 * record, then works on it through Record() and Save(). An event's progress lives in one of two
 * places, the record itself for balance index 0 and a variant per index otherwise, and Variant()
 * makes that choice for the current index. Some setters save at once; others change the record and
 * call no Save() themselves.
 */
#include <algorithm>

#include "events/holiday/EventConfigDataController.h"
#include "events/holiday/EventDataController.h"
#include "events/holiday/EventPackagesDataController.h"
#include "events/holiday/EventsDataController.h"
#include "events/holiday/HolidayBalance.h"
#include "storage/serialization/GeneratedContainer.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

// The record a file decodes to; none (the store then tries older copies)
// when it does not.
template <class T>
std::shared_ptr<T> Decode(std::span<const std::uint8_t> bytes) {
    auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::make_shared<T>(std::move(*read)) : nullptr;
}

template <class T>
std::vector<std::uint8_t> Encode(const T& record) {
    return Serialization::GeneratedContainer<T>::SerializeContainer(record);
}

} // namespace

// --- the common record ---

std::shared_ptr<EventsPersistantData> EventsDataController::Create() {
    // Set only when a record is made from scratch; decoding one leaves the flag as it was.
    _isNew = true;
    return std::make_shared<EventsPersistantData>();
}
std::shared_ptr<EventsPersistantData> EventsDataController::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Decode<EventsPersistantData>(bytes);
}
std::vector<std::uint8_t> EventsDataController::Serialize(const EventsPersistantData& data) { return Encode(data); }

// This getter can write: an empty version is filled in and saved on the first call, and later
// calls return the stored text.
std::string EventsDataController::Version() {
    if (Record().version.empty()) {
        Record().version = "1.0.0";
        Save();
    }
    return Record().version;
}

// Keeps one entry per event id: a second call with the same id overwrites the state in place, and
// the list grows only for a new id. The state is stored in one byte, so the enumerators have to
// stay within 0 to 255.
void EventsDataController::CreateOrUpdateCachedEvent(std::uint32_t eventId, PreparationEventState state) {
    auto& cached = Record().cachedEvents;
    const auto found = std::ranges::find(cached, eventId, &CachedEventPersistantData::eventId);
    if (found != cached.end()) {
        found->state = static_cast<std::uint8_t>(state);
    } else {
        cached.push_back({eventId, static_cast<std::uint8_t>(state)});
    }
    Save();
}

// Null for an id that was never cached. The pointer leads into the record's list, so use it at
// once and don't keep it across a call that may add an entry.
const CachedEventPersistantData* EventsDataController::GetEvent(std::uint32_t eventId) {
    const auto& cached = Record().cachedEvents;
    const auto found = std::ranges::find(cached, eventId, &CachedEventPersistantData::eventId);
    return found != cached.end() ? &*found : nullptr;
}

// An event with no cached entry counts as not finished.
bool EventsDataController::IsEventFullyFinished(std::uint32_t eventId) {
    const CachedEventPersistantData* cached = GetEvent(eventId);
    return cached != nullptr && cached->state == static_cast<std::uint8_t>(PreparationEventState::FullyFinished);
}

// --- one event's progress ---

std::shared_ptr<EventPersistantData> EventDataController::Create() { return std::make_shared<EventPersistantData>(); }
std::shared_ptr<EventPersistantData> EventDataController::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Decode<EventPersistantData>(bytes);
}
std::vector<std::uint8_t> EventDataController::Serialize(const EventPersistantData& data) { return Encode(data); }

// Null means that the record's own fields hold the progress. For any other index the entry is made
// on demand, so even a plain getter that comes through here may add a variant and save.
EventVariantPersistantData* EventDataController::Variant() {
    const std::uint32_t index = BalanceIndex();
    return index == 0 ? nullptr : &GetVariantData(index);
}

EventVariantPersistantData& EventDataController::GetVariantData(std::uint32_t balanceIndex) {
    auto& variants = Record().variants;
    // Adding a default entry first guarantees that the Find below has something to return. The
    // save happens only on that first use of an index.
    if (!variants.ContainsKey(balanceIndex)) {
        variants.Add(balanceIndex, EventVariantPersistantData{});
        Save();
    }
    return *variants.Find(balanceIndex);
}

std::string EventDataController::CurrentLevelId() {
    // With index 0 this reads the record, with index 2 the variant stored under 2. Changing the
    // index therefore switches to other progress and leaves the former untouched.
    const auto* variant = Variant();
    return variant ? variant->currentLevelId : Record().currentLevelId;
}

float EventDataController::CurrentLevelProgress() {
    const auto* variant = Variant();
    return variant ? variant->currentLevelProgress : Record().currentLevelProgress;
}

std::int32_t EventDataController::LastAwardedOnWidgetEventProgress() {
    const auto* variant = Variant();
    return variant ? variant->lastAwardedOnWidgetEventProgress : Record().lastAwardedOnWidgetEventProgress;
}

void EventDataController::SetLastAwardedOnWidgetEventProgress(std::int32_t progress) {
    // The conditional below yields the field itself, not a copy, so the assignment lands in
    // whichever place holds the progress.
    auto* variant = Variant();
    (variant ? variant->lastAwardedOnWidgetEventProgress : Record().lastAwardedOnWidgetEventProgress) = progress;
}

// The levels mode methods take the index from the caller instead of BalanceIndex(), so they can
// reach a variant that is not the current one. Asking about an index that has no variant yet
// creates it.
LevelsMode EventDataController::GetLevelsMode(std::uint32_t balanceIndex) {
    return balanceIndex == 0 ? Record().levelsMode : GetVariantData(balanceIndex).levelsMode;
}

void EventDataController::SetLevelsMode(std::uint32_t balanceIndex, LevelsMode mode) {
    (balanceIndex == 0 ? Record().levelsMode : GetVariantData(balanceIndex).levelsMode) = mode;
}

bool EventDataController::GetIsLevelsModeSet(std::uint32_t balanceIndex) {
    return balanceIndex == 0 ? Record().isLevelsModeSet : GetVariantData(balanceIndex).isLevelsModeSet;
}

void EventDataController::SetIsLevelsModeSet(std::uint32_t balanceIndex, bool value) {
    (balanceIndex == 0 ? Record().isLevelsModeSet : GetVariantData(balanceIndex).isLevelsModeSet) = value;
}

// Gives 0 when no variant is in use; the record's own flags are read through Flag() instead.
std::uint64_t EventDataController::VariantFlags() {
    const auto* variant = Variant();
    return variant ? variant->flags : 0;
}

// Without a variant the value is dropped, which is why the callers here test Variant() first and
// otherwise use SetFlag.
void EventDataController::SetVariantFlags(std::uint64_t flags) {
    if (auto* variant = Variant()) {
        variant->flags = flags;
    }
}

// Changes the given bit and keeps the others: flags 0b101 with bit 0b100 and false become 0b001,
// and with bit 0b010 and true they become 0b111.
void EventDataController::SetFlag(std::uint64_t bit, bool value) {
    SetAdditionalFlags(value ? AdditionalFlags() | bit : AdditionalFlags() & ~bit);
}

// The variant's flags and the record's flags have separate bit constants, so a constant from one
// set must not be tested against the other.
bool EventDataController::NeedWidgetAnimation() {
    return Variant() ? (VariantFlags() & PreparationEventVariantFlags::NeedWidgetAnimation) != 0
                     : Flag(PreparationEventFlags::NeedWidgetAnimation);
}

void EventDataController::SetNeedWidgetAnimation(bool value) {
    if (Variant()) {
        const std::uint64_t bit = PreparationEventVariantFlags::NeedWidgetAnimation;
        // SetVariantFlags replaces the whole word, so the new value is built from the current
        // flags to keep the other bits.
        SetVariantFlags(value ? VariantFlags() | bit : VariantFlags() & ~bit);
    } else {
        SetFlag(PreparationEventFlags::NeedWidgetAnimation, value);
    }
}

bool EventDataController::NeedBadgeOnWidget() {
    return Variant() ? (VariantFlags() & PreparationEventVariantFlags::NeedBadgeOnWidget) != 0
                     : Flag(PreparationEventFlags::NeedBadgeOnWidget);
}

// Follows the same split as the animation flag: the bit goes to the variant's word when there is
// one, and to the record's additional flags otherwise.
void EventDataController::SetNeedBadgeOnWidget(bool value) {
    if (Variant()) {
        const std::uint64_t bit = PreparationEventVariantFlags::NeedBadgeOnWidget;
        SetVariantFlags(value ? VariantFlags() | bit : VariantFlags() & ~bit);
    } else {
        SetFlag(PreparationEventFlags::NeedBadgeOnWidget, value);
    }
}

// A variant holds its progress as an index and returns it directly, so the conversion below
// concerns the record alone.
std::int32_t EventDataController::GetEventProgress(const SegmentBalance* segment) {
    if (const auto* variant = Variant()) {
        return variant->eventProgress;
    }
    EventPersistantData& record = Record();
    // -1 marks a progress that was not yet worked out from the stored level id. If the lookup
    // gives 4, then 4 is stored and saved, and the next call returns it without needing the
    // segment. With no level id, the event starts at 0 with no level progress.
    if (record.eventProgress == -1) {
        if (segment != nullptr && !record.currentLevelId.empty()) {
            record.eventProgress = HolidayBalance::GetLevelIndexById(*segment, record.currentLevelId);
        } else {
            record.eventProgress = 0;
            record.currentLevelProgress = 0;
        }
        Save();
    }
    return record.eventProgress;
}

std::int32_t EventDataController::GetLastAwardedEventProgress(const SegmentBalance* segment) {
    if (const auto* variant = Variant()) {
        return variant->lastAwardedEventProgress;
    }
    EventPersistantData& record = Record();
    // Without a segment or a stored level id the value stays -1 and is returned as such, so
    // callers have to expect it. A later call that brings a segment can still convert it.
    if (segment != nullptr && record.lastAwardedEventProgress == -1 && !record.lastAwardedLevelId.empty()) {
        record.lastAwardedEventProgress = HolidayBalance::GetLevelIndexById(*segment, record.lastAwardedLevelId);
        Save();
    }
    return record.lastAwardedEventProgress;
}

// Sets the index, the level id and the progress within the level in the same place, with one save
// after all three so that they are stored together. On the record, an index other than -1 also
// ends the conversion in GetEventProgress.
void EventDataController::SetEventProgress(std::int32_t eventProgress, std::string levelId, float levelProgress) {
    if (auto* variant = Variant()) {
        variant->eventProgress = eventProgress;
        variant->currentLevelId = std::move(levelId);
        variant->currentLevelProgress = levelProgress;
    } else {
        EventPersistantData& record = Record();
        record.eventProgress = eventProgress;
        record.currentLevelId = std::move(levelId);
        record.currentLevelProgress = levelProgress;
    }
    Save();
}

// On the record, any value but -1 takes the place of the one GetLastAwardedEventProgress would
// derive from the level id.
void EventDataController::SetLastAwardedEventProgress(std::int32_t eventProgress) {
    auto* variant = Variant();
    (variant ? variant->lastAwardedEventProgress : Record().lastAwardedEventProgress) = eventProgress;
    Save();
}

// --- one event's packages ---

std::shared_ptr<EventPackagesPersistantData> EventPackagesDataController::Create() {
    auto data = std::make_shared<EventPackagesPersistantData>();
    ValidateData(*data);
    return data;
}
std::shared_ptr<EventPackagesPersistantData> EventPackagesDataController::TryDeserialize(
    std::span<const std::uint8_t> bytes) {
    return Decode<EventPackagesPersistantData>(bytes);
}
std::vector<std::uint8_t> EventPackagesDataController::Serialize(const EventPackagesPersistantData& data) {
    return Encode(data);
}

// Fills in a balance only where there is none, so repeated calls change nothing.
void EventPackagesDataController::ValidateData(EventPackagesPersistantData& data) {
    if (!data.balance) {
        data.balance = std::make_shared<EventBalance>();
    }
}

const EventBalance& EventPackagesDataController::Balance() {
    // A decoded record may come without a balance, so the check runs before each read and the
    // dereference below always has an object.
    ValidateData(Record());
    return *Record().balance;
}

// Both lists are replaced whole, not merged, and one save covers the pair. An empty list passed in
// clears the former one.
void EventPackagesDataController::SetPackages(Serialization::Array<Package> current, Serialization::List<Package> update) {
    Record().packagesCurrent = std::move(current);
    Record().packagesUpdate = std::move(update);
    Save();
}

// --- the event's config ---

std::shared_ptr<EventConfigData> EventConfigDataController::Create() {
    auto data = std::make_shared<EventConfigData>();
    ValidateData(*data);
    return data;
}
std::shared_ptr<EventConfigData> EventConfigDataController::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Decode<EventConfigData>(bytes);
}
std::vector<std::uint8_t> EventConfigDataController::Serialize(const EventConfigData& data) { return Encode(data); }

// The config has to be filled in before its Meta, as the second test reads through the config
// pointer. A config that is present but lacks Meta keeps its other fields.
void EventConfigDataController::ValidateData(EventConfigData& data) {
    if (!data.config) {
        data.config = std::make_shared<Core::Records::MasterConfigEvent>();
    }
    if (!data.config->Meta) {
        data.config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    }
}

// The result always has a Meta, even after SetConfig was given a config without one. Don't keep
// the reference across SetConfig, which puts another object in its place.
const Core::Records::MasterConfigEvent& EventConfigDataController::Config() {
    ValidateData(Record());
    return *Record().config;
}

void EventConfigDataController::SetConfig(Core::Records::MasterConfigEvent config) {
    // Makes a new object instead of assigning into the old one, so whoever still shares the old
    // config sees no change.
    Record().config = std::make_shared<Core::Records::MasterConfigEvent>(std::move(config));
}

} // namespace Corvane::Tallyrun::Events::Preparation
