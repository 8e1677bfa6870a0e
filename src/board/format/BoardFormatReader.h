#pragma once

#include "base/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Corvane::Tallyrun::Gameplay {

// The base byte reader over the bytes of one board, for the board format
// readers: every read checks the bytes left first and throws
// Base::FormatException ("The board data ends early: ...") when the data ends
// early, so a truncated board never reads past its buffer. The reader does
// not own the bytes.
class BoardFormatReader : public Base::ByteReader {
public:
    explicit BoardFormatReader(std::span<const std::uint8_t> bytes) : ByteReader(bytes, "board data") {}

    // A string as its byte length in 7-bit groups (lowest first, the top bit
    // of each byte set while another follows) and that many UTF-8 bytes,
    // stepped over without copying. A length of more than five groups or
    // above 2^31 - 1 throws Base::FormatException.
    void SkipString();
};

} // namespace Corvane::Tallyrun::Gameplay
