// The event-module table of the game built for the program tests: the
// game's own modules, then the test event type; and its coin bets, on.
#include "app/context/EventModuleInstallers.h"
#include "app/main/ProgramEventModules.h"
#include "fakes/events/TestEventType.h"

#include <vector>

namespace Corvane::Tallyrun {

std::span<const EventModuleInstaller> ProgramEventModules() {
    static const std::vector<EventModuleInstaller> modules = [] {
        const auto game = GameEventModules();
        std::vector<EventModuleInstaller> all(game.begin(), game.end());
        all.push_back({Testing::TestEvent::TypeName, Testing::TestEvent::Install});
        return all;
    }();
    return modules;
}

bool ProgramOffersCoinBets() {
    return true;
}

} // namespace Corvane::Tallyrun
