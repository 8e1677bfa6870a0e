#pragma once

#include <algorithm>
#include <cstdint>

// A module's list of the events it has handled, each entry an id and the
// event's last state as a byte; `id` and `stored` name the entry's two fields.
namespace Corvane::Tallyrun::Events::Core::CachedEventStates {

// The first entry of `eventId`, or null.
template <class List, class Entry>
const Entry* Find(const List& cached, std::uint32_t eventId, std::uint32_t Entry::*id) {
    const auto found = std::ranges::find(cached, eventId, id);
    return found != cached.end() ? &*found : nullptr;
}

// The first entry of `eventId` gets `state`, else one is appended. Saves nothing.
template <class List, class Entry, class State>
void Set(List& cached, std::uint32_t eventId, State state, std::uint32_t Entry::*id,
         std::uint8_t Entry::*stored) {
    const auto found = std::ranges::find(cached, eventId, id);
    if (found != cached.end()) {
        (*found).*stored = static_cast<std::uint8_t>(state);
        return;
    }
    Entry entry{};
    entry.*id = eventId;
    entry.*stored = static_cast<std::uint8_t>(state);
    cached.push_back(entry);
}

} // namespace Corvane::Tallyrun::Events::Core::CachedEventStates
