#pragma once

#include "board/model/BoardCellData.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class CellController;
class IBoardStyleProvider;

// The board's cells in a vertically scrolling viewport, nine to a row, on a
// canvas of its own. Cells are placed by their controllers inside one
// content rectangle (no layout groups), so scrolling moves one rectangle and
// lays out nothing below it; the viewport's mask keeps cells outside it from
// being drawn or hit. Main thread only.
class BoardCellsView {
public:
    static constexpr int Columns = 9;
    static constexpr float Margin = 1;

    // `styles` must not be null; `cellSprite` may be null (square cells).
    // `width` is the canvas's reference width; the cells fill it.
    BoardCellsView(std::shared_ptr<IBoardStyleProvider> styles, std::shared_ptr<Engine::Sprite> cellSprite,
                   float width = 750, float height = 1334);
    ~BoardCellsView();
    BoardCellsView(const BoardCellsView&) = delete;
    BoardCellsView& operator=(const BoardCellsView&) = delete;

    // Removes every cell view first, then makes one view per cell in board
    // order.
    void CreateViews(const std::vector<Gameplay::BoardCellPtr>& cells);
    void UnselectAll();

    float CellSize() const { return _cellSize; }
    Engine::GameObject* Canvas() const { return _canvas; }
    Engine::ScrollRect* Scroll() const { return _scroll; }
    Engine::RectTransform* Content() const { return _content; }
    const std::vector<std::unique_ptr<CellController>>& Cells() const { return _cells; }

private:
    void ReleaseAll();

    std::shared_ptr<IBoardStyleProvider> _styles;
    std::shared_ptr<Engine::Sprite> _cellSprite;
    Engine::GameObject* _canvas = nullptr;
    Engine::ScrollRect* _scroll = nullptr;
    Engine::RectTransform* _content = nullptr;
    float _cellSize = 0;
    std::vector<std::unique_ptr<CellController>> _cells;
};

} // namespace Corvane::Tallyrun::GameUi
