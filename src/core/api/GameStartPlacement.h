/*
 * Numbers the places a game can start from and pairs each with the text reported for it.
 * CorvaneAnalytics accepts such an enum directly as an event name or parameter value and looks the
 * text up in the table returned by EnumNames. The enum and its table have to be kept in step by
 * hand.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

namespace Corvane::Tallyrun {

// Where a game was started from: the analytics source of a game start and
// what the game scene reads when it opens.
enum class GameStartPlacement : std::int32_t {
    // The explicit numbers keep every member's value unchanged when another is inserted or the
    // list is reordered.
    mainScreen = 0,
    winScreen = 1,
    liveopsScreen = 2,
    dcBanner = 3,
    dcCalendar = 4,
    tournamentsScreen = 5,
    tutorial = 6,
    bootstrap = 7,
    pfhScreen = 8,
    mapUnlockFullScreen = 9,
    mapUnlockLevelsScreen = 10,
    bookStoryScreen = 11,
    teamRaceScreen = 12,
    teamRaceNoTeamScreen = 13,
    crocoQuestScreen = 14,
};

// The analytics send each placement by its member name.
constexpr auto EnumNames(GameStartPlacement) {
    using P = GameStartPlacement;
    // The argument only selects this overload by its type, so its value is ignored. The array size
    // is deduced, so a new member needs just one more row; if the lookup finds no name, AddParam
    // sends an empty text.
    return std::to_array<Base::EnumName<P>>({{P::mainScreen, "mainScreen"},
                                             {P::winScreen, "winScreen"},
                                             {P::liveopsScreen, "liveopsScreen"},
                                             {P::dcBanner, "dcBanner"},
                                             {P::dcCalendar, "dcCalendar"},
                                             {P::tournamentsScreen, "tournamentsScreen"},
                                             {P::tutorial, "tutorial"},
                                             {P::bootstrap, "bootstrap"},
                                             {P::pfhScreen, "pfhScreen"},
                                             {P::mapUnlockFullScreen, "mapUnlockFullScreen"},
                                             {P::mapUnlockLevelsScreen, "mapUnlockLevelsScreen"},
                                             {P::bookStoryScreen, "bookStoryScreen"},
                                             {P::teamRaceScreen, "teamRaceScreen"},
                                             {P::teamRaceNoTeamScreen, "teamRaceNoTeamScreen"},
                                             {P::crocoQuestScreen, "crocoQuestScreen"}});
}

} // namespace Corvane::Tallyrun
