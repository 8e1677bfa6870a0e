#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "storage/store/WriteResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {
class IO;
}

namespace Corvane::Tallyrun::Events::Shared {

// The session-state saves of a module's saved files, written side by side:
// at may_stop and stopped every member hands its record's bytes, the store
// writes them all at once on its worker threads (IO::WriteEach) and each
// member hears how its write ended, all before the session state returns.
// One synchronous write after another made the file system commit each file
// alone; together it commits them in a few flushes.
//
// Members join in the order they are handed to the store and leave when
// their token goes; a token may outlive the saves.
class SessionSaves {
public:
    class Member {
    public:
        virtual ~Member() = default;
        virtual const std::string& FullPath() const = 0;
        // The bytes to write, or nothing when the member writes nothing
        // this time (a failure it has already reported).
        virtual std::optional<std::vector<std::uint8_t>> SessionBytes() = 0;
        virtual void SessionWritten(const LocalDataStorage::WriteResult& result) = 0;
    };

    SessionSaves(std::shared_ptr<LocalDataStorage::IO> io, Base::Event<Platform::VaneSessionState>& sessions);
    SessionSaves(const SessionSaves&) = delete;
    SessionSaves& operator=(const SessionSaves&) = delete;

    [[nodiscard]] Base::Subscription Join(Member& member);

    // Writes every member now, as a session state does.
    void SaveAll();

private:
    struct Members {
        std::vector<std::pair<std::uint64_t, Member*>> List;
        std::uint64_t Next = 0;
    };

    std::shared_ptr<LocalDataStorage::IO> _io;
    std::shared_ptr<Members> _members = std::make_shared<Members>();
    Base::Subscription _sessions;
};

} // namespace Corvane::Tallyrun::Events::Shared
