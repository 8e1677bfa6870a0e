#pragma once

#include "tools/levelgen/GeneratorTestsRunner.h"

#include <iosfwd>

namespace Corvane::Tallyrun::Tools::LevelGen {

// tallyrun-levelgen-ui: the level generator tool in a resizable window, or
// headless with a script and a screenshot. Exit codes as every tool's. The
// bot runner is for tests (none: the bot plays on a worker thread).
int RunLevelGenUiProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                         GeneratorTestsRunner::BotRunner botRunner = {});

} // namespace Corvane::Tallyrun::Tools::LevelGen
