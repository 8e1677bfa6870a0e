#pragma once

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Small file helpers shared by the data-provider tests.
namespace Corvane::Tests {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

Bytes ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes);
Bytes ToBytes(const std::string& text);
// Deterministic bytes that compress poorly, for size and CRC tests.
Bytes NoiseBytes(std::size_t count, std::uint32_t seed);

// Runs `argv` (no shell) with stdin and stdout redirected to the given files
// (empty: inherited) and returns its exit status, or -1 when it could not run.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& stdinFile,
               const std::filesystem::path& stdoutFile);

// Names parameterised cases after their Name field.
struct CaseName {
    template <typename P>
    std::string operator()(const testing::TestParamInfo<P>& p) const {
        return p.param.Name;
    }
};

} // namespace Corvane::Tests
