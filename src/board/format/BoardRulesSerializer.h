#pragma once

#include "board/format/BoardFormatReader.h"
#include "board/model/IBoardModelRule.h"

#include <cstddef>
#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// The rule block of board formats 5 to 7: a 32-bit count, then per rule its
// 16-bit id and record. No board of the game has rules any more, so the
// records are parsed field by field and dropped.
class BoardRulesSerializer {
public:
    BoardRulesSerializer() = delete;

    // Always returns no rules. A negative count throws Base::FormatException,
    // an id other than the two of BoardRuleIds
    // Base::ArgumentOutOfRangeException("ruleId"), and the records' own
    // errors pass through.
    static BoardRules DeserializeRules(BoardFormatReader& reader);
};

// Helpers of the rule records.
namespace BoardRuleRecords {
// Reads a record's 16-bit version; one other than `expected` throws
// Base::ArgumentOutOfRangeException("_Version").
void ReadVersion(BoardFormatReader& reader, std::uint16_t expected);
// Reads a 32-bit count of entries of `entryBytes` each and steps over them;
// a negative count throws Base::FormatException.
void SkipEntries(BoardFormatReader& reader, std::size_t entryBytes);
} // namespace BoardRuleRecords

} // namespace Corvane::Tallyrun::Gameplay
