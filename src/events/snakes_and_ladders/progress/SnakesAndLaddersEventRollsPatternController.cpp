#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventRollsPatternController.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

constexpr std::string_view BalancePath = "snl_balance";

void ReportInvalid(const SnakesAndLaddersEventContext& context, const Core::Records::MasterConfigEventPackage& package,
                   std::string_view error) {
    SnakesAndLaddersAnalytics::PackageInvalid(context.AnalyticsSource.AnalyticsMeta(), package,
                                              "path: " + std::string(BalancePath) + ". error: " + std::string(error),
                                              Core::Analytics::ExceptionReason::invalid_value);
}

} // namespace

std::optional<SnakesAndLaddersEventRollsPattern> SnakesAndLaddersEventRollsPatternController::UpdateLastRollsPattern(
    const Core::Records::MasterConfigEventPackage& package, const SnakesAndLaddersEventBalanceData& balance) {
    auto pattern = ChooseNextRollsPattern(package, balance);
    if (pattern) {
        _context.Common.LastRollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>(*pattern);
    }
    return pattern;
}

std::optional<SnakesAndLaddersEventRollsPattern> SnakesAndLaddersEventRollsPatternController::ChooseNextRollsPattern(
    const Core::Records::MasterConfigEventPackage& package, const SnakesAndLaddersEventBalanceData& balance) {
    const auto& last = _context.Common.LastRollsPattern;
    std::vector<SnakesAndLaddersEventRollsPattern> others;
    std::vector<SnakesAndLaddersEventRollsPattern> otherGroups;
    for (const auto& pattern : balance.RollsPatterns) {
        if (!last || last->PatternId == 0) {
            others.push_back(pattern);
        } else if (pattern.PatternId != last->PatternId) {
            others.push_back(pattern);
            if (pattern.Group != last->Group) {
                otherGroups.push_back(pattern);
            }
        }
    }
    std::optional<SnakesAndLaddersEventRollsPattern> pick;
    if (!otherGroups.empty()) {
        pick = FindNextRollsPattern(std::move(otherGroups), package);
    }
    if (!pick) {
        pick = FindNextRollsPattern(std::move(others), package);
    }
    if (pick) {
        return pick;
    }
    if (last) {
        return *last;
    }
    ReportInvalid(_context, package, "no-valid-patterns");
    return std::nullopt;
}

std::optional<SnakesAndLaddersEventRollsPattern> SnakesAndLaddersEventRollsPatternController::FindNextRollsPattern(
    std::vector<SnakesAndLaddersEventRollsPattern> candidates, const Core::Records::MasterConfigEventPackage& package) {
    while (!candidates.empty()) {
        const auto index = static_cast<std::size_t>(_context.Random.Next(0, static_cast<std::int32_t>(candidates.size())));
        const auto valid = SnakesAndLaddersEventRollsPatternExt::IsValid(candidates[index]);
        if (valid) {
            return candidates[index];
        }
        ReportInvalid(_context, package, valid.Error().message);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
