#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// A board position. Cells do not store it: it is always derived from the
// cell's index in the list, so it changes when rows above are removed.
struct CellPos {
    std::int32_t Row = 0;
    std::int32_t Col = 0;

    static constexpr CellPos Zero() { return {0, 0}; }
    static constexpr CellPos Invalid() { return {-1, -1}; }

    // Col XOR (Row * 397) in 32-bit arithmetic, as saved hash tables expect.
    std::int32_t Hash() const;
    // "(row, col)", or "(invalid)" for Invalid().
    std::string ToString() const;

    friend constexpr bool operator==(CellPos a, CellPos b) = default;
};

} // namespace Corvane::Tallyrun::Gameplay

template <> struct std::hash<Corvane::Tallyrun::Gameplay::CellPos> {
    std::size_t operator()(Corvane::Tallyrun::Gameplay::CellPos pos) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(pos.Hash()));
    }
};
