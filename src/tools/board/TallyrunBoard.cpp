// tallyrun-board: makes, reads and plays Tallyrun boards from the command line.
#include "tools/board/BoardArgument.h"
#include "tools/board/BoardCommands.h"
#include "tools/board/PlayCommand.h"
#include "tools/common/ToolCli.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace Corvane::Tallyrun;
    Tools::CommandLine line("tallyrun-board: builds, reads and plays Tallyrun boards of digits.\n"
                            "Two open cells match when their digits are equal or sum to ten and every cell\n"
                            "between them is closed.",
                            "tallyrun-board");
    // Exactly one subcommand: a line with none or with two is refused, so at most one command sets
    // exitCode.
    line.RequireSubcommands(1, 1);
    line.SetFooter(std::string(BoardTools::BoardNotationHelp) +
                   "\nExample: tallyrun-board pairs \"1 9 *3 4 6\"\n"
                   "Exit codes: 0 done, 1 the work failed (no match), 2 usage or bad input.\n");
    // Declared before the registrations because the commands keep a reference to it and write
    // their result there during the parse.
    int exitCode = 0;
    BoardTools::AddPlayCommand(line, std::cout, std::cerr, exitCode);
    BoardTools::AddBoardCommands(line, std::cout, std::cerr, exitCode);
    // The chosen command runs inside this call. A returned value means that help was shown or the
    // line was refused, and it takes the place of exitCode.
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    return exitCode;
}
