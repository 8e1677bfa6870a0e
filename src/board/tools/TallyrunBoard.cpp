// tallyrun-board: makes, reads and plays Tallyrun boards from the command line.
#include "board/tools/BoardCommands.h"
#include "board/tools/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"tallyrun-board: builds, reads and plays Tallyrun boards of digits.\n"
                 "Two open cells match when their digits are equal or sum to ten and every cell\n"
                 "between them is closed.",
                 "tallyrun-board"};
    app.require_subcommand(1);
    // Declared before the commands are registered because their callbacks write to it by
    // reference; it stays 0 unless one sets it.
    int exitCode = 0;
    Corvane::Tallyrun::BoardTools::AddPlayCommand(app, std::cout, std::cerr, exitCode);
    Corvane::Tallyrun::BoardTools::AddBoardCommands(app, std::cout, std::cerr, exitCode);
    // Runs the chosen command's callback. On a parse error or a help request the macro returns
    // from main itself with CLI11's own code.
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
