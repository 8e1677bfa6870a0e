/*
 * Hands out the holiday module's saved records, creating a wrapper on first request and keeping it
 * for later ones. Common has its own pointer, while the records per event sit in three registries
 * that hold their directory and record type. All of them are built through Make, which brings in
 * the migrated record and, for kept wrappers, connects it to the shared session saves.
 */
#include "events/holiday/module/HolidaySavedData.h"

#include "events/framework/common/EventKitMigratedRecord.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "storage/store/LocalStorage.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace fs = std::filesystem;

namespace {

constexpr const char* RecordNamespace = "Corvane::Tallyrun::Events::Preparation::";

void Report(std::string_view source, Core::Analytics::ExceptionReason reason, std::string_view subject,
            std::string_view message) {
    EventPreparationAnalytics::GameHandledException(source, reason, subject, message);
}

} // namespace

fs::path HolidaySavedData::DefaultModuleDirectory() {
    return Core::PathFilesUtils::GetRootDirectorySyncable(ModuleFolder);
}

HolidaySavedData::HolidaySavedData(LocalDataStorage::LocalStorage& storage,
                                   Base::Event<Platform::VaneSessionState>& sessions)
    : _storage(storage), _saves(storage.IO(), sessions), _moduleDirectory(DefaultModuleDirectory()) {
    // The members are initialised in the order of their declaration, so _moduleDirectory is ready
    // here. As _saves is declared before the wrappers, it is also destroyed after them.
    const fs::path events = _moduleDirectory / "events";
    _events = {events, std::string(RecordNamespace) + "EventPersistantData", {}};
    _packages = {events / "event_packages", std::string(RecordNamespace) + "EventPackagesPersistantData", {}};
    _configs = {events / "event_configs", std::string(RecordNamespace) + "EventConfigData", {}};
}

template <class Controller>
std::shared_ptr<Controller> HolidaySavedData::Make(const fs::path& directory, const std::string& fileName,
                                                   const std::string& recordType, bool subscribe) {
    auto controller = Core::MigratedRecord<Controller>(_storage, directory, fileName);
    // A wrapper made without subscribing gets no Initialize and so is never handed _saves;
    // DeleteConfig uses this for a wrapper it drops at once.
    if (subscribe) {
        controller->Initialize((directory / fileName).string(), recordType, _saves, Report);
    }
    return controller;
}

template <class Controller>
Controller& HolidaySavedData::GetOrCreate(Registry<Controller>& registry, std::uint32_t eventId) {
    // The registry supplies directory, file name and record type, so the same lambda serves all
    // three kinds of record.
    return registry.GetOrCreate(eventId, [this](const fs::path& directory, const std::string& fileName,
                                                const std::string& recordType) {
        return Make<Controller>(directory, fileName, recordType, true);
    });
}

EventsDataController& HolidaySavedData::Common() {
    if (!_common) {
        _common = Make<EventsDataController>(_moduleDirectory, "common_data",
                                             std::string(RecordNamespace) + "EventsPersistantData", true);
    }
    return *_common;
}

EventDataController& HolidaySavedData::Event(std::uint32_t eventId) {
    return GetOrCreate(_events, eventId);
}

EventPackagesDataController& HolidaySavedData::Packages(std::uint32_t eventId) {
    return GetOrCreate(_packages, eventId);
}

EventConfigDataController& HolidaySavedData::Config(std::uint32_t eventId) {
    return GetOrCreate(_configs, eventId);
}

void HolidaySavedData::DeleteConfig(std::uint32_t eventId) {
    if (const auto found = _configs.Controllers.find(eventId); found != _configs.Controllers.end()) {
        // The record is deleted while the iterator is still valid, then the wrapper is forgotten.
        // References obtained earlier from Config for this id must not be used afterwards; a later
        // Config call makes a new wrapper.
        found->second->DeleteRecord();
        _configs.Controllers.erase(found);
        return;
    }
    // No wrapper is kept for this id, so a temporary one deletes the files and is gone at the end
    // of the statement, leaving nothing in the registry.
    Make<EventConfigDataController>(_configs.Directory, std::to_string(eventId), _configs.RecordType, false)
        ->Delete();
}

} // namespace Corvane::Tallyrun::Events::Preparation
