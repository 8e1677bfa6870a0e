/*
 * The play command is run on given boards until no step is left, and its printed text, step count
 * and exit code are checked. Most tests call RunPlay directly with options and string streams,
 * while one goes through the command line to check the subcommand's wiring. The last test measures
 * the size of the output, which must not grow with steps times cells unless a board after every
 * step is asked for.
 */
#include "tools/board/PlayCommand.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace Corvane::Tallyrun::BoardTools;

namespace {

// Counts occurrences, including overlapping ones, since the search goes on one character after the
// last hit. Letter case matters: "Step " finds the step lines but not the "steps." of the closing
// sentence.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

TEST(PlayCommand, PlaysToAnEndAndPrintsEveryStep) {
    struct Case {
        std::vector<std::string> Digits;
        // The limit on adds, not on steps. An add is itself printed and counted as a step, so "12"
        // with one add allowed takes one step although no pair is ever matched.
        int MaxAdds;
        int ExitCode;
        std::vector<std::string> Shown;
        int Steps;
        bool EveryStep = false;
    };
    // Getting stuck is a normal end with exit code 0, just like a cleared board; code 2 is for
    // input that is no board. For "12" one add gives 1 2 1 2, where neighbours are neither equal
    // nor sum to ten and the equal digits are blocked by an open cell, so the game ends there. The
    // two "12" cases with one add differ in EveryStep: with it the board follows the step line,
    // without it the board appears under "End".
    const Case cases[] = {
        {{}, 3, 0, {"Start, 27 cells:\n1 2 3 4 5 6 7 8 9\n", "Board cleared in 15 steps."}, 15},
        {{"1", "9"},
         3,
         0,
         {"Step 1: 1 (0, 0) + 9 (0, 1): Horizontal, Sum, distance 0, row 0 removed, field "
          "cleared\n---------\n",
          "Board cleared in 1 step."},
         1,
         true},
        {{"12"}, 0, 0, {"No pair left after 0 adds; 2 cells still open."}, 0},
        {{"12"},
         1,
         0,
         {"Step 1: no pair left, add 1 of 1 appends 2 digits\n1 2 1 2\n",
          "No pair left after 1 add; 4 cells"},
         1,
         true},
        {{"12"},
         1,
         0,
         {"Step 1: no pair left, add 1 of 1 appends 2 digits\nEnd, 4 cells:\n1 2 1 2\n\nNo pair left after 1 "
          "add"},
         1},
        {{"1", "*9", "*1", "9"},
         3,
         0,
         {"Start, 4 cells:\n1 * * 9\n",
          "Step 1: 1 (0, 0) + 9 (0, 3): Horizontal, Sum, distance 2, row 0 removed, "
          "field cleared\n",
          "Board cleared in 1 step."},
         1},
        {{"BwACAAAACQAAAAAA/wAAAAAAAA=="}, 3, 0, {"Start, 0 cells:\n", "Board cleared in 0 steps."}, 0},
        {{"1x"}, 3, 2, {}, 0},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        PlayOptions options;
        options.Digits = c.Digits;
        options.MaxAdds = c.MaxAdds;
        options.EveryStep = c.EveryStep;
        EXPECT_EQ(RunPlay(options, out, err), c.ExitCode);
        for (const auto& shown : c.Shown) {
            EXPECT_NE(out.str().find(shown), std::string::npos) << shown << "\n--- in ---\n" << out.str();
        }
        EXPECT_EQ(CountOf(out.str(), "Step "), c.Steps);
        if (c.ExitCode == 2) {
            // rfind with position 0 can match at the start alone, so this checks that the message
            // begins with the text and lets more follow it.
            EXPECT_EQ(err.str().rfind(
                          "tallyrun-board: Neither digits 1 to 9 nor a Base64 text of a board: '1x'.", 0),
                      0u)
                << err.str();
            EXPECT_EQ(out.str(), "");
        }
    }
}

TEST(PlayCommand, RunsAsASubcommand) {
    std::ostringstream out;
    std::ostringstream err;
    Corvane::Tallyrun::Tools::CommandLine line("", "tallyrun-board");
    line.RequireSubcommands(1, 1);
    // A value that no run here is expected to return, so the 0 checked below must have been
    // written by the subcommand through the reference it was given.
    int exitCode = -1;
    AddPlayCommand(line, out, err, exitCode);
    // An empty result means that parsing went through and the subcommand ran, leaving its code in
    // exitCode. A usage error such as the negative adds count below comes back as the result
    // instead.
    EXPECT_FALSE(ParseCommandLine(line, "play --adds 0 1 9", out, err).has_value());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.str().find("Board cleared in 1 step."), std::string::npos);
    EXPECT_EQ(ParseCommandLine(line, "play --adds -7", out, err), Corvane::Tallyrun::Tools::ExitUsage);
}

// A board is printed at the start and the end, not after each step: on a
// board of 99,999 cells that was some 5 GB of output.
TEST(PlayCommand, OutputGrowsWithStepsPlusCellsNotTheirProduct) {
    PlayOptions options;
    for (int i = 0; i < 500; ++i) {
        options.Digits.push_back("1");
        options.Digits.push_back("9");
    }
    // The 2 matches neither 1 nor 9, so it stays open after the 1000 other cells are gone in 500
    // steps of two. With no adds allowed the game ends there, with a board still to print.
    options.Digits.push_back("2");
    options.MaxAdds = 0;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunPlay(options, out, err), 0) << err.str();
    EXPECT_EQ(CountOf(out.str(), "Step "), 500);
    EXPECT_EQ(CountOf(out.str(), "cells:\n"), 2) << "the start and the end";
    // One board of 1001 cells takes about two characters a cell, and each step line is allowed
    // 100: 2002 + 50,000 = 52,002 characters at most. Printing the board after each step would go
    // far beyond that.
    EXPECT_LT(out.str().size(), 1001u * 2 + 500u * 100) << out.str().substr(0, 2000);

    options.EveryStep = true;
    std::ostringstream every;
    ASSERT_EQ(RunPlay(options, every, err), 0);
    EXPECT_EQ(CountOf(every.str(), "Step "), 500);
    EXPECT_GT(every.str().size(), out.str().size() * 10) << "the board after each step on request";
}
