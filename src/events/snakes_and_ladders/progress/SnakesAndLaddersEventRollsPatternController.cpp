/*
 * Picks the dice pattern for a new race and remembers it in the module's common record, so the
 * next choice can take the last one into account. The choosing itself is done by
 * SnakesAndLaddersRollsPatternChoice; this class supplies the record, the random source and the
 * error reports. Nothing is saved here: ApplyBalances asks its caller to.
 */
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventRollsPatternController.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersRollsPatternChoice.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

constexpr std::string_view BalancePath = "snl_balance";

// Names the balance path in the report, so a bad pattern is traced to the package it came with.
void ReportInvalid(const SnakesAndLaddersEventContext& context,
                   const Core::Records::MasterConfigEventPackage& package, std::string_view error) {
    SnakesAndLaddersAnalytics::PackageInvalid(context.AnalyticsSource.AnalyticsMeta(), package,
                                              "path: " + std::string(BalancePath) +
                                                  ". error: " + std::string(error),
                                              Core::Analytics::ExceptionReason::invalid_value);
}

} // namespace

std::optional<SnakesAndLaddersEventRollsPattern>
SnakesAndLaddersEventRollsPatternController::UpdateLastRollsPattern(
    const Core::Records::MasterConfigEventPackage& package, const SnakesAndLaddersEventBalanceData& balance) {
    auto pattern = ChooseNextRollsPattern(package, balance);
    // When no pattern is found the previous one stays remembered.
    if (pattern) {
        _context.Common.LastRollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>(*pattern);
    }
    return pattern;
}

std::optional<SnakesAndLaddersEventRollsPattern>
SnakesAndLaddersEventRollsPatternController::ChooseNextRollsPattern(
    const Core::Records::MasterConfigEventPackage& package, const SnakesAndLaddersEventBalanceData& balance) {
    return SnakesAndLaddersRollsPatternChoice::ChooseNext(
        _context.Common.LastRollsPattern.get(), balance.RollsPatterns, _context.Random,
        [&](std::string_view error) { ReportInvalid(_context, package, error); });
}

std::optional<SnakesAndLaddersEventRollsPattern>
SnakesAndLaddersEventRollsPatternController::FindNextRollsPattern(
    std::vector<SnakesAndLaddersEventRollsPattern> candidates,
    const Core::Records::MasterConfigEventPackage& package) {
    // Takes no account of the last pattern; the candidates are consumed.
    return SnakesAndLaddersRollsPatternChoice::FindNext(
        std::move(candidates), _context.Random,
        [&](std::string_view error) { ReportInvalid(_context, package, error); });
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
