#pragma once

#include "session/api/ISecondChanceController.h"

namespace Corvane::Tallyrun::GameUi {

struct GameSceneServices;

// The game controller's second-chance offers, over the scene's windows and
// boosters; the popups queue on the scene's per-frame hub.
SecondChanceControllerFactory MakeSecondChanceFactory(GameSceneServices& services);

} // namespace Corvane::Tallyrun::GameUi
