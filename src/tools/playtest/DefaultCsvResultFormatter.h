#pragma once

#include "tools/playtest/IPlayTestResultFormatter.h"

namespace Corvane::Tallyrun::Tools::PlayTest {

// One line per game: seed, won, adds on start and used, the four type counts
// and the two kind counts, each followed by a comma (the Moves column stays
// empty).
class DefaultCsvResultFormatter final : public IPlayTestResultFormatter {
public:
    static constexpr const char* Header =
        "Seed,Has Won,Adds On Start,Adds Used,Horizontal Count,Vertical Count,"
        "Diagonal Count,Row To Row Count,Equal Count,Sum Count,Moves,";
    std::string Format(const std::vector<PlayTestResult>& results) const override;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
