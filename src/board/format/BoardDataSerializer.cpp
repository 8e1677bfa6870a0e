/*
 * Reads stored boards of versions 1 to 7 and writes boards in the layout DeserializeV7 reads.
 * Reading takes the version from the first two bytes, lets that version's reader fill a
 * StoredBoard, and has Build check it and make the BoardData. The version readers share one reader
 * position and build on each other, so the order of their read calls is the file layout itself.
 * Writing refuses an unfit board first and then emits the fields in that same order. A change to a
 * shared block reader alters how several versions are read.
 */
#include "board/format/BoardDataSerializer.h"

#include "base/Base64.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/format/BoardDataValidator.h"
#include "board/format/BoardFormatReader.h"
#include "board/format/BoardRulesSerializer.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// What one version reader found, before the board is built from it.
struct StoredBoard {
    int Width = 0;
    // Digits, Closed and, when present, Ids have one entry per cell; Build indexes them all by the
    // length of Digits.
    std::vector<std::uint8_t> Digits;
    std::vector<bool> Closed;
    // Versions 6 and 7; older boards number their cells 0, 1, 2, ...
    std::optional<std::vector<std::uint32_t>> Ids;
    // Set together with Ids; when empty, Build derives a value for its check.
    std::optional<CellId> NextCellId;
    // Pattern and NextPatternIdx are either both set or both empty.
    std::optional<BitArray> Pattern;
    std::optional<std::uint8_t> NextPatternIdx;
    std::optional<std::uint8_t> AddsCount;
};

// Rounds up: 5 digits take 3 bytes.
constexpr std::uint64_t NibbleBytes(std::uint64_t count) {
    return (count + 1) / 2;
}

// Rounds up: 9 bits take 2 bytes.
constexpr std::uint64_t BitBytes(std::uint64_t count) {
    return (count + 7) / 8;
}

// Refuses a count that the bytes left cannot hold, before anything is
// allocated for it: `bytesFor(n)` is the least that n items take.
template <typename F> std::size_t CheckedCount(BoardFormatReader& reader, std::int64_t count, F bytesFor) {
    // Must come before the cast, which would turn -1 into a huge unsigned count. Versions 4 and
    // later store a signed count.
    if (count < 0) {
        throw Base::FormatException(Base::Format("The board claims {0} cells", count));
    }
    const auto n = static_cast<std::uint64_t>(count);
    // This is a lower bound only. In block A, 5 cells need 3 + 1 + 1 = 5 bytes, but if the flag
    // then says closed bits follow, one more byte is read.
    if (bytesFor(n) > reader.Remaining()) {
        throw Base::FormatException(Base::Format(
            "The board claims {0} cells, more than the {1} bytes left hold", count, reader.Remaining()));
    }
    return static_cast<std::size_t>(n);
}

void CheckDigit(std::uint8_t digit, std::size_t cell) {
    // A nibble can hold up to 15 and a whole byte up to 255, so both encodings need this test.
    if (digit > 9) {
        throw Base::FormatException(Base::Format("Cell {0} holds {1}, not a digit 0 to 9", cell, digit));
    }
}

int CheckedWidth(int width) {
    if (width < 1) {
        throw Base::FormatException("The board's width is 0");
    }
    return width;
}

std::vector<bool> ReadBits(BoardFormatReader& reader, std::size_t count) {
    const auto bytes = reader.ReadBytes(static_cast<std::size_t>(BitBytes(count)));
    std::vector<bool> bits(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The earliest cell is in the lowest bit: cell 10 is bit 2 of byte 1. ByteWriter::Bits
        // must keep the same order.
        bits[i] = (bytes[i / 8] >> (i % 8)) & 1;
    }
    return bits;
}

// Two digits a byte, the earlier cell in the high nibble.
std::vector<std::uint8_t> ReadDigitNibbles(BoardFormatReader& reader, std::size_t count) {
    const auto bytes = reader.ReadBytes(static_cast<std::size_t>(NibbleBytes(count)));
    std::vector<std::uint8_t> digits(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = bytes[i / 2];
        // 0x37 gives 3 and then 7. With an odd count the last low nibble is not looked at.
        digits[i] = static_cast<std::uint8_t>(i % 2 == 0 ? b >> 4 : b & 0x0F);
        CheckDigit(digits[i], i);
    }
    return digits;
}

// One flag byte comes first. When it is false no bits follow, and every cell is open.
std::vector<bool> ReadOptionalClosedBits(BoardFormatReader& reader, std::size_t count) {
    if (!reader.ReadBool()) {
        return std::vector<bool>(count, false);
    }
    return ReadBits(reader, count);
}

std::optional<std::uint8_t> AddsCountOrNone(std::uint8_t stored) {
    if (stored == BoardDataSerializer::NoAddsCount) {
        return std::nullopt;
    }
    return stored;
}

// Cell block A: digits, closed bits, adds count.
void DeserializeBoard(BoardFormatReader& reader, std::int64_t count, StoredBoard& board) {
    const std::size_t n = CheckedCount(reader, count, [](std::uint64_t c) { return NibbleBytes(c) + 1 + 1; });
    board.Digits = ReadDigitNibbles(reader, n);
    board.Closed = ReadOptionalClosedBits(reader, n);
    board.AddsCount = AddsCountOrNone(reader.ReadByte());
}

// Cell block B: block A with the cell ids before the adds count.
void DeserializeBoardWithCellIds(BoardFormatReader& reader, std::int64_t count, StoredBoard& board) {
    // For 3 cells this is 2 + 1 + 12 + 1 = 16 bytes, the ids taking four bytes each.
    const std::size_t n =
        CheckedCount(reader, count, [](std::uint64_t c) { return NibbleBytes(c) + 1 + 4 * c + 1; });
    board.Digits = ReadDigitNibbles(reader, n);
    board.Closed = ReadOptionalClosedBits(reader, n);
    std::vector<std::uint32_t> ids(n);
    for (auto& id : ids) {
        id = reader.ReadUInt32();
    }
    board.Ids = std::move(ids);
    board.AddsCount = AddsCountOrNone(reader.ReadByte());
}

// Version 1 spends a whole byte on each digit and has its closed bits without a flag before them.
// It stores no adds count, so the default stands in.
StoredBoard DeserializeV1(BoardFormatReader& reader) {
    StoredBoard board;
    board.Width = CheckedWidth(reader.ReadUInt16());
    // The stored count is read while the arguments are evaluated, so the bytes left are measured
    // after it.
    const std::size_t n =
        CheckedCount(reader, reader.ReadUInt16(), [](std::uint64_t c) { return c + BitBytes(c); });
    const auto digits = reader.ReadBytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        CheckDigit(digits[i], i);
    }
    board.Digits.assign(digits.begin(), digits.end());
    board.Closed = ReadBits(reader, n);
    board.AddsCount = BoardDataSerializer::_DefaultAddsCount;
    return board;
}

StoredBoard DeserializeV2(BoardFormatReader& reader) {
    StoredBoard board = DeserializeV1(reader);
    // Version 2 knows no "none": 255 is a count like any other.
    board.AddsCount = reader.ReadByte();
    return board;
}

// From version 3 on the width is one byte and the cells come in a packed block. The count is one
// byte here, so a board has at most 255 cells.
StoredBoard DeserializeV3(BoardFormatReader& reader) {
    StoredBoard board;
    board.Width = CheckedWidth(reader.ReadByte());
    DeserializeBoard(reader, reader.ReadByte(), board);
    return board;
}

// Differs from version 3 only in its 32-bit count.
StoredBoard DeserializeV4(BoardFormatReader& reader) {
    StoredBoard board;
    board.Width = CheckedWidth(reader.ReadByte());
    DeserializeBoard(reader, reader.ReadInt32(), board);
    return board;
}

StoredBoard DeserializeV5(BoardFormatReader& reader) {
    StoredBoard board = DeserializeV4(reader);
    // Nothing from the rules is kept in the StoredBoard.
    BoardRulesSerializer::DeserializeRules(reader);
    return board;
}

StoredBoard DeserializeV6(BoardFormatReader& reader) {
    StoredBoard board;
    // The next cell id comes before the width, so this version cannot start with DeserializeV4.
    board.NextCellId = CellId(reader.ReadUInt32());
    board.Width = CheckedWidth(reader.ReadByte());
    DeserializeBoardWithCellIds(reader, reader.ReadInt32(), board);
    // The rules are not kept, but they must be read: DeserializeV7 goes on at the byte after them.
    BoardRulesSerializer::DeserializeRules(reader);
    return board;
}

StoredBoard DeserializeV7(BoardFormatReader& reader) {
    StoredBoard board = DeserializeV6(reader);
    // The index is stored ahead of the length, so it has to be read before it is known whether a
    // pattern exists.
    const std::uint8_t nextPatternIdx = reader.ReadByte();
    const std::uint8_t length = reader.ReadByte();
    // Without a pattern the stored index means nothing and is dropped.
    if (length > 0) {
        board.Pattern = ReadBits(reader, length);
        board.NextPatternIdx = nextPatternIdx;
    }
    return board;
}

// Turns the reader's findings into a board. It takes them by value because the pattern is moved
// out of them.
std::shared_ptr<BoardData> Build(StoredBoard stored) {
    BoardData::CellList cells;
    cells.reserve(stored.Digits.size());
    for (std::size_t i = 0; i < stored.Digits.size(); ++i) {
        // Without stored ids a cell's id is its position.
        const std::uint32_t id = stored.Ids ? (*stored.Ids)[i] : static_cast<std::uint32_t>(i);
        cells.push_back(std::make_shared<BoardCellData>(id, stored.Digits[i], stored.Closed[i], 0));
    }
    // The fallback is one past the last id: 12 cells numbered 0 to 11 give 12, and an empty board
    // gives 0.
    const CellId nextCellId =
        stored.NextCellId.value_or(cells.empty() ? CellId(0) : CellId(cells.back()->Id() + 1));
    // The check runs on the loose parts, before a BoardData exists. A fault is a FormatException
    // here because the stored bytes are to blame; CheckWritable reports one as a bad argument.
    if (const auto fault = BoardDataValidator::FindFault(stored.Width, cells, nextCellId, stored.Pattern,
                                                         stored.NextPatternIdx.value_or(0))) {
        throw Base::FormatException(*fault);
    }
    return std::make_shared<BoardData>(stored.Width, std::move(cells), BoardRules{}, stored.NextCellId,
                                       std::move(stored.Pattern), stored.NextPatternIdx, 0,
                                       MatchSettings::Everything);
}

// Collects the output in memory, multi-byte numbers with the lowest byte first: 0x0102 is written
// as 02 01.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t capacity) { _bytes.reserve(capacity); }
    void Byte(std::uint8_t value) { _bytes.push_back(value); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void UInt16(std::uint16_t value) {
        Byte(static_cast<std::uint8_t>(value));
        Byte(static_cast<std::uint8_t>(value >> 8));
    }
    void UInt32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
    template <typename Bit> void Bits(std::size_t count, Bit bit) {
        std::uint8_t current = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (bit(i)) {
                current = static_cast<std::uint8_t>(current | (1u << (i % 8)));
            }
            // A byte goes out after every eighth bit and after the last one, so 10 bits make 2
            // bytes and a count of 0 writes nothing.
            if (i % 8 == 7 || i + 1 == count) {
                Byte(current);
                current = 0;
            }
        }
    }
    // Moves the buffer out, so it must be the last call on a writer.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
};

// Must run before anything is written, as Serialize narrows these values with plain casts: a width
// of 300 would be stored as 44.
void CheckWritable(const BoardData& data) {
    if (data.Width() > 255) {
        throw Base::ArgumentOutOfRangeException(
            "data", Base::Format("The width {0} does not fit the board format's byte", data.Width()));
    }
    if (data.PatternLength() > 255) {
        throw Base::ArgumentOutOfRangeException(
            "data", Base::Format("The pattern length {0} does not fit the board format's byte",
                                 data.PatternLength()));
    }
    // The count is stored as a signed 32-bit number, and CheckedCount refuses a negative one.
    if (data.Cells().size() > 0x7FFFFFFFu) {
        throw Base::ArgumentOutOfRangeException("data", "Too many cells for the board format");
    }
    if (const auto fault = BoardDataValidator::FindFault(data)) {
        throw Base::ArgumentException(*fault, "data");
    }
}

} // namespace

// The given adds count is written as it is; NoAddsCount reads back as none.
std::vector<std::uint8_t> BoardDataSerializer::Serialize(const BoardData& data, std::uint8_t addsCount) {
    CheckWritable(data);
    const auto& cells = data.Cells();
    const std::size_t n = cells.size();
    // The terms follow the order of the writes below. The sum is an upper bound, since the closed
    // bits are left out when no cell is closed.
    ByteWriter out(2 + 4 + 1 + 4 + NibbleBytes(n) + 1 + BitBytes(n) + 4 * n + 1 + 4 + 2 +
                   BitBytes(static_cast<std::size_t>(data.PatternLength())));
    out.UInt16(Version);
    out.UInt32(data.NextCellId().Value);
    out.Byte(static_cast<std::uint8_t>(data.Width()));
    out.Int32(static_cast<std::int32_t>(n));
    for (std::size_t k = 0; k < n; k += 2) {
        // An odd last digit is paired with 0: the digits 3, 7, 5 become 0x37 0x50.
        const std::uint8_t low = k + 1 < n ? cells[k + 1]->Number() : 0;
        out.Byte(static_cast<std::uint8_t>((cells[k]->Number() << 4) | low));
    }
    bool anyClosed = false;
    for (const auto& cell : cells) {
        anyClosed = anyClosed || cell->IsClosed();
    }
    // The flag is written even when no bits follow, because ReadOptionalClosedBits always reads
    // it.
    out.Bool(anyClosed);
    if (anyClosed) {
        out.Bits(n, [&](std::size_t i) { return cells[i]->IsClosed(); });
    }
    for (const auto& cell : cells) {
        out.UInt32(cell->Id());
    }
    out.Byte(addsCount);
    // Stands between the adds count and the pattern index, where DeserializeV6 reads the rules.
    out.Int32(0); // rules
    // Written even without a pattern, to keep the length byte in its place; DeserializeV7 then
    // drops it.
    out.Byte(data.NextPatternIdx());
    const auto length = static_cast<std::size_t>(data.PatternLength());
    out.Byte(static_cast<std::uint8_t>(length));
    if (length > 0) {
        out.Bits(length, [&](std::size_t i) { return (*data.Pattern())[i]; });
    }
    return out.Take();
}

void BoardDataSerializer::Serialize(const BoardData& data, std::ostream* stream, std::uint8_t addsCount) {
    if (stream == nullptr) {
        throw Base::ArgumentNullException("stream");
    }
    // The whole board is serialized before the stream is touched, so a refused board writes
    // nothing to it.
    const auto bytes = Serialize(data, addsCount);
    stream->write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string BoardDataSerializer::SerializeToBase64(const BoardData& data, std::uint8_t addsCount) {
    return Base::Base64::Encode(Serialize(data, addsCount));
}

BoardDataSerializer::Result
BoardDataSerializer::DeserializeWithAddsCount(std::span<const std::uint8_t> bytes) {
    BoardFormatReader reader(bytes);
    const std::uint16_t version = reader.ReadUInt16();
    using VersionReader = StoredBoard (*)(BoardFormatReader&);
    static constexpr VersionReader Readers[] = {DeserializeV1, DeserializeV2, DeserializeV3, DeserializeV4,
                                                DeserializeV5, DeserializeV6, DeserializeV7};
    // Version 0 has to be refused too, as the table is indexed by version minus one. The upper
    // limit follows the table's size, so a new reader is added at its end.
    if (version < 1 || version > std::size(Readers)) {
        throw Base::InvalidOperationException(Base::Format("Unknown version [{0}]", version));
    }
    StoredBoard stored = Readers[version - 1](reader);
    // Copied out first because the braces below are evaluated left to right, and Build's argument
    // has been moved from by then.
    const auto addsCount = stored.AddsCount;
    return {Build(std::move(stored)), addsCount};
}

BoardDataSerializer::Result BoardDataSerializer::Deserialize(std::istream* stream) {
    if (stream == nullptr) {
        throw Base::ArgumentNullException("stream");
    }
    // Takes everything from the stream's current position to its end, so nothing after the board
    // is left for the caller to read.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(*stream),
                                          std::istreambuf_iterator<char>()};
    return DeserializeWithAddsCount(bytes);
}

std::shared_ptr<BoardData> BoardDataSerializer::Deserialize(std::span<const std::uint8_t> bytes) {
    // The adds count is dropped here; a caller that needs it uses DeserializeWithAddsCount.
    return DeserializeWithAddsCount(bytes).Data;
}

BoardDataSerializer::Result BoardDataSerializer::Deserialize(std::string_view base64) {
    return DeserializeWithAddsCount(Base::Base64::Decode(base64));
}

} // namespace Corvane::Tallyrun::Gameplay
