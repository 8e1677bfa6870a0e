#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// A module's saved records of one kind, one an event: the file named by the
// event id in Directory, of RecordType. Each wrapper is made at first use
// and kept (holiday and book keep their per-event records so). Main thread.
template <class Controller> struct EventKitRecordRegistry {
    std::filesystem::path Directory;
    std::string RecordType;
    std::map<std::uint32_t, std::shared_ptr<Controller>> Controllers;

    // The id's wrapper; `make(directory, fileName, recordType)` makes it the
    // first time.
    template <class Make> Controller& GetOrCreate(std::uint32_t eventId, Make&& make) {
        auto& slot = Controllers[eventId];
        if (!slot) {
            slot = make(Directory, std::to_string(eventId), RecordType);
        }
        return *slot;
    }
};

} // namespace Corvane::Tallyrun::Events::Core
