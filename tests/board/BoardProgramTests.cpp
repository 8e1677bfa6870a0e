// tallyrun-board run as a user runs it: exit codes, messages and help.
#include "support/Program.h"

#include <gtest/gtest.h>

using Corvane::Tests::RunProgram;

namespace {

struct Case {
    const char* Name;
    // One element is one argument of the program: a board such as "1 9 4" holds blanks and still
    // stays a single element, while each coordinate has its own.
    std::vector<std::string> Args;
    // In the table 0 is a run that did its work, 1 a match query that found none, and 2 input that
    // was refused.
    int ExitCode;
    // Standard output starts with this; standard error is exactly Err.
    std::string OutStart;
    std::string Err;
};

} // namespace

// Checks the tool's answers by their text, so a reworded message has to be changed here too. In
// the first case the four numbers are row and column of the two cells: 0 0 and 0 1 name the 1 and
// the 9 of "1 9 4", which are then printed as closed, "* * 4".
TEST(BoardProgram, ExitCodesAndMessages) {
    // Several entries sit just past a limit: width 255 passes where 256 is refused, and 100,001
    // cells are one more than a board may have. The 300 nines fit no built-in integer type, yet
    // must be reported as out of range just as 256 is.
    const Case cases[] = {
        {"match",
         {"match", "1 9 4", "0", "0", "0", "1"},
         0,
         "match: 1 (0, 0) + 9 (0, 1): Horizontal, Sum, distance 0\n* * 4\n",
         ""},
        {"no match is one line and exit 1",
         {"match", "1 2", "0", "0", "0", "1"},
         1,
         "no match: 1 (0, 0) and 2 (0, 1) are neither equal nor sum to ten\n",
         ""},
        {"a closed cell in the notation",
         {"match", "3 *4 3", "0", "1", "0", "2"},
         1,
         "no match: *4 (0, 1) is closed\n",
         ""},
        {"play takes the same notation",
         {"play", "--adds", "0", "1 *5 9"},
         0,
         "Start, 3 cells:\n1 * 9\n\nStep 1: 1 (0, 0) + 9 (0, 2): Horizontal, Sum, distance 1",
         ""},
        {"unknown subcommand",
         {"frob"},
         2,
         "",
         "tallyrun-board: Unknown subcommand or option: 'frob'. Run 'tallyrun-board --help' for usage.\n"},
        {"unknown option",
         {"pairs", "--nope", "1 2"},
         2,
         "",
         "tallyrun-board: Unknown option or argument: '--nope'. Run 'tallyrun-board --help' for usage.\n"},
        {"range error without the long number",
         {"play", "--width", std::string(300, '9'), "1 2"},
         2,
         "",
         "tallyrun-board: --width: must be between 1 and 255. Run 'tallyrun-board --help' for usage.\n"},
        // One width range everywhere: the board format's, one byte.
        {"play takes the widest board the format holds",
         {"play", "--adds", "0", "--width", "255", "1 2"},
         0,
         "Start, 2 cells:\n1 2\n",
         ""},
        {"pairs takes the same range",
         {"pairs", "--width", "256", "1 2"},
         2,
         "",
         "tallyrun-board: --width: must be between 1 and 255. Run 'tallyrun-board --help' for usage.\n"},
        {"bad board",
         {"decode", "3", "5", "x"},
         2,
         "",
         "tallyrun-board: A board is one Base64 text or digits 1 to 9 with '*' for a closed cell and '.' for "
         "a "
         "placeholder\n"},
        {"a board text of an unknown format version",
         {"decode", "CQAAAA=="},
         2,
         "",
         "tallyrun-board: The Base64 text is no board: its format version is 9, and boards have versions 1 "
         "to "
         "7\n"},
        {"a board text cut short",
         {"decode", "BwACAAAACQ=="},
         2,
         "",
         "tallyrun-board: The Base64 text is no board of the board format: the board data ends early: 4 more "
         "bytes "
         "needed at offset 7, 0 left\n"},
        {"a board over the documented size",
         {"pairs", std::string(100'001, '1')},
         2,
         "",
         "tallyrun-board: A board has at most 100,000 cells\n"},
        // The classic add copies the open digits; a count is for the re-dealing adds.
        {"add refuses a count it would ignore",
         {"add", "--count", "5", "1 2 3"},
         2,
         "",
         "tallyrun-board: --count applies to --type random or savepairs; the classic add copies every open "
         "digit\n"},
        {"add honours its count",
         {"add", "--type", "random", "--count", "2", "1 2 3 4"},
         0,
         "before\n1 2 3 4\nafter, 2 new cells\n",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto outcome = RunProgram(TALLYRUN_BOARD_TOOL, c.Args);
        EXPECT_EQ(outcome.ExitCode, c.ExitCode);
        // A search backwards from position 0 can match only at the start, so this is a prefix
        // test: 0 when Out begins with OutStart, npos otherwise. An empty prefix fits any output.
        EXPECT_EQ(outcome.Out.rfind(c.OutStart, 0), 0u) << outcome.Out;
        EXPECT_EQ(outcome.Err, c.Err);
    }
}

TEST(BoardProgram, HelpExplainsTheBoardNotationWithAnExample) {
    // The first entry spells out its type because the element type of the list is deduced from it;
    // the bare braces after it could not supply one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"match", "--help"}, {"pairs", "--help"}, {"play", "--help"}}) {
        // With one argument front and back are the same element, so the first trace reads "--help
        // --help".
        SCOPED_TRACE(args.front() + " " + args.back());
        const auto outcome = RunProgram(TALLYRUN_BOARD_TOOL, args);
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_NE(outcome.Out.find("'*' before a digit for a closed cell ('*7' a closed 7)"),
                  std::string::npos)
            << outcome.Out;
        EXPECT_NE(outcome.Out.find("Example: \"1 2 *3 4 / 5 6 7 8 9\""), std::string::npos);
        EXPECT_NE(outcome.Out.find("Base64 text of the board format"), std::string::npos);
    }
}
