#pragma once

#include "tools/levelgen/GeneratorBoardModel.h"
#include "tools/levelgen/ui/ComponentViewBase.h"

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Tallyrun::Tools::LevelGen {

// The grid: its rows (children of `Rows`) hold the cell views, and a label
// shows "Active cells: {0}".
class GeneratorBoardView final : public ComponentView<GeneratorBoardModel> {
public:
    void Setup(Engine::TextComponent* activeCellsLabel, Engine::Transform* rows);
    // The parent of the rows; each row's children are its cells.
    Engine::Transform* Rows() const { return _rows; }

protected:
    void OnBind(GeneratorBoardModel& board) override;

private:
    Engine::TextComponent* _activeCellsLabel = nullptr;
    Engine::Transform* _rows = nullptr;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
