/*
 * Maps a mover and its part to a sound id, and adds the event's marker in one place, Play, which
 * the header's inline methods use too.
 */
#include "events/snakes_and_ladders/sounds/SubControllerSounds.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SubControllerSounds::SoundMover(SnakesAndLaddersMoverType moverType, std::uint32_t part,
                                     std::uint32_t eventId) const {
    switch (moverType) {
    case SnakesAndLaddersMoverType::Rope:
        Play("events_snl_mover_rope", eventId);
        return;
    case SnakesAndLaddersMoverType::Portal:
        Play(part == 0 ? "events_snl_mover_portal_start" : "events_snl_mover_portal_finish", eventId);
        return;
    }
}

void SubControllerSounds::Play(std::string_view id, std::uint32_t eventId) const {
    // The id is copied into a string because a string_view cannot be joined with + here.
    _playback->PlaySound(std::string(id) + GetMarker(eventId));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
