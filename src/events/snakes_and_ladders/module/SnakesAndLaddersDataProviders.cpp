/*
 * Loads and saves the module's three kinds of record: the common data, the finish data and one
 * progress record for each event. Each constructor gives the base a subject and a path and only
 * then reads. Bytes pass through Decode on the way in and Encode on the way out, and the AfterRead
 * hooks supply parts that a record lacks, so that other code can follow its pointers. Reading is
 * started in the derived constructors because the overrides cannot be reached while the base is
 * still being constructed.
 */
#include "events/snakes_and_ladders/module/SnakesAndLaddersCommonDataProvider.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventDataProvider.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersFinishDataProvider.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// Whatever made the decoding fail, the caller sees ParseError with the serializer's message. The
// default facade serves the common and finish data; a record that passes its own facade here must
// pass the same one to Encode, or its saved bytes could not be read back.
template <typename T>
Base::Result<T, Core::CommonEventDataFailure>
Decode(std::span<const std::uint8_t> bytes,
       const Serialization::SerializationFacade& facade = SnakesAndLaddersCommonDataSerializer()) {
    auto decoded = facade.TryDeserialize<T>(bytes);
    if (!decoded) {
        return Base::Fail(Core::CommonEventDataFailure::ParseError, decoded.Error().message);
    }
    return std::move(*decoded);
}

// A failed encoding gives an empty vector, and the error itself is not passed on.
template <typename T>
std::vector<std::uint8_t>
Encode(const T& data,
       const Serialization::SerializationFacade& facade = SnakesAndLaddersCommonDataSerializer()) {
    auto encoded = facade.TrySerialize(data);
    return encoded ? std::move(*encoded) : std::vector<std::uint8_t>{};
}

// Records read from older files may lack the restart counters.
void GiveRestarts(List<SnakesAndLaddersEventMetaData>& events) {
    // Each record gets a counters object of its own, since one shared between events would count a
    // restart of one for all of them. Counters that were read from the file are kept.
    for (auto& meta : events) {
        if (!meta.RestartsData) {
            meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>();
        }
    }
}

// Prefixes the path with the event type id, so for type 104 a path "a/b" becomes "104_a/b".
std::string Subject(std::string_view path) {
    return std::to_string(Constants::Common::EventTypeId) + "_" + std::string(path);
}

} // namespace

SnakesAndLaddersCommonDataProvider::SnakesAndLaddersCommonDataProvider(
    Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    Initialize(Subject(Constants::Path::CommonDataPath), std::string(Constants::Path::CommonDataPath));
    Read();
}

// The rolls pattern is made here as well, because the reset leaves the pointer null and a new
// record must not depend on AfterRead to fill it. _isNew tells a record made here from one that
// was loaded.
void SnakesAndLaddersCommonDataProvider::CreateNewData() {
    _isNew = true;
    Data = {};
    Data.LastRollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>();
}

Base::Result<SnakesAndLaddersCommonData, Core::CommonEventDataFailure>
SnakesAndLaddersCommonDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Decode<SnakesAndLaddersCommonData>(bytes);
}

std::vector<std::uint8_t>
SnakesAndLaddersCommonDataProvider::Serialize(const SnakesAndLaddersCommonData& data) {
    return Encode(data);
}

void SnakesAndLaddersCommonDataProvider::AfterRead() {
    if (!Data.LastRollsPattern) {
        Data.LastRollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>();
    }
    // Events waiting in the pre-removed list need the counters as much as the cached ones, so both
    // lists are filled.
    GiveRestarts(Data.CachedEvents);
    GiveRestarts(Data.PreRemovedEvents);
}

SnakesAndLaddersFinishDataProvider::SnakesAndLaddersFinishDataProvider(
    Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    Initialize(Subject(Constants::Path::FinishDataPath), std::string(Constants::Path::FinishDataPath));
    Read();
}

Base::Result<SnakesAndLaddersFinishData, Core::CommonEventDataFailure>
SnakesAndLaddersFinishDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Decode<SnakesAndLaddersFinishData>(bytes);
}

std::vector<std::uint8_t>
SnakesAndLaddersFinishDataProvider::Serialize(const SnakesAndLaddersFinishData& data) {
    return Encode(data);
}

// Finished events carry the same meta data type as the cached ones, so their restart counters can
// be absent in the same way.
void SnakesAndLaddersFinishDataProvider::AfterRead() {
    GiveRestarts(Data.FinishedEvents);
}

SnakesAndLaddersEventDataProvider::SnakesAndLaddersEventDataProvider(
    Core::CommonEventBinaryFilesProvider& files, std::uint32_t eventId)
    : CommonEventDataProviderBase(files), _files(files) {
    // For type 104 and event 7 the subject is "104_7_event_data", while the path carries only the
    // event id.
    Initialize(std::to_string(Constants::Common::EventTypeId) + "_" + std::to_string(eventId) + "_event_data",
               PathOf(eventId));
    Read();
}

std::string SnakesAndLaddersEventDataProvider::PathOf(std::uint32_t eventId) {
    return std::string(Constants::Path::ProgressDirectory) + "/" + std::to_string(eventId);
}

// Saves at once, so the stored value does not wait for another change to the record.
void SnakesAndLaddersEventDataProvider::SetOnboarding(std::uint32_t value) {
    Data.Onboarding = value;
    Save();
}

// Only the file goes. The record stays in memory, so a later SetOnboarding would still hand it to
// Save.
void SnakesAndLaddersEventDataProvider::DeleteData() {
    (void)_files.TryRemoveFileSyncable(Path());
}

// A new record goes through the same filling as a loaded one, so both end up with a board,
// progress and a rolls pattern that are not null.
void SnakesAndLaddersEventDataProvider::CreateNewData() {
    Data = {};
    AfterRead();
}

Base::Result<SnakesAndLaddersEventData, Core::CommonEventDataFailure>
SnakesAndLaddersEventDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    // Event data has its own serializer, unlike the common and finish data, and Serialize below
    // names the same one.
    return Decode<SnakesAndLaddersEventData>(bytes, SnakesAndLaddersEventDataSerializer());
}

std::vector<std::uint8_t>
SnakesAndLaddersEventDataProvider::Serialize(const SnakesAndLaddersEventData& data) {
    return Encode(data, SnakesAndLaddersEventDataSerializer());
}

// A file may lack any of the parts; the controllers read Board and Progress
// without asking, so each is supplied empty (the player on cell 1).
void SnakesAndLaddersEventDataProvider::AfterRead() {
    if (!Data.Board) {
        Data.Board = std::make_shared<SnakesAndLaddersEventBoardData>();
    }
    // Cell 1 is given only when the whole progress part is absent; a position that was read from
    // the file is left as it is.
    if (!Data.Progress) {
        Data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
        Data.Progress->CellPosition = 1;
    }
    if (!Data.RollsPattern) {
        Data.RollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
