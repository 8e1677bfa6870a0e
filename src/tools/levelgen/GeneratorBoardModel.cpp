/*
 * Holds the grid a level is painted on and fills it with numbers, either from a stored board or
 * from the generator. Cells lie in one row-major list, and index is what links them to stored
 * boards, masks and generated numbers. A cell's active flag marks the painted shape: generating
 * turns the flags into a mask, hands it to the generator and writes the numbers back at the same
 * positions. Listeners learn of a changed active count through the subscriptions made at
 * construction.
 */
#include "tools/levelgen/GeneratorBoardModel.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorParameters.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tools::LevelGen {
namespace {

// Goes both to the generator as its limit and into the failure message, so the two agree.
constexpr int MaxAttempts = 200;

} // namespace

GeneratorBoardModel::GeneratorBoardModel(int width, int height, std::shared_ptr<GeneratorLogger> logger)
    : _width(width), _height(height), _logger(std::move(logger)) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "The grid needs at least one column");
    }
    if (height < 1) {
        throw Base::ArgumentOutOfRangeException("height", "The grid needs at least one row");
    }
    if (!_logger) {
        throw Base::ArgumentNullException("logger");
    }
    // Both factors are widened before the product, so it is not computed in int.
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    _cells.reserve(count);
    _cellSubscriptions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each cell is its own heap object, so references handed out by Cell do not depend on
        // where the list stores its pointers.
        _cells.push_back(std::make_unique<GeneratorCellModel>());
        _cellSubscriptions.push_back(_cells.back()->PropertyChanged.Subscribe(
            [this](const GeneratorModelBase&, const std::string& name) {
                // The active count is derived from the cells and has no setter that could announce
                // it, so a cell's change is passed on under the count's name.
                if (name == "IsActive") {
                    OnPropertyChanged("ActiveCellsCount");
                }
            }));
    }
}

// A const method that still gives a changeable cell: const protects the list, not the cells it
// points to.
GeneratorCellModel& GeneratorBoardModel::Cell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _cells.size()) {
        throw Base::ArgumentOutOfRangeException("index", Base::Format("The grid has no cell {0}", index));
    }
    return *_cells[static_cast<std::size_t>(index)];
}

int GeneratorBoardModel::ActiveCellsCount() const {
    return static_cast<int>(
        std::count_if(_cells.begin(), _cells.end(), [](const auto& c) { return c->IsActive(); }));
}

// With resetActive false only the numbers go and the painted shape stays, which generating needs;
// loading passes true to start from a blank grid.
void GeneratorBoardModel::Clear(bool resetActive) {
    for (const auto& cell : _cells) {
        cell->SetNumber(std::nullopt);
        if (resetActive) {
            cell->SetIsActive(false);
        }
    }
}

void GeneratorBoardModel::LoadBoard(const Gameplay::BoardData* board) {
    // Clearing first makes a null board an empty grid, and leaves cells past the end of a shorter
    // board blank and inactive.
    Clear(true);
    if (board == nullptr) {
        return;
    }
    const auto& stored = board->Cells();
    if (stored.size() > _cells.size()) {
        _logger->LogWarn(Base::Format("The level has {0} cells, the grid shows the first {1}", stored.size(),
                                      _cells.size()));
    }
    // Cells beyond the smaller of the two sizes are left out: a board of 100 cells on a grid of 90
    // shows its first 90.
    const std::size_t shown = std::min(stored.size(), _cells.size());
    for (std::size_t i = 0; i < shown; ++i) {
        _cells[i]->SetNumber(stored[i]->Number());
        // A closed cell has no place in the painted shape, so it loads as inactive.
        _cells[i]->SetIsActive(!stored[i]->IsClosed());
    }
}

// Cuts the grid after the last row that has a painted cell, keeping whole rows. Unpainted rows
// above or between stay in, so that mask and grid indices remain equal.
Gameplay::BitArray GeneratorBoardModel::ShapeMask() const {
    int last = -1;
    for (int i = static_cast<int>(_cells.size()) - 1; i >= 0; --i) {
        if (_cells[static_cast<std::size_t>(i)]->IsActive()) {
            last = i;
            break;
        }
    }
    // With width 9 and last 20, 20 / 9 + 1 gives 3 rows, a mask of 27 cells. With nothing painted
    // last is -1: at width 1 the formula then gives 0 rows, which max raises to 1.
    const int rows = std::max(1, last / _width + 1);
    Gameplay::BitArray mask(static_cast<std::size_t>(rows) * static_cast<std::size_t>(_width), false);
    for (std::size_t i = 0; i < mask.size() && i < _cells.size(); ++i) {
        mask[i] = _cells[i]->IsActive();
    }
    return mask;
}

std::string GeneratorBoardModel::FailureReason(int cells, int pairs) {
    // With no painted cell the advice on pairs would not help, so this case gets its own message.
    if (cells == 0) {
        return "no cell is painted; paint the level's shape first";
    }
    return Base::Format(
        "no board of {0} cells with {1} {2} was found in {3} tries; paint more cells or ask for "
        "fewer pairs",
        cells, pairs, pairs == 1 ? "pair" : "pairs", MaxAttempts);
}

// The old numbers are wiped before generating, so after a failure the grid has its shape but no
// numbers. The result tells which of the two happened, and the reason goes to the log.
bool GeneratorBoardModel::TryGenerateBoard(int pairs) {
    Clear(false);
    const auto mask = ShapeMask();
    Generators::Generator generator;
    // Numbers for every painted cell, laid out on the grid's width.
    const Generators::GeneratorParameters parameters(
        ActiveCellsCount(), _width, pairs, _random.Next(-2147483647, 2147483647), MaxAttempts, mask);
    const auto numbers = generator.GeneratePreset(parameters);
    // Only tells about the call just made, so it is asked after GeneratePreset and before the
    // numbers are used.
    if (generator.LastGenerationHadErrors()) {
        _logger->LogError("Generation failed: " + FailureReason(ActiveCellsCount(), pairs));
        return false;
    }
    const std::size_t filled = std::min({numbers.size(), mask.size(), _cells.size()});
    for (std::size_t i = 0; i < filled; ++i) {
        // Clamping comes before the narrowing cast: 12 becomes 9 and -1 becomes 0, where the cast
        // alone would turn -1 into 255.
        _cells[i]->SetNumber(static_cast<std::uint8_t>(std::clamp(numbers[i], 0, 9)));
    }
    _logger->Log("Board generated");
    return true;
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
