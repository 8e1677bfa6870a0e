#pragma once

#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"

#include <memory>

// Where the game makes the module.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFactory {

// `configController` and `rewarded` (may be null) outlive the controller.
std::unique_ptr<SnakesAndLaddersController> CreateController(SnakesAndLaddersSettings settings,
                                                             Platform::IConfigController& configController,
                                                             Platform::IRewardedWrapper* rewarded,
                                                             SubControllerProcessor::EventMaker makeEvent);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFactory
