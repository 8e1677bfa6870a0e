#pragma once

#include "events/framework/api/EventModuleIdentity.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/records/HolidayLevelData.h"

#include <any>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// Who the holiday module is to the game: its games are the holiday's own
// (pfh), an event without a level of its own plays the ordinary game, its
// newer-kit cards come late on the result screen, and every game's end tells
// it the game's time, hints ({"Hint": count}) and score, won or lost. Its
// type id is its type's, as the installers' table sets it; a game test that
// hands the binding this identity without installing the module gets the
// same.
inline EventModuleIdentity HolidayIdentity() {
    return {
        .TypeId = EventPreparationController::TypeId,
        .Game = Gameplay::GameType::PreparationForHoliday,
        .Placement = GameStartPlacement::pfhScreen,
        .LevelStart = EventLevelStart::DefaultGameUnlessLevel,
        .CardPlace = EventCardPlace::Late,
        .LevelEndDetails = [](const EventLevelEndFacts& facts) -> std::any {
            return EventPreparationLevelAdditionalData{
                facts.TimeSec, {{"Hint", std::to_string(facts.HintsUsed)}}, facts.Score};
        },
    };
}

} // namespace Corvane::Tallyrun::Events::Preparation
