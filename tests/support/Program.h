#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Tests {

// What a program run printed and how it ended.
struct ProgramOutcome {
    // The exit code; -1 when the program did not exit normally.
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs a program to its end with the given arguments (no shell), standard
// input empty, in `workingDir` when given. Standard output and error are
// files, never a terminal.
ProgramOutcome RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& workingDir = {});

} // namespace Corvane::Tests
