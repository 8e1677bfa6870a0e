#pragma once

#include "tools/playtest/PlayTestResult.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {

// Turns the results of a test file into the text of its result file.
class IPlayTestResultFormatter {
public:
    virtual ~IPlayTestResultFormatter() = default;
    virtual std::string Format(const std::vector<PlayTestResult>& results) const = 0;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
