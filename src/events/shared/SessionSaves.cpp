/*
 * Saves the joined members as one batch when the session may stop or has stopped. SaveAll collects
 * their bytes, writes them in a single call and returns each result to its member. Members are
 * held as raw pointers, so a member must drop its token before it is destroyed.
 */
#include "events/shared/SessionSaves.h"

#include "storage/store/IO.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Shared {

SessionSaves::SessionSaves(std::shared_ptr<LocalDataStorage::IO> io,
                           Base::Event<Platform::VaneSessionState>& sessions)
    : _io(std::move(io)) {
    _sessions = sessions.Subscribe([this](Platform::VaneSessionState state) {
        if (state == Platform::VaneSessionState::may_stop || state == Platform::VaneSessionState::stopped) {
            SaveAll();
        }
    });
}

Base::Subscription SessionSaves::Join(Member& member) {
    // Ids are not reused, so a new member at the address of one that left is not mistaken for it.
    const std::uint64_t id = _members->Next++;
    _members->List.emplace_back(id, &member);
    return Base::Subscription([weak = std::weak_ptr<Members>(_members), id] {
        if (const auto members = weak.lock()) {
            std::erase_if(members->List, [id](const auto& entry) { return entry.first == id; });
        }
    });
}

void SessionSaves::SaveAll() {
    // A member may leave while another hands its bytes (a report that
    // destroys something): the list is copied and each one looked up again.
    const auto joined = _members->List;
    const auto stillJoined = [this](std::uint64_t id) {
        return std::ranges::any_of(_members->List, [id](const auto& entry) { return entry.first == id; });
    };
    // Both lists grow together, so index i is the same member in `writing`, `writes` and
    // `results`; a member without bytes is in none of them.
    std::vector<std::pair<std::uint64_t, Member*>> writing;
    std::vector<LocalDataStorage::IO::PathBytes> writes;
    for (const auto& [id, member] : joined) {
        if (!stillJoined(id)) {
            continue;
        }
        if (std::optional<std::vector<std::uint8_t>> bytes = member->SessionBytes()) {
            writing.emplace_back(id, member);
            writes.push_back({member->FullPath(), std::move(*bytes)});
        }
    }
    if (writes.empty()) {
        return;
    }
    const std::vector<LocalDataStorage::WriteResult> results = _io->WriteEach(std::move(writes));
    for (std::size_t i = 0; i < writing.size(); ++i) {
        // An earlier SessionWritten may have made this member leave, and its pointer must then not
        // be used.
        if (stillJoined(writing[i].first)) {
            writing[i].second->SessionWritten(results[i]);
        }
    }
}

} // namespace Corvane::Tallyrun::Events::Shared
