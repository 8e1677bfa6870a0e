/*
 * Runs the level generator's command line on the standard streams and returns its result as the
 * exit code.
 */
#include "board/tools/level_generator/LevelGenCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    return Corvane::Tallyrun::CustomGenerator::RunLevelGenProgram(argc, argv, std::cout, std::cerr);
}
