/*
 * Creates and keeps the providers of the module's saved files. Each accessor makes its provider on
 * the first call and returns the same one afterwards, so all callers share one record per file.
 * Making a provider binds it to its path, the session event and the failure report; the file's
 * content is read later, at the record's first use.
 */
#include "events/postcard/module/PostcardSavedData.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/postcard/module/PostcardConstants.h"
#include "storage/store/LocalStorage.h"

#include <string>
#include <system_error>

namespace Corvane::Tallyrun::Events::Postcard {

namespace fs = std::filesystem;

namespace {

// Has the shape of the callback that Initialize takes, and adds the module's name and version to
// what the provider reports.
void Report(std::string_view source, Core::Analytics::ExceptionReason reason, std::string_view subject,
            std::string_view message) {
    Core::Analytics::EventsCoreAnalytics::GameHandledException(Constants::ModuleName, Constants::Version,
                                                               source, reason, subject, message);
}

} // namespace

fs::path PostcardSavedData::DefaultModuleDirectory() {
    return Core::PathFilesUtils::GetRootDirectorySyncable(ModuleFolder);
}

PostcardSavedData::PostcardSavedData(LocalDataStorage::LocalStorage& storage,
                                     Base::Event<Platform::VaneSessionState>& sessions)
    : _storage(storage), _sessions(sessions), _moduleDirectory(DefaultModuleDirectory()) {}

// The directory and name go to the store, while Initialize gets the joined path, the record's type
// name for reports, and the session event. A provider must not be handed out between the two
// calls. The template is defined here because only this file uses it.
template <class Provider>
std::shared_ptr<Provider> PostcardSavedData::Make(const fs::path& directory, const std::string& fileName,
                                                  const char* recordType) {
    auto provider = _storage.CreateDataWrapper<Provider>(directory.string(), fileName);
    provider->Initialize((directory / fileName).string(),
                         std::string("Corvane.Events.Postcard.") + recordType, _sessions, Report);
    return provider;
}

PostcardCommonDataProvider& PostcardSavedData::CommonProvider() {
    if (!_common) {
        _common = Make<PostcardCommonDataProvider>(_moduleDirectory, "common_data", "PostcardCommonData");
    }
    return *_common;
}

PostcardFinishDataProvider& PostcardSavedData::FinishProvider() {
    if (!_finish) {
        _finish = Make<PostcardFinishDataProvider>(_moduleDirectory, "finish_data", "PostcardFinishData");
    }
    return *_finish;
}

PostcardEventDataProvider& PostcardSavedData::EventProvider(std::uint32_t eventId) {
    // The lookup inserts an empty slot for a new id, and the reference lets the new provider be
    // stored without a second lookup.
    auto& slot = _events[eventId];
    if (!slot) {
        slot = Make<PostcardEventDataProvider>(_moduleDirectory / "progresses", std::to_string(eventId),
                                               "PostcardEventData");
    }
    return *slot;
}

// Looks at the disk only, so asking creates neither a provider nor a file. For event 12 the prefix
// is "12_back", which matches neither "120_back" nor "112_back". A missing folder sets the error
// code and gives an empty loop, so the answer is false.
bool PostcardSavedData::HasEventFile(std::uint32_t eventId) const {
    const std::string prefix = std::to_string(eventId) + "_back";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_moduleDirectory / "progresses", error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace Corvane::Tallyrun::Events::Postcard
