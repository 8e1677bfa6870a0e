/*
 * Walks the rule block of a board only to move the reader to the byte after it. The block loop
 * reads an id and hands the reader to the matching record parser, which checks the record version
 * and then steps over the fields in stored order. All of them share the one reader, so a field
 * skipped with the wrong size would shift everything read after it.
 */
#include "board/format/BoardRulesSerializer.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/format/BoardButterflyRuleSerializer.h"
#include "board/format/BoardDuckRuleSerializer.h"
#include "board/format/BoardRuleIds.h"

namespace Corvane::Tallyrun::Gameplay {

namespace BoardRuleRecords {

void ReadVersion(BoardFormatReader& reader, std::uint16_t expected) {
    const std::uint16_t version = reader.ReadUInt16();
    if (version != expected) {
        throw Base::ArgumentOutOfRangeException(
            "_Version", Base::Format("Unknown board rule record version [{0}]", version));
    }
}

void SkipEntries(BoardFormatReader& reader, std::size_t entryBytes) {
    const std::int32_t count = reader.ReadInt32();
    // Must come before the cast below, which would turn -1 into a huge unsigned count.
    if (count < 0) {
        throw Base::FormatException(Base::Format("A board rule lists {0} entries", count));
    }
    // The count is widened first, so the product is not computed in 32-bit int. Three entries of 9
    // bytes skip 27.
    reader.Skip(static_cast<std::size_t>(count) * entryBytes);
}

} // namespace BoardRuleRecords

BoardRules BoardRulesSerializer::DeserializeRules(BoardFormatReader& reader) {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) {
        throw Base::FormatException(Base::Format("The board lists {0} rules", count));
    }
    // Every rule takes bytes, so a large count ends at the end of the data.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint16_t id = reader.ReadUInt16();
        switch (id) {
        case BoardRuleIds::ButterflyRuleId:
            BoardButterflyRuleSerializer::DeserializeRule(reader);
            break;
        case BoardRuleIds::DuckRuleId:
            BoardDuckRuleSerializer::DeserializeRule(reader);
            break;
        // A record does not store its total size, so an unknown one cannot be stepped over and
        // reading has to stop here.
        default:
            throw Base::ArgumentOutOfRangeException("ruleId",
                                                    Base::Format("Unknown board rule id [{0}]", id));
        }
    }
    return {};
}

// The null result is ignored by the block loop; what counts is where the reader stands afterwards.
std::shared_ptr<IBoardModelRule> BoardButterflyRuleSerializer::DeserializeRule(BoardFormatReader& reader) {
    BoardRuleRecords::ReadVersion(reader, _Version);
    DeserializeV1(reader);
    return nullptr;
}

void BoardButterflyRuleSerializer::DeserializeV1(BoardFormatReader& reader) {
    reader.SkipString();
    // Each entry takes 9 bytes, and the two single bytes come after the list here, unlike in the
    // duck record.
    BoardRuleRecords::SkipEntries(reader, 4 + 4 + 1);
    reader.ReadByte();
    reader.ReadByte();
}

std::shared_ptr<IBoardModelRule> BoardDuckRuleSerializer::DeserializeRule(BoardFormatReader& reader) {
    BoardRuleRecords::ReadVersion(reader, _Version);
    DeserializeV1(reader);
    return nullptr;
}

// The two single bytes stand before the list, whose entries take 8 bytes each.
void BoardDuckRuleSerializer::DeserializeV1(BoardFormatReader& reader) {
    reader.SkipString();
    reader.ReadByte();
    reader.ReadByte();
    BoardRuleRecords::SkipEntries(reader, 4 + 4);
}

} // namespace Corvane::Tallyrun::Gameplay
