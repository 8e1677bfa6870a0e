#pragma once

#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"

#include <memory>

// Where the game makes the module.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFactory {

// `configController`, `rewarded` (may be null) and `random` (the game's
// main-thread source) outlive the controller, and so does `registrations`
// (null: the events' bundles are registered nowhere). An empty `makeEvent`
// makes the module's own events.
std::unique_ptr<SnakesAndLaddersController>
CreateController(SnakesAndLaddersSettings settings, Platform::IConfigController& configController,
                 Platform::IRewardedWrapper* rewarded, Base::Random& random,
                 SubControllerProcessor::EventMaker makeEvent = {},
                 ISnakesAndLaddersEventRegistrations* registrations = nullptr);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFactory
