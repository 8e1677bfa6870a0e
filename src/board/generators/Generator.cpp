/*
 * Builds a board of digits by trial: GeneratePreset works out the length, then repeats attempts
 * until one succeeds or MaxAttempts is spent, when it falls back to a fixed preset. An attempt
 * plants pairs through SetupNeighbour, fills the other playable cells with digits that match no
 * filled neighbour, and succeeds only if all of 1 to 9 occur. Attempts share the member buffers
 * and digit masks, so one Generator must not run two generations at once.
 */
#include "board/generators/Generator.h"

#include "base/Exceptions.h"
#include "board/generators/DigitMask.h"
#include "board/model/ListExtensions.h"

#include <algorithm>
#include <climits>

namespace Corvane::Tallyrun::Generators {
namespace {

// One draw of RandomElement over the ascending digit set.
int RandomDigit(std::uint16_t set, Utils::RandomExtended& random) {
    return DigitMask::Nth(set, random.Next(DigitMask::Count(set)));
}

// Callers index the mask modulo its length, so an empty one has to be replaced first.
const Gameplay::BitArray& MaskOf(const GeneratorParameters& parameters) {
    return parameters.Mask.empty() ? GeneratorParameters::_MaskDefault() : parameters.Mask;
}

} // namespace

const std::array<std::int32_t, 54> Generator::_DefaultPreset = {4, 1, 7, 1, 6, 1, 8, 3, 5, //
                                                                8, 5, 6, 5, 4, 7, 4, 1, 6, //
                                                                7, 1, 2, 5, 1, 5, 2, 5, 8, //
                                                                6, 5, 4, 7, 2, 5, 3, 7, 9, //
                                                                3, 2, 1, 5, 6, 1, 2, 6, 8, //
                                                                1, 5, 4, 8, 7, 5, 3, 5, 2};

// The mask repeats along the board, q whole periods plus a partial one. With mask 1,1,0 and count
// 3, q is 1 and rem 1, so the total is 3 + 0 + 1 = 4.
int Generator::CellsCountWithMask(int count, const Gameplay::BitArray& mask) {
    const Gameplay::BitArray& bits = mask.empty() ? GeneratorParameters::_MaskDefault() : mask;
    const auto length = static_cast<long long>(bits.size());
    const auto trueBits = static_cast<long long>(std::count(bits.begin(), bits.end(), true));
    const long long q = trueBits == 0 ? 0 : count / trueBits;
    const long long rem = count - q * trueBits;
    long long total = 0;
    if (rem == 0) {
        long long last = 0;
        for (long long i = length - 1; i >= 0; --i) {
            if (bits[static_cast<std::size_t>(i)]) {
                last = i;
                break;
            }
        }
        // The last period is cut after its final playable cell: mask 1,1,0 and count 4 give (2 -
        // 1) * 3 + 1 + 1 = 5, not 6.
        total = (q - 1) * length + last + 1;
    } else {
        long long d = 0;
        for (long long i = 0, seen = 0; i < length; ++i) {
            if (bits[static_cast<std::size_t>(i)] && ++seen == rem) {
                d = i;
                break;
            }
        }
        total = q * length + d + 1;
    }
    // No count (or a negative one) makes no board rather than a negative size.
    return static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
}

std::string Generator::FieldStr(const std::vector<CellInfo>& cells, int width) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellInfo& cell = cells[i];
        text += cell.Number < 1 ? std::string("*") : std::to_string(cell.Number);
        text += ' ';
        if (cell.Col == width - 1 || i + 1 == cells.size()) {
            text += '\n';
        }
    }
    return text;
}

// Leaves in the shared buffer the nearest playable cell in each of eight directions, with or
// without a digit, until the next call. An index can occur twice: at width 2, cell 1 reaches a
// playable cell 2 both as next in reading order and as down-left, which doubles its weight in the
// partner draw.
void Generator::GetNeighboursIndicesNonAlloc(int i, int width, int total, const Gameplay::BitArray& mask) {
    auto& list = _neighboursIndicesBuffer;
    list.clear();
    const auto length = mask.size();
    const auto playable = [&](int j) {
        return static_cast<bool>(mask[static_cast<std::size_t>(j) % length]);
    };
    const int col = i % width;
    for (int j = i - 1; j >= 0; --j) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
    for (int j = i + 1; j < total; ++j) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
    for (int j = i - width; j >= 0; j -= width) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
    for (int j = i + width; j < total; j += width) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
    // The column test stops a diagonal that leaves the side: at width 9, cell 18 steps to 8, whose
    // column 8 is not below 0.
    for (int j = i - (width + 1); j >= 0 && j % width < col; j -= width + 1) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
    for (int j = i + (width - 1); j < total && j % width < col; j += width - 1) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
    for (int j = i - (width - 1); j >= 0 && j % width > col; j -= width - 1) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
    for (int j = i + (width + 1); j < total && j % width > col; j += width + 1) {
        if (playable(j)) {
            list.push_back(j);
            break;
        }
    }
}

// Returns the partner's index, or -1 when no neighbour is free; the cell keeps its digit even
// then. Other digits around the two are not consulted, so the board may hold more matches than
// were planted.
int Generator::SetupNeighbour(int cell, const GeneratorParameters& parameters, Utils::RandomExtended& random,
                              int total) {
    const int a = RandomDigit(_includedValues, random);
    _numbersToUse = DigitMask::Without(_numbersToUse, a);
    _cells[static_cast<std::size_t>(cell)].Number = a;

    GetNeighboursIndicesNonAlloc(cell, parameters.Width, total, MaskOf(parameters));
    auto& free = _neighboursIndicesBuffer;
    std::erase_if(free, [this](int j) { return _cells[static_cast<std::size_t>(j)].Number != 0; });
    if (free.empty()) {
        return -1;
    }
    const int partner = free[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(free.size())))];
    // The complement is taken while the board still lacks it, which helps to cover all nine
    // digits. For a = 3 that is 7; once 7 is used, a coin toss picks 3 or 7.
    int b = 10 - a;
    if (!DigitMask::Contains(_numbersToUse, 10 - a)) {
        b = random.Next(2) == 1 ? a : 10 - a;
    }
    _cells[static_cast<std::size_t>(partner)].Number = b;
    _numbersToUse = DigitMask::Without(_numbersToUse, b);
    return partner;
}

bool Generator::TryToGeneratePreset(const GeneratorParameters& parameters, Utils::RandomExtended& random,
                                    int total, std::vector<std::int32_t>& result) {
    const int width = parameters.Width;
    const Gameplay::BitArray& mask = MaskOf(parameters);
    const auto length = mask.size();
    _numbersToUse = DigitMask::AllDigits;
    _includedValues = DigitMask::AllDigits;
    _originalCellsBuffer.clear();

    if (static_cast<int>(_cells.size()) == total && _cellsWidth == width) {
        for (auto& cell : _cells) {
            cell.Number = 0;
        }
    } else {
        _cells.clear();
        _cells.reserve(static_cast<std::size_t>(total));
        for (int i = 0; i < total; ++i) {
            _cells.push_back({i % width, i / width, 0});
        }
        _cellsWidth = width;
    }
    for (int i = 0; i < total; ++i) {
        _originalCellsBuffer.push_back(i);
    }

    // Only a planted pair advances the count; a blocked cell or one without a free neighbour just
    // leaves the list.
    for (int placed = 0; placed < parameters.Pairs;) {
        if (_originalCellsBuffer.empty()) {
            return false;
        }
        const int k = random.Next(static_cast<std::int32_t>(_originalCellsBuffer.size()));
        const int cell = Utils::ListExtensions::SwapWithLastAndRemove(_originalCellsBuffer, k);
        if (!mask[static_cast<std::size_t>(cell) % length]) {
            continue;
        }
        const int partner = SetupNeighbour(cell, parameters, random, total);
        if (partner < 0) {
            continue;
        }
        // The partner is still listed, because cells leave the list only when blocked or given a
        // digit. Removals reorder the list, so its place must be searched for.
        const auto at = std::find(_originalCellsBuffer.begin(), _originalCellsBuffer.end(), partner);
        Utils::ListExtensions::SwapWithLastAndRemove(_originalCellsBuffer,
                                                     static_cast<int>(at - _originalCellsBuffer.begin()));
        ++placed;
    }

    for (int i = 0; i < total; ++i) {
        CellInfo& cell = _cells[static_cast<std::size_t>(i)];
        if (cell.Number != 0 || !mask[static_cast<std::size_t>(i) % length]) {
            continue;
        }
        GetNeighboursIndicesNonAlloc(i, width, total, mask);
        std::uint16_t removed = 0;
        for (const int j : _neighboursIndicesBuffer) {
            const int n = _cells[static_cast<std::size_t>(j)].Number;
            // Empty neighbours exclude nothing; they are checked against this cell at their own
            // turn.
            if (n != 0) {
                removed |= static_cast<std::uint16_t>(DigitMask::Bit(n) | DigitMask::Bit(10 - n));
            }
        }
        // Keeping only digits really taken out lets the later |= restore the set exactly.
        // Neighbours 3 and 5 remove 3, 5 and 7, leaving 1, 2, 4, 6, 8 and 9.
        removed &= _includedValues;
        _includedValues &= static_cast<std::uint16_t>(~removed);
        // Neighbours 1, 2, 3, 4 and 5 already exclude every digit; the attempt is dropped, not
        // backtracked.
        if (_includedValues == 0) {
            return false;
        }
        cell.Number = RandomDigit(_includedValues, random);
        _numbersToUse = DigitMask::Without(_numbersToUse, cell.Number);
        _includedValues |= removed;
    }

    // Fewer than nine playable cells can never pass this, so such boards end in the fallback.
    if (_numbersToUse != 0) {
        return false;
    }
    result.clear();
    result.reserve(static_cast<std::size_t>(total));
    for (const auto& cell : _cells) {
        result.push_back(cell.Number);
    }
    return true;
}

std::vector<std::int32_t> Generator::GeneratePreset(const GeneratorParameters& parameters) {
    if (parameters.Width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "The width must be at least 1");
    }
    _lastGenerationHadErrors = false;
    // One random source serves all attempts, so a retry continues the sequence instead of
    // restarting it.
    Utils::RandomExtended random(parameters.Seed);
    const Gameplay::BitArray& mask = MaskOf(parameters);
    const int total = CellsCountWithMask(parameters.Count, mask);
    std::vector<std::int32_t> result;
    for (int attempt = 0; attempt < parameters.MaxAttempts; ++attempt) {
        if (TryToGeneratePreset(parameters, random, total, result)) {
            return result;
        }
    }

    _lastGenerationHadErrors = true;
    // The fallback disregards Pairs and Width and can be shorter than the board: a total of 60
    // yields 54 numbers.
    const auto size = std::min<std::size_t>(static_cast<std::size_t>(total), _DefaultPreset.size());
    result.assign(_DefaultPreset.begin(), _DefaultPreset.begin() + static_cast<std::ptrdiff_t>(size));
    // A count below the total means blocked cells lie within the board; they become 0, as in a
    // generated one.
    if (parameters.Count < total) {
        for (std::size_t j = 0; j < result.size(); ++j) {
            if (!mask[j % mask.size()]) {
                result[j] = 0;
            }
        }
    }
    return result;
}

} // namespace Corvane::Tallyrun::Generators
