#include "tools/levelgen/LevelGenCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    return Corvane::Tallyrun::Tools::LevelGen::RunLevelGenProgram(argc, argv, std::cout, std::cerr);
}
