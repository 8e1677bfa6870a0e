/*
 * Builds a string's length group by group, bounds it, and only then moves the reader past the
 * text.
 */
#include "board/format/BoardFormatReader.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Tallyrun::Gameplay {

void BoardFormatReader::SkipString() {
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == 5) {
            throw Base::FormatException(
                Base::Format("The string length at offset {0} runs past five 7-bit groups", Position()));
        }
        const std::uint8_t b = ReadByte();
        // Bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five groups carry up to 35 bits, so the 64-bit
        // sum keeps the high ones for the range check below.
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) {
            break;
        }
    }
    if (length > 0x7FFFFFFFu) {
        throw Base::FormatException(
            Base::Format("The string length {0} at offset {1} is too large", length, Position()));
    }
    Skip(static_cast<std::size_t>(length));
}

} // namespace Corvane::Tallyrun::Gameplay
