/*
 * Keeps the module's three kinds of saved record in binary files: the common data, the finish data
 * and one progress file per event. Each provider names its file and reads it in its constructor,
 * and its setters save at once. The shared base calls TryDeserialize and Serialize to convert
 * between bytes and records, and both go through the Decode and Encode helpers.
 */
#include "events/croco_quest/module/CrocoQuestDataProviders.h"

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// Turns a serializer error into ParseError with its message kept, so the base class handles one
// failure type for every record.
template <class T>
Base::Result<T, Core::CommonEventDataFailure> Decode(const Serialization::SerializationFacade& facade,
                                                     std::span<const std::uint8_t> bytes) {
    auto read = facade.TryDeserialize<T>(Serialization::ReadBuffer(bytes));
    if (!read) {
        return Base::Fail(Core::CommonEventDataFailure::ParseError, read.Error().message);
    }
    return std::move(*read);
}

// No bytes when the record cannot be written (an absent nested record): the
// base then keeps the file as it was.
template <class T>
std::vector<std::uint8_t> Encode(const Serialization::SerializationFacade& facade, const T& data) {
    auto bytes = facade.TrySerialize(data);
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

// The pointer is taken by reference, so a new standing lands in the record itself. One that was
// read from the file keeps its values.
void RestoreStanding(std::shared_ptr<CrocoQuestEventTotalProgressData>& standing) {
    if (!standing) {
        standing = std::make_shared<CrocoQuestEventTotalProgressData>();
    }
}

} // namespace

CrocoQuestCommonDataProvider::CrocoQuestCommonDataProvider(Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    // The file must be named before Read can load it. In the constructor body this class's own
    // overrides are already in force, which they would not be inside the base constructor.
    Initialize("CrocoQuestCommonDataProvider", std::string(Constants::Path::CommonData));
    Read();
}

std::string CrocoQuestCommonDataProvider::Version() {
    // Asking for the version can therefore write the file: the first call on an empty version
    // stores "0.0.0", and later calls only return it.
    if (Data.Version.empty()) {
        Data.Version = "0.0.0";
        Save();
    }
    return Data.Version;
}

void CrocoQuestCommonDataProvider::SetVersion(std::string_view version) {
    // An unchanged version costs no write.
    if (Data.Version != version) {
        Data.Version = std::string(version);
        Save();
    }
}

Base::Result<CrocoQuestCommonData, Core::CommonEventDataFailure>
CrocoQuestCommonDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return Decode<CrocoQuestCommonData>(CrocoQuestCommonDataSerializer(), bytes);
}

std::vector<std::uint8_t> CrocoQuestCommonDataProvider::Serialize(const CrocoQuestCommonData& data) {
    return Encode(CrocoQuestCommonDataSerializer(), data);
}

CrocoQuestFinishDataProvider::CrocoQuestFinishDataProvider(Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    Initialize("CrocoQuestFinishDataProvider", std::string(Constants::Path::FinishData));
    Read();
}

Base::Result<CrocoQuestFinishData, Core::CommonEventDataFailure>
CrocoQuestFinishDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    // The finish data shares the common data's serializer, here and in Serialize, so a change to
    // that serializer affects both files.
    return Decode<CrocoQuestFinishData>(CrocoQuestCommonDataSerializer(), bytes);
}

std::vector<std::uint8_t> CrocoQuestFinishDataProvider::Serialize(const CrocoQuestFinishData& data) {
    return Encode(CrocoQuestCommonDataSerializer(), data);
}

CrocoQuestEventDataProvider::CrocoQuestEventDataProvider(std::uint32_t eventId,
                                                         Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    // Each event has a file of its own, named by its id: event 42 uses the entry "42" under the
    // progresses path.
    Initialize("CrocoQuestEventDataProvider",
               std::string(Constants::Path::Progresses) + "/" + std::to_string(eventId));
    Read();
}

// Every nested record is created, since Encode yields no bytes when one is absent and the new
// event could not be saved.
CrocoQuestEventData CrocoQuestEventDataProvider::Create() {
    CrocoQuestEventData data;
    data.ProgressPrevious = std::make_shared<CrocoQuestEventTotalProgressData>();
    data.ProgressDiff = std::make_shared<CrocoQuestEventCurrentProgressData>();
    data.GameplayData = std::make_shared<CrocoQuestEventGameplayData>();
    data.ProgressActual = std::make_shared<CrocoQuestEventTotalProgressData>();
    return data;
}

void CrocoQuestEventDataProvider::SetOnboarding(std::uint32_t value) {
    // Saved on every call, even when the value is the same, unlike SetVersion.
    Data.Onboarding = value;
    Save();
}

// Absent nested records (written by no version of ours, but a file may
// come from anywhere) are restored, so every later change can be written.
Base::Result<CrocoQuestEventData, Core::CommonEventDataFailure>
CrocoQuestEventDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    auto read = Decode<CrocoQuestEventData>(CrocoQuestEventDataSerializer(), bytes);
    // Only a record that decoded is repaired; a failure is returned as it came, with its error.
    if (read) {
        RestoreStanding(read->ProgressPrevious);
        RestoreStanding(read->ProgressActual);
        if (!read->ProgressDiff) {
            read->ProgressDiff = std::make_shared<CrocoQuestEventCurrentProgressData>();
        }
        if (!read->GameplayData) {
            read->GameplayData = std::make_shared<CrocoQuestEventGameplayData>();
        }
    }
    return read;
}

std::vector<std::uint8_t> CrocoQuestEventDataProvider::Serialize(const CrocoQuestEventData& data) {
    return Encode(CrocoQuestEventDataSerializer(), data);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
