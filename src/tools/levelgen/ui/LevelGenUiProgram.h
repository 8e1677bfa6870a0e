#pragma once

#include "tools/levelgen/GeneratorTestsRunner.h"

#include <iosfwd>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// tallyrun-levelgen-ui: the level generator tool in a resizable window, or
// headless with a script and a screenshot. Exit codes as every tool's. The
// cells take the board style under `defaultAssets` unless --assets names
// another folder. The bot runner is for tests (none: the bot plays on a
// worker thread).
int RunLevelGenUiProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                         const std::string& defaultAssets, GeneratorTestsRunner::BotRunner botRunner = {});

} // namespace Corvane::Tallyrun::Tools::LevelGen
