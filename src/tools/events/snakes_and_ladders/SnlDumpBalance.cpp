/*
 * Lists the three balance containers with the names messages use; the enemies record goes by
 * "opponents" here, though a pack source calls it "enemies".
 */
#include "tools/events/snakes_and_ladders/SnlDumpKinds.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump {

std::vector<Kind> BalanceKinds() {
    return {
        KindOf<SnakesAndLaddersEventBalanceData>("balance"),
        KindOf<SnakesAndLaddersEventBalanceEnemiesData>("opponents"),
        KindOf<SnakesAndLaddersEventBalanceRestartsData>("restarts"),
    };
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump
