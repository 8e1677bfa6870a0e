#include "tools/playtest/PlaytestCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    return Corvane::Tallyrun::Tools::PlayTest::RunPlaytestProgram(argc, argv, std::cout, std::cerr);
}
