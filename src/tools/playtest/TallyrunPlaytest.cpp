/*
 * Keeps the runtime object alive while the playtest program runs, then returns its result.
 */
#include "core/runtime/Runtime.h"
#include "tools/playtest/PlaytestCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    const Corvane::Core::InstalledRuntime runtime;
    return Corvane::Tallyrun::Tools::PlayTest::RunPlaytestProgram(argc, argv, std::cout, std::cerr);
}
