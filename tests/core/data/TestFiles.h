#pragma once

#include "support/TempFiles.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Helpers of the data-provider tests; the temporary folder and the plain file
// helpers come from support/TempFiles.h.
namespace Corvane::Tests {

// Deterministic bytes that compress poorly, for size and CRC tests.
Bytes NoiseBytes(std::size_t count, std::uint32_t seed);

// Runs `argv` (no shell) with stdin and stdout redirected to the given files
// (empty: inherited) and returns its exit status, or -1 when it could not run.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& stdinFile,
               const std::filesystem::path& stdoutFile);

// Names parameterised cases after their Name field.
struct CaseName {
    template <typename P> std::string operator()(const testing::TestParamInfo<P>& p) const {
        return p.param.Name;
    }
};

} // namespace Corvane::Tests
