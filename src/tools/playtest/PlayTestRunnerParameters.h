#pragma once

namespace Corvane::Tallyrun::Tools::PlayTest {

// Switches of the play-test runner for debugging the bot.
struct PlayTestRunnerParameters {
    // Tries of each test (counted from 0) below this write every step to a
    // file under PlayTestRunner::FileStepLogger::LogsDirectory (parallel runs only).
    static constexpr int StepLogsCount = 0;
    // Checks the pair count after every step; off.
    static constexpr bool ValidatePairsCount = false;
    // The most games of one test (a tests-file line or --tries): each game
    // keeps its result until the test ends.
    static constexpr int MaxTries = 100'000;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
