#pragma once

#include "board/format/BoardFormatReader.h"
#include "board/model/IBoardModelRule.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// The duck rule record of older boards: its version, a string, two bytes and
// a list of (id, id) entries. Read and dropped.
class BoardDuckRuleSerializer {
public:
    BoardDuckRuleSerializer() = delete;

    static constexpr std::uint16_t _Version = 1;

    // Returns no rule. A version other than 1 throws
    // Base::ArgumentOutOfRangeException("_Version").
    static std::shared_ptr<IBoardModelRule> DeserializeRule(BoardFormatReader& reader);

private:
    static void DeserializeV1(BoardFormatReader& reader);
};

} // namespace Corvane::Tallyrun::Gameplay
