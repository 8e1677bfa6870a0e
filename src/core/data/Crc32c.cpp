/*
 * Computes a CRC-32C from tables built at compile time, taking eight bytes per step and then the
 * last zero to seven singly. Both loops advance the same register, so 12 bytes take one wide step
 * and four single ones and give the same sum as 12 single steps.
 */
#include "core/data/Crc32c.h"

#include <array>

namespace Corvane::DataManagement::Crc32c {

namespace {

// Eight tables, so the loop takes eight bytes per step: a saved record costs
// well under a microsecond per kilobyte.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1u) != 0 ? 0x82F63B78u : 0u);
        }
        tables[0][i] = crc;
    }
    // Row t holds the effect of a byte followed by t zero bytes: each row is the one before it
    // pushed through one more byte step.
    for (std::size_t t = 1; t < tables.size(); ++t) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xFFu];
        }
    }
    return tables;
}

constexpr Tables Table = MakeTables();

} // namespace

std::uint32_t Of(std::span<const std::uint8_t> data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    while (n >= 8) {
        // Built by shifts, so the result depends on neither the machine's byte order nor the
        // alignment of `p`. The first byte has seven more after it in the block and uses row 7;
        // the last uses row 0.
        const std::uint32_t low =
            crc ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        crc = Table[7][low & 0xFFu] ^ Table[6][(low >> 8) & 0xFFu] ^ Table[5][(low >> 16) & 0xFFu] ^
              Table[4][low >> 24] ^ Table[3][p[4]] ^ Table[2][p[5]] ^ Table[1][p[6]] ^ Table[0][p[7]];
        p += 8;
        n -= 8;
    }
    while (n-- > 0) {
        crc = (crc >> 8) ^ Table[0][(crc ^ *p++) & 0xFFu];
    }
    // Empty input skips both loops and gives ~0xFFFFFFFF, which is 0.
    return ~crc;
}

} // namespace Corvane::DataManagement::Crc32c
