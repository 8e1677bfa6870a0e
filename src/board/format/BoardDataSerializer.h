#pragma once

#include "board/model/BoardData.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The binary board format: one board (cells, width, next cell id, playable
// pattern) with an optional adds count, the add steps that come with the
// board. Version 7 is written; versions 1 to 7 are read. A Base64 text of
// the same bytes carries boards inside texts (custom levels, remote
// settings, the level tool).
//
// The reader takes outside data: it checks every count against the bytes
// left before it allocates, and every board it returns holds the model's
// invariants (see BoardDataValidator). Every failure is a Base::Exception
// and no partial board comes out:
// - InvalidOperationException "Unknown version [N]" for a version outside
//   1 to 7;
// - FormatException for data that ends early, a width of 0, a digit above
//   9, ids that do not ascend, a next cell id not above the last id, a next
//   pattern index not below the pattern length, a bad string length or a
//   negative count, and for text that is not Base64;
// - ArgumentOutOfRangeException for an unknown rule id ("ruleId") or rule
//   record version ("_Version") in older boards.
// Boards carry no rules any more: older rule records are read and dropped.
class BoardDataSerializer {
public:
    BoardDataSerializer() = delete;

    static constexpr std::uint16_t Version = 7;
    // The adds count of a version 1 board, which has no field for it.
    static constexpr std::uint8_t _DefaultAddsCount = 5;
    // The stored adds count that means "none": the game then gives the
    // board its balance's number of adds.
    static constexpr std::uint8_t NoAddsCount = 255;

    struct Result {
        std::shared_ptr<BoardData> Data;
        std::optional<std::uint8_t> AddsCount;
    };

    // Version 7 bytes. A width or pattern length above 255, and a board that
    // breaks the model's invariants, throw ArgumentOutOfRangeException or
    // ArgumentException naming "data" instead of writing bytes that cut a
    // value or would not read back.
    static std::vector<std::uint8_t> Serialize(const BoardData& data, std::uint8_t addsCount = 0);
    // Writes the same bytes to the stream and leaves it open; a null stream
    // throws ArgumentNullException("stream").
    static void Serialize(const BoardData& data, std::ostream* stream, std::uint8_t addsCount);
    // Standard Base64 (with "=" padding, no line breaks) of the version 7 bytes.
    static std::string SerializeToBase64(const BoardData& data, std::uint8_t addsCount);

    // The board and its adds count: the stored byte for versions 2 to 7
    // (none for 255 from version 3 on), 5 for version 1. Bytes after the
    // board are ignored.
    static Result DeserializeWithAddsCount(std::span<const std::uint8_t> bytes);
    // Reads the rest of the stream; a null stream throws
    // ArgumentNullException("stream").
    static Result Deserialize(std::istream* stream);
    static std::shared_ptr<BoardData> Deserialize(std::span<const std::uint8_t> bytes);
    static Result Deserialize(std::string_view base64);
};

} // namespace Corvane::Tallyrun::Gameplay
