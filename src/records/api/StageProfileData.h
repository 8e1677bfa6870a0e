#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Data {

// The seed and start pattern one stage of a game was generated from, so a
// restart rebuilds the same board.
struct StageProfileData {
    std::optional<std::string> Seed;
    std::optional<std::string> SeedSource;
    std::uint16_t SeedStage = 0;
    std::optional<std::string> PatternString;
    std::optional<std::string> PatternName;
    std::optional<std::string> PatternSource;
    float PatternWeight = 1.0f;

    friend bool operator==(const StageProfileData&, const StageProfileData&) = default;
};

} // namespace Corvane::Tallyrun::Data
