/*
 * Entry point that passes the command line, standard streams and default assets to the level
 * generator program.
 */
#include "core/runtime/Runtime.h"
#include "tools/levelgen/ui/LevelGenUiProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    // Declared first so that it outlives the whole program run.
    const Corvane::Core::InstalledRuntime runtime;
    return Corvane::Tallyrun::Tools::LevelGen::RunLevelGenUiProgram(argc, argv, std::cout, std::cerr,
                                                                    TALLYRUN_DEFAULT_ASSETS);
}
