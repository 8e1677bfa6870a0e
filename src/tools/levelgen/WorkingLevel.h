#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The file in the level folder that keeps the working level between calls
// of tallyrun-levelgen.
inline constexpr const char* WorkingLevelFile = "working-level.json";

// What one call of the tool leaves for the next: the level worked on, the
// cells painted on its grid and the test settings, which the level files do
// not hold.
struct WorkingLevel {
    std::int32_t Level = 1;
    std::vector<int> PaintedCells;
    std::int32_t Adds = 5;
    std::int32_t Tries = 1000;
    std::int32_t TargetWins = 95;

    std::string ToJson() const;
    friend bool operator==(const WorkingLevel&, const WorkingLevel&) = default;
};

// None for a missing file, and for one that is not a working level (a
// damaged file is replaced at the end of the call).
std::optional<WorkingLevel> ReadWorkingLevel(const std::filesystem::path& path);

} // namespace Corvane::Tallyrun::Tools::LevelGen
