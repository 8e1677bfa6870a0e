/*
 * Builds the wrappers around the module's saved records and decides their paths and record type
 * names. Make is the single route for all three kinds: it obtains the wrapper through the
 * migration helper, then initializes it with its path, type name, the shared session saves and the
 * failure reporter. The common record takes that route in the constructor, per-event ones through
 * their registry on demand.
 */
#include "events/book_story/module/BookStorySavedData.h"

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/framework/common/EventKitMigratedRecord.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "storage/store/LocalStorage.h"

namespace Corvane::Tallyrun::Events::BookStory {

namespace fs = std::filesystem;

namespace {

// Put before a model's name to form the record type text. It is plain text, so renaming the C++
// namespace or a model does not change it.
constexpr const char* RecordNamespace = "Corvane::Tallyrun::Events::BookStory::";

void ReportSaveFailure(std::string_view source, Core::Analytics::ExceptionReason reason,
                       std::string_view subject, std::string_view message) {
    EventsBookStoryAnalytics::GameHandledException(source, reason, subject, message);
}

} // namespace

fs::path BookStorySavedData::DefaultModuleDirectory() {
    return Core::PathFilesUtils::GetRootDirectorySyncable(std::string(Constants::ModuleDirectory));
}

BookStorySavedData::BookStorySavedData(LocalDataStorage::LocalStorage& storage,
                                       Base::Event<Platform::VaneSessionState>& sessions)
    : _storage(storage), _saves(storage.IO(), sessions), _moduleDirectory(DefaultModuleDirectory()) {
    // Both registries get a directory and a type name here; the file name comes from the event id.
    // Progress of event 7 is at events/7, its packages at events/event_packages/7.
    const fs::path events = _moduleDirectory / "events";
    _progress = {events, std::string(RecordNamespace) + "EventProgressModel", {}};
    _packages = {events / "event_packages", std::string(RecordNamespace) + "EventPackagesModel", {}};
    // Make uses _storage and _saves, so both must be initialized by now. They are declared ahead
    // of the wrappers, which also means this object releases its wrappers before _saves goes.
    _common = Make<CommonModuleDataController>(_moduleDirectory, "common_data",
                                               std::string(RecordNamespace) + "CommonModuleModel");
}

template <class Controller>
std::shared_ptr<Controller> BookStorySavedData::Make(const fs::path& directory, const std::string& fileName,
                                                     const std::string& recordType) {
    // Migration comes before Initialize, and both must get the same directory and file name, or
    // the wrapper would look for its record where the migrated one is not.
    auto controller = Core::MigratedRecord<Controller>(_storage, directory, fileName);
    controller->Initialize((directory / fileName).string(), recordType, _saves, ReportSaveFailure);
    return controller;
}

template <class Controller>
Controller& BookStorySavedData::GetOrCreate(Registry<Controller>& registry, std::uint32_t eventId) {
    // The factory is for an id the registry does not hold yet; later requests for that id get the
    // same wrapper, so its callers share one record.
    return registry.GetOrCreate(eventId, [this](const fs::path& directory, const std::string& fileName,
                                                const std::string& recordType) {
        return Make<Controller>(directory, fileName, recordType);
    });
}

EventProgressDataController& BookStorySavedData::Progress(std::uint32_t eventId) {
    return GetOrCreate(_progress, eventId);
}

EventPackagesDataController& BookStorySavedData::Packages(std::uint32_t eventId) {
    return GetOrCreate(_packages, eventId);
}

} // namespace Corvane::Tallyrun::Events::BookStory
