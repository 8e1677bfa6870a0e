#pragma once

#include "base/Event.h"
#include "core/api/IVaneAppController.h"
#include "events/postcard/module/PostcardDataProviders.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}

namespace Corvane::Tallyrun::Events::Postcard {

// The module's saved-file providers, each made at its first request and kept
// for the run (the module controller owns this object). Every provider
// writes at the session states may_stop and stopped, read or not. Files:
//   <module>/common_data, <module>/finish_data, <module>/progresses/<id>,
// each as the store's rotating copies. Read and write failures are reported
// as the module's handled exceptions. Main thread.
class PostcardSavedData {
public:
    static constexpr const char* ModuleFolder = "com.corvane.events.postcard";

    // `storage` and `sessions` outlive this object.
    PostcardSavedData(LocalDataStorage::LocalStorage& storage,
                      Base::Event<Platform::VaneSessionState>& sessions);
    // The framework's syncable root of the module folder.
    static std::filesystem::path DefaultModuleDirectory();

    const std::filesystem::path& ModuleDirectory() const { return _moduleDirectory; }

    PostcardCommonDataProvider& CommonProvider();
    PostcardFinishDataProvider& FinishProvider();
    PostcardEventDataProvider& EventProvider(std::uint32_t eventId);
    // Whether a progress file (any copy) exists for the event.
    bool HasEventFile(std::uint32_t eventId) const;

private:
    template <class Provider>
    std::shared_ptr<Provider> Make(const std::filesystem::path& directory, const std::string& fileName,
                                   const char* recordType);

    LocalDataStorage::LocalStorage& _storage;
    Base::Event<Platform::VaneSessionState>& _sessions;
    std::filesystem::path _moduleDirectory;
    std::shared_ptr<PostcardCommonDataProvider> _common;
    std::shared_ptr<PostcardFinishDataProvider> _finish;
    std::map<std::uint32_t, std::shared_ptr<PostcardEventDataProvider>> _events;
};

} // namespace Corvane::Tallyrun::Events::Postcard
