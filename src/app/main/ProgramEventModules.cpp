/*
 * Gives the game's own answers to start-up: its event module table, and no new coin bets.
 */
#include "app/main/ProgramEventModules.h"

#include "app/context/EventModuleInstallers.h"

namespace Corvane::Tallyrun {

std::span<const EventModuleInstaller> ProgramEventModules() {
    return GameEventModules();
}

bool ProgramOffersCoinBets() {
    return false;
}

} // namespace Corvane::Tallyrun
