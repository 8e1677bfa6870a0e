#pragma once

#include "board/model/BoardCellData.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class BoardView;
class CellController;
class CellViewFactory;
class IBoardStyleProvider;
struct BoardSprites;

// A board of cells nine to a row in a vertically scrolling viewport on a
// canvas of its own, for the demo and the benchmark: the scene objects the
// game scene has (scroll view, content, cells rectangle) with a BoardView on
// them. Cells are placed inside the one cells rectangle (no layout groups),
// so scrolling moves one rectangle and lays out nothing below it; the
// viewport's mask keeps cells outside it from being drawn or hit. Main
// thread only.
class BoardCellsView {
public:
    static constexpr int Columns = 9;
    static constexpr float Margin = 1;

    // `styles` must not be null. `width` is the canvas's reference width;
    // the cells fill it.
    BoardCellsView(std::shared_ptr<IBoardStyleProvider> styles, const BoardSprites& sprites,
                   float width = 750, float height = 1334);
    // The cells drawn with `cellSprite` (may be null: squares), the overlays
    // with it and plain squares.
    BoardCellsView(std::shared_ptr<IBoardStyleProvider> styles, std::shared_ptr<Engine::Sprite> cellSprite,
                   float width = 750, float height = 1334);
    ~BoardCellsView();
    BoardCellsView(const BoardCellsView&) = delete;
    BoardCellsView& operator=(const BoardCellsView&) = delete;

    // Replaces every cell view by one per cell, in reading order, and sizes
    // the cells rectangle.
    void CreateViews(const std::vector<Gameplay::BoardCellPtr>& cells);
    void UnselectAll();

    float CellSize() const { return _cellSize; }
    Engine::GameObject* Canvas() const { return _canvas; }
    Engine::ScrollRect* Scroll() const { return _scroll; }
    // The scroll view's content and the cells rectangle inside it.
    Engine::RectTransform* Content() const { return _content; }
    Engine::RectTransform* CellsContent() const { return _cellsContent; }
    BoardView& Board() const { return *_board; }
    const CellViewFactory& Factory() const { return *_factory; }
    // In reading order.
    const std::vector<CellController*>& Cells() const { return _cells; }

private:
    Engine::GameObject* _canvas = nullptr;
    Engine::ScrollRect* _scroll = nullptr;
    Engine::RectTransform* _content = nullptr;
    Engine::RectTransform* _cellsContent = nullptr;
    float _cellSize = 0;
    std::shared_ptr<CellViewFactory> _factory;
    std::unique_ptr<BoardView> _board;
    std::vector<CellController*> _cells;
};

} // namespace Corvane::Tallyrun::GameUi
