/*
 * Defines the members of the bus to the game logic by running its signal table through one row
 * macro.
 */
#include "session/signals/SignalsToGameplay.h"

#include <utility>

namespace Corvane::Tallyrun::Gameplay {

SignalsToGameplay::SignalsToGameplay() = default;
SignalsToGameplay::~SignalsToGameplay() = default;

#define TALLYRUN_ROW(...) TALLYRUN_BUS_DEFINITIONS(SignalsToGameplay, void, __VA_ARGS__)
TALLYRUN_SIGNALS_TO_GAMEPLAY(TALLYRUN_ROW)
#undef TALLYRUN_ROW

} // namespace Corvane::Tallyrun::Gameplay
