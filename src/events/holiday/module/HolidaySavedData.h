#pragma once

#include "base/Event.h"
#include "core/api/IVaneAppController.h"
#include "events/framework/common/EventKitRecordRegistry.h"
#include "events/holiday/module/EventConfigDataController.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/EventPackagesDataController.h"
#include "events/holiday/module/EventsDataController.h"
#include "events/shared/SessionSaves.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}

namespace Corvane::Tallyrun::Events::Preparation {

// Every saved record of the holiday module, one wrapper per file, made at
// the first request and kept for the run (the module controller owns this
// object). Nothing is read until a wrapper is first used. Every wrapper
// saves at the session states may_stop and stopped, all of them side by
// side (SessionSaves). Files:
//   <module>/common_data, <module>/events/<id>,
//   <module>/events/event_packages/<id>, <module>/events/event_configs/<id>,
// each as the store's rotating copies. A plain file left at one of those
// paths by an older version is moved into the copies before its wrapper is
// made. Main thread.
class HolidaySavedData {
public:
    static constexpr const char* ModuleFolder = "com.corvane.event.preparation";

    // `storage` and `sessions` outlive this object.
    HolidaySavedData(LocalDataStorage::LocalStorage& storage,
                     Base::Event<Platform::VaneSessionState>& sessions);
    // The framework's syncable root of the module folder.
    static std::filesystem::path DefaultModuleDirectory();

    const std::filesystem::path& ModuleDirectory() const { return _moduleDirectory; }

    EventsDataController& Common();
    EventDataController& Event(std::uint32_t eventId);
    EventPackagesDataController& Packages(std::uint32_t eventId);
    EventConfigDataController& Config(std::uint32_t eventId);

    // Deletes the config file with its copies and forgets its wrapper; also
    // when no wrapper was made (harmless twice).
    void DeleteConfig(std::uint32_t eventId);

private:
    template <class Controller> using Registry = Core::EventKitRecordRegistry<Controller>;

    template <class Controller>
    std::shared_ptr<Controller> Make(const std::filesystem::path& directory, const std::string& fileName,
                                     const std::string& recordType, bool subscribe);
    template <class Controller>
    Controller& GetOrCreate(Registry<Controller>& registry, std::uint32_t eventId);

    LocalDataStorage::LocalStorage& _storage;
    Shared::SessionSaves _saves;
    std::filesystem::path _moduleDirectory;
    std::shared_ptr<EventsDataController> _common;
    Registry<EventDataController> _events;
    Registry<EventPackagesDataController> _packages;
    Registry<EventConfigDataController> _configs;
};

} // namespace Corvane::Tallyrun::Events::Preparation
