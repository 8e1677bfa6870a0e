#pragma once

#include "core/api/GameStartPlacement.h"
#include "session/api/GameType.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Who an event module is, as the game outside the module needs to know it:
// the module declares it once (its installer answers it) and the binding and
// the shell read it, so no type id is written outside the module's folder.
namespace Corvane::Tallyrun {

// How a level of the module's events starts when the event asks for one.
enum class EventLevelStart : std::int32_t {
    // The event's own level: a saved game of it continues or restarts.
    EventLevel = 0,
    // The ordinary game, whatever the event asks (the event counts its games).
    DefaultGame = 1,
    // The ordinary game unless the event names a level of its own.
    DefaultGameUnlessLevel = 2,
};

// Which segment of players the module's packages are chosen by.
enum class EventSegment : std::int32_t {
    None = 0,
    // 1 once the player has won a book or postcard event (or the earlier
    // live-ops module's), while the remote switch allows.
    BookOrPostcard = 1,
    // The player's games a day over the last week, in bands.
    GamesPerDay = 2,
};

// What the game knows of a game that ended, for the modules' level details.
struct EventLevelEndFacts {
    bool Completed = false;
    float TimeSec = 0;
    std::int32_t HintsUsed = 0;
    std::int32_t Score = 0;
};

// Where a module's cards stand on the win screen.
enum class EventCardPlace : std::int32_t {
    AfterAvatars = 0,
    BeforeAvatars = 1,
    // After every other card but the high scores.
    Late = 2,
};

struct EventModuleIdentity {
    // The type id the live-ops service and the saved events name it by.
    std::uint32_t TypeId = 0;
    // The game type its levels play as.
    Gameplay::GameType Game = Gameplay::GameType::Default;
    // Where the game scene opens for its levels.
    GameStartPlacement Placement = GameStartPlacement::mainScreen;
    EventLevelStart LevelStart = EventLevelStart::EventLevel;
    EventSegment Segment = EventSegment::None;
    // Its won events make the book-or-postcard segment 1.
    bool WinsCountForBookSegment = false;
    // A saved game of one of its levels, with progress, offers continue or
    // restart; false: it always continues.
    bool OffersContinueOrRestart = true;
    // Where its win-screen cards stand among the others.
    EventCardPlace CardPlace = EventCardPlace::AfterAvatars;
    // What every game's end tells the module (read back by the module under
    // its type id); an empty answer adds nothing. None: the module is told nothing.
    std::function<std::any(const EventLevelEndFacts&)> LevelEndDetails{};
};

// The installed modules' identities, in the game's order.
struct EventModuleIdentities {
    std::vector<EventModuleIdentity> Modules;

    // The installed module of that type id; null when none is.
    const EventModuleIdentity* Find(std::uint32_t typeId) const {
        for (const EventModuleIdentity& module : Modules) {
            if (module.TypeId == typeId) {
                return &module;
            }
        }
        return nullptr;
    }
};

} // namespace Corvane::Tallyrun
