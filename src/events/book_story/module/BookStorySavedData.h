#pragma once

#include "base/Event.h"
#include "core/api/IVaneAppController.h"
#include "events/book_story/module/CommonModuleDataController.h"
#include "events/book_story/module/EventPackagesDataController.h"
#include "events/book_story/module/EventProgressDataController.h"
#include "events/framework/common/EventKitRecordRegistry.h"
#include "events/shared/SessionSaves.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}

namespace Corvane::Tallyrun::Events::BookStory {

// Every saved record of the book story module, one wrapper per file, kept
// for the run (the module controller owns this object). Files, each as the
// store's rotating copies:
//   <module>/common_data, <module>/events/<id>, <module>/events/event_packages/<id>.
// The common wrapper is made with this object, so the session states
// may_stop and stopped write it even in a run that never used it; per-event
// wrappers are made at their first request. A plain file left at one of
// those paths by an older version is moved into the copies first. A deleted
// wrapper stays registered; it is not written at may_stop until it is used
// again, and then starts from a new record. The session states write all
// the wrappers side by side (SessionSaves). Main thread.
class BookStorySavedData {
public:
    // `storage` and `sessions` outlive this object.
    BookStorySavedData(LocalDataStorage::LocalStorage& storage,
                       Base::Event<Platform::VaneSessionState>& sessions);
    // The framework's syncable root of the module folder.
    static std::filesystem::path DefaultModuleDirectory();

    const std::filesystem::path& ModuleDirectory() const { return _moduleDirectory; }

    CommonModuleDataController& Common() { return *_common; }
    EventProgressDataController& Progress(std::uint32_t eventId);
    EventPackagesDataController& Packages(std::uint32_t eventId);

    // The file and its copies go; the wrapper stays (harmless twice).
    void DeleteProgress(std::uint32_t eventId) { Progress(eventId).DeleteRecord(); }
    void DeletePackages(std::uint32_t eventId) { Packages(eventId).DeleteRecord(); }

private:
    template <class Controller> using Registry = Core::EventKitRecordRegistry<Controller>;

    template <class Controller>
    std::shared_ptr<Controller> Make(const std::filesystem::path& directory, const std::string& fileName,
                                     const std::string& recordType);
    template <class Controller>
    Controller& GetOrCreate(Registry<Controller>& registry, std::uint32_t eventId);

    LocalDataStorage::LocalStorage& _storage;
    Shared::SessionSaves _saves;
    std::filesystem::path _moduleDirectory;
    Registry<EventProgressDataController> _progress;
    Registry<EventPackagesDataController> _packages;
    std::shared_ptr<CommonModuleDataController> _common;
};

} // namespace Corvane::Tallyrun::Events::BookStory
