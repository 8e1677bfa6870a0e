#pragma once

#include "tools/playtest/IPlayTestResultFormatter.h"

#include <cstdint>

namespace Corvane::Tallyrun::Tools::PlayTest {

// One line per test: for each step, the branching counts averaged over the
// games that reached it, as "first.second" with the second capped at 999
// and written with three digits. The games must have been played with
// PlayTestBranchingAdditionalInfoStorage; the first game of each test is
// checked and any other storage throws InvalidDataException.
class BranchingCsvResultFormatter final : public IPlayTestResultFormatter {
public:
    static constexpr const char* Header = "Seed,Moves,";
    static constexpr int SecondCap = 999;

    std::string Format(const std::vector<PlayTestResult>& results) const override;

    // sum / count in single precision, rounded half to even.
    static int RoundedMean(std::int64_t sum, int count);
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
