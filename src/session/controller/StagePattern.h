#pragma once

#include "board/model/BitArray.h"
#include "records/api/StageProfileData.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The start pattern of a stage: which cells of the field are playable, and
// where the pattern came from, as stored in the stage record.
struct StagePattern {
    std::optional<BitArray> Pattern;
    std::string PatternString;
    std::string Name;
    std::string Source;
    float Weight = 1.0f;

    // From a stage record's pattern text of '0' and '1'; any other text gives no mask.
    static StagePattern FromRecord(const Data::StageProfileData& record);
    friend bool operator==(const StagePattern&, const StagePattern&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
