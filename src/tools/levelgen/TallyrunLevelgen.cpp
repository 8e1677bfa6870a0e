/*
 * Keeps a runtime object alive while the level generator program runs, then returns its exit code.
 */
#include "core/runtime/Runtime.h"
#include "tools/levelgen/LevelGenCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    const Corvane::Core::InstalledRuntime runtime;
    return Corvane::Tallyrun::Tools::LevelGen::RunLevelGenProgram(argc, argv, std::cout, std::cerr);
}
