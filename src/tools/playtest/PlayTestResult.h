#pragma once

#include "tools/playtest/PlayTestRunner.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {

// The games of one test.
struct PlayTestResult {
    PlayTestRunner::TestSettings::Entry Test;
    std::vector<PlayTestRunner::RunResult> RunResults;

    // "PlayTestResult { Test = ..., RunResults = RunResult[n] }", for logs.
    std::string ToString() const;
    friend bool operator==(const PlayTestResult&, const PlayTestResult&) = default;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
