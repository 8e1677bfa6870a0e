#pragma once

#include "events/framework/api/EventModuleInstall.h"

#include <span>

namespace Corvane::Tallyrun {

// The event modules this program installs, in order. The game answers its
// table (GameEventModules); a program built from the same main for tests
// links a source of its own that answers one with test types.
std::span<const EventModuleInstaller> ProgramEventModules();

// Whether this program offers new coin bets: the game never does; the
// program built for tests does, so that they reach the bet's screens by
// playing.
bool ProgramOffersCoinBets();

} // namespace Corvane::Tallyrun
