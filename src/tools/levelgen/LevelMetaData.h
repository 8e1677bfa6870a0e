#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Tools::LevelGen {

// What a level keeps besides its board: the guaranteed pairs the start-board
// generator is asked for.
struct LevelMetaData {
    std::int32_t PairsCount = 5;

    // Compact JSON: {"PairsCount":5}.
    std::string ToJson() const;
    // Throws Base::FormatException for text that is not such an object.
    static LevelMetaData FromJson(std::string_view json);

    friend bool operator==(const LevelMetaData&, const LevelMetaData&) = default;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
