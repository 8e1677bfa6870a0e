#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::CVR {

// Runs a program directly (no shell, so no argument is ever interpreted) and
// waits for it to exit.
namespace ProcessRunner {

struct Result {
    int ExitCode = -1;  // 128 + the signal number when a signal ended it
    std::string Output; // standard output and standard error, interleaved
};

// Throws IOException when the program cannot be started.
Result Run(const std::filesystem::path& program, const std::vector<std::string>& arguments);
} // namespace ProcessRunner

} // namespace Corvane::CVR
