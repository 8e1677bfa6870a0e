#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::UI::Banners {

// The game's 32-bit text hash over UTF-16 code units, the same in every run
// (the show history keeps it): two accumulators from 5381 take the units in
// pairs, h = h * 33 ^ unit, up to the end or a zero unit; the result is
// h1 + h2 * 1566083941, wrapping.
std::int32_t TextHash(std::u16string_view text);

// The tournament's hash: the start date folded to 32 bits (low ^ high)
// XOR the hash of its id (UTF-8).
std::int32_t TournamentHash(std::string_view id, std::int64_t startDate);

} // namespace Corvane::Tallyrun::UI::Banners
