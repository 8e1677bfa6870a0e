#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventContext.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"

#include <optional>
#include <vector>

// Picks the dice pattern an event's first rolls follow. The module keeps the
// last pattern given out on the device; the choice prefers another group,
// then any other pattern, then the last one again. Invalid patterns are
// reported one by one and skipped.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventRollsPatternController {
public:
    explicit SnakesAndLaddersEventRollsPatternController(SnakesAndLaddersEventContext& context)
        : _context(context) {}

    // The chosen pattern becomes the module's last one; the caller saves the
    // common record. Empty when nothing could be chosen.
    std::optional<SnakesAndLaddersEventRollsPattern>
    UpdateLastRollsPattern(const Core::Records::MasterConfigEventPackage& package,
                           const SnakesAndLaddersEventBalanceData& balance);

    std::optional<SnakesAndLaddersEventRollsPattern>
    ChooseNextRollsPattern(const Core::Records::MasterConfigEventPackage& package,
                           const SnakesAndLaddersEventBalanceData& balance);

    std::optional<SnakesAndLaddersEventRollsPattern>
    FindNextRollsPattern(std::vector<SnakesAndLaddersEventRollsPattern> candidates,
                         const Core::Records::MasterConfigEventPackage& package);

private:
    SnakesAndLaddersEventContext& _context;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
