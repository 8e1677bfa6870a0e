/*
 * Builds the module's controller by packing the caller's arguments into its initialization data;
 * one call does it, and the caller owns the result.
 */
#include "events/snakes_and_ladders/module/SnakesAndLaddersFactory.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFactory {

std::unique_ptr<SnakesAndLaddersController>
CreateController(SnakesAndLaddersSettings settings, Platform::IConfigController& configController,
                 Platform::IRewardedWrapper* rewarded, Base::Random& random,
                 SubControllerProcessor::EventMaker makeEvent,
                 ISnakesAndLaddersEventRegistrations* registrations) {
    // The random source arrives as a reference, so the pointer made from it is never null, unlike
    // `rewarded` and `registrations`.
    return std::make_unique<SnakesAndLaddersController>(SnakesAndLaddersControllerInitializationData{
        std::move(settings), configController, rewarded, std::move(makeEvent), nullptr, nullptr, &random,
        registrations});
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersFactory
