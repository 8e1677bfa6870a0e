#pragma once

#include "tools/playtest/IPlayTestResultFormatter.h"

namespace Corvane::Tallyrun::Tools::PlayTest {

// One line per test: the averaged result of its games after an apostrophe
// (so that spreadsheets keep the seed as text), then the average of each add
// slot. The plus columns are those of the first game of the first test.
class AverageCsvResultFormatter final : public IPlayTestResultFormatter {
public:
    std::string Format(const std::vector<PlayTestResult>& results) const override;

    // "Plus1," to "PlusN,".
    static std::string ResultsMovesPlusCsvHeader(int count);
    // Each value followed by ",".
    static std::string ResultsMovesPlusCsvValues(const std::vector<float>& values);
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
