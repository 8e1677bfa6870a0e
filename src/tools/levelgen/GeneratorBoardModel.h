#pragma once

#include "base/Random.h"
#include "base/Subscription.h"
#include "board/model/BoardData.h"
#include "tools/levelgen/GeneratorCellModel.h"
#include "tools/levelgen/GeneratorLogger.h"
#include "tools/levelgen/GeneratorModelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The grid on which the designer paints a level's shape and the generator
// fills it with digits.
class GeneratorBoardModel final : public GeneratorModelBase {
public:
    // A width or height below 1 throws ArgumentOutOfRangeException; a null
    // logger ArgumentNullException("logger").
    GeneratorBoardModel(int width, int height, std::shared_ptr<GeneratorLogger> logger);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Width x height cells in reading order, made once.
    const std::vector<std::unique_ptr<GeneratorCellModel>>& Cells() const { return _cells; }
    GeneratorCellModel& Cell(int index) const;
    // Notified as "ActiveCellsCount" whenever a cell's IsActive changes.
    int ActiveCellsCount() const;

    // Every cell loses its digit; with resetActive every cell also leaves the shape.
    void Clear(bool resetActive);
    // Shows a stored board: digits and, for open cells, the shape. A board
    // larger than the grid is cut to it, with a warning in the log.
    void LoadBoard(const Gameplay::BoardData* board);
    // Fills the painted shape with digits from a fresh start-board generator
    // asked for `pairs` pairs. On failure logs "Generation failed: " and
    // FailureReason, leaves
    // no digits and returns false.
    bool TryGenerateBoard(int pairs);
    // Why the generator found no board for `cells` painted cells and `pairs`
    // pairs, for a person.
    static std::string FailureReason(int cells, int pairs);
    // The shape over the rows up to the last painted cell (one row at
    // least): bit i says whether cell i is painted.
    Gameplay::BitArray ShapeMask() const;

private:
    int _width;
    int _height;
    std::shared_ptr<GeneratorLogger> _logger;
    std::vector<std::unique_ptr<GeneratorCellModel>> _cells;
    std::vector<Base::Subscription> _cellSubscriptions;
    // Draws each board's seed: a generated board need not repeat.
    Base::Random _random;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
