/*
 * Loads and stores the module's binary files: the common data, the finish data and one progress
 * file per event. Each constructor names its file and reads it at once, and the conversions the
 * base asks for all go through the shared Read and Write templates here. The progress provider
 * also holds back a save while a solved board waits for its win to be recorded.
 */
#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/module/WaterSortCommonDataProvider.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortEventDataProvider.h"
#include "events/water_sort/module/WaterSortFinishDataProvider.h"
#include "events/water_sort/records/WaterSortSerializer.h"

#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

// Builds the object name used in failure reports: "common_data" becomes "111_common_data", and
// event 7's progress becomes "111_7_event_data".
std::string Subject(std::string_view file) {
    return std::to_string(WaterSortConstants::EventTypeId) + "_" + std::string(file);
}

template <WaterSortSerializer::WaterSortRoot T>
Base::Result<T, Core::CommonEventDataFailure> Read(std::span<const std::uint8_t> bytes) {
    auto read = WaterSortSerializer::TryDeserialize<T>(Serialization::ReadBuffer(bytes));
    if (!read) {
        // Every serializer error becomes ParseError; only the message tells one cause from
        // another.
        return Base::Fail(Core::CommonEventDataFailure::ParseError, read.Error().message);
    }
    return std::move(*read);
}

// A meta record without packages data cannot be written: no bytes, and the
// base keeps the file as it was.
template <WaterSortSerializer::WaterSortRoot T> std::vector<std::uint8_t> Write(const T& data) {
    auto bytes = WaterSortSerializer::Serialize(data);
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

} // namespace

WaterSortCommonDataProvider::WaterSortCommonDataProvider(Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    // Initialize must come before Read, which needs the path. Both run in this constructor and not
    // in the base's, because during base construction a virtual call would not reach the overrides
    // of this class.
    Initialize(Subject("common_data"), std::string(WaterSortConstants::CommonDataPath));
    Read();
}

Base::Result<WaterSortCommonData, Core::CommonEventDataFailure>
WaterSortCommonDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    // The namespace is spelled out because the base's own Read member would otherwise hide the
    // template.
    return WaterSort::Read<WaterSortCommonData>(bytes);
}

std::vector<std::uint8_t> WaterSortCommonDataProvider::Serialize(const WaterSortCommonData& data) {
    return Write(data);
}

WaterSortFinishDataProvider::WaterSortFinishDataProvider(Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    Initialize(Subject("finish_data"), std::string(WaterSortConstants::FinishDataPath));
    Read();
}

Base::Result<WaterSortFinishDataModel, Core::CommonEventDataFailure>
WaterSortFinishDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return WaterSort::Read<WaterSortFinishDataModel>(bytes);
}

std::vector<std::uint8_t> WaterSortFinishDataProvider::Serialize(const WaterSortFinishDataModel& data) {
    return Write(data);
}

WaterSortEventDataProvider::WaterSortEventDataProvider(std::uint32_t eventId,
                                                       Core::CommonEventBinaryFilesProvider& files)
    : CommonEventDataProviderBase(files) {
    // Event 7 gets the file "7" in the progress directory, so events never share a file.
    Initialize(Subject(std::to_string(eventId) + "_event_data"),
               std::string(WaterSortConstants::ProgressDirectory) + "/" + std::to_string(eventId));
    Read();
}

void WaterSortEventDataProvider::SetOnboarding(std::uint32_t value) {
    // The value changes in memory even when the save is held back, and goes out with the next save
    // that is made.
    Data.Onboarding = value;
    SaveUnlessAWinIsDue();
}

bool WaterSortEventDataProvider::AWinIsDue(const WaterSortEventDataModel& data) {
    // The order matters: the progress must exist before its fields are read. A board without
    // flasks is never a due win, whatever the pour rules would say of it.
    return data.Progress && !data.Progress->Flasks.empty() && !data.Progress->IsLevelCompleted &&
           WaterSortPourRules::CheckLevelToComplete(*data.Progress);
}

void WaterSortEventDataProvider::SaveUnlessAWinIsDue() {
    // After the solving pour IsLevelCompleted is still false, so nothing is written and the file
    // keeps its last saved state. Once the level is marked completed, this check lets saves
    // through again.
    if (!AWinIsDue(Data)) {
        Save();
    }
}

Base::Result<WaterSortEventDataModel, Core::CommonEventDataFailure>
WaterSortEventDataProvider::TryDeserialize(std::span<const std::uint8_t> bytes) {
    return WaterSort::Read<WaterSortEventDataModel>(bytes);
}

std::vector<std::uint8_t> WaterSortEventDataProvider::Serialize(const WaterSortEventDataModel& data) {
    return Write(data);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
