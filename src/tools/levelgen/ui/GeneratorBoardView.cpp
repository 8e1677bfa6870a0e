/*
 * Keeps the active-cells label in step with the board model. Setup has to come before binding,
 * because OnBind reads the label once and without a label binds nothing; the rows are just stored.
 */
#include "tools/levelgen/ui/GeneratorBoardView.h"

#include "base/Format.h"
#include "engine/text/TextComponent.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

void GeneratorBoardView::Setup(Engine::TextComponent* activeCellsLabel, Engine::Transform* rows) {
    _activeCellsLabel = activeCellsLabel;
    _rows = rows;
}

void GeneratorBoardView::OnBind(GeneratorBoardModel& board) {
    if (_activeCellsLabel) {
        Bind<int>(
            *_activeCellsLabel, "ActiveCellsCount", [&board] { return board.ActiveCellsCount(); },
            [](const int& count) { return Base::Format("Active cells: {0}", count); });
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
