#pragma once

#include "board/generators/IGenerator.h"
#include "board/generators/RandomExtended.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Generators {

// The seeded start-board generator: a pure function of its parameters.
// It places the asked number of neighbouring pairs, gives every other
// playable cell a digit that matches none of its neighbours, uses every
// digit 1 to 9, and leaves cells outside the mask 0. When no try succeeds
// the built-in preset board is returned and LastGenerationHadErrors is set.
//
// Not safe for concurrent calls: the tries work in this object's buffers,
// which are kept between calls so that a try allocates nothing.
class Generator final : public IGenerator {
public:
    struct CellInfo {
        std::int32_t Col = 0;
        std::int32_t Row = 0;
        // 0 while the cell holds no digit.
        std::int32_t Number = 0;
    };

    static constexpr int _MaxNeighbours = 8;
    // Six rows of nine, used when every try fails.
    static const std::array<std::int32_t, 54> _DefaultPreset;

    // A width below 1 throws ArgumentOutOfRangeException("width").
    std::vector<std::int32_t> GeneratePreset(const GeneratorParameters& parameters) override;
    bool LastGenerationHadErrors() const override { return _lastGenerationHadErrors; }

    // Cells, masked ones included, that hold `count` playable cells; the
    // board ends on its last playable cell. Never below 0.
    static int CellsCountWithMask(int count, const Gameplay::BitArray& mask);
    // The working cells as text: each digit (or "*" for none) and a blank,
    // a line break after the last cell of each row.
    static std::string FieldStr(const std::vector<CellInfo>& cells, int width);

private:
    // The nearest playable cell in each of the eight directions, in a fixed
    // order (previous, next, up, down, up-left, down-left, up-right,
    // down-right); the straight walks pass masked cells, the diagonal ones
    // end at the board's side edges.
    void GetNeighboursIndicesNonAlloc(int i, int width, int total, const Gameplay::BitArray& mask);
    bool TryToGeneratePreset(const GeneratorParameters& parameters, Utils::RandomExtended& random, int total,
                             std::vector<std::int32_t>& result);
    int SetupNeighbour(int cell, const GeneratorParameters& parameters, Utils::RandomExtended& random,
                       int total);

    std::vector<int> _neighboursIndicesBuffer;
    // Indices into _cells of the cells still free for a pair.
    std::vector<int> _originalCellsBuffer;
    std::vector<CellInfo> _cells;
    int _cellsWidth = 0;
    // Bit d set: digit d not on the board yet.
    std::uint16_t _numbersToUse = 0;
    // Bit d set: digit d allowed for the cell being filled; all of 1-9
    // between cells.
    std::uint16_t _includedValues = 0;
    bool _lastGenerationHadErrors = false;
};

} // namespace Corvane::Tallyrun::Generators
