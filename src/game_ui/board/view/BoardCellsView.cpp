/*
 * Shows a list of cells on a canvas of its own, with a BoardView that runs on default switches and
 * one fixed style. The constructor nests the objects as canvas, viewport, content and cells, and
 * works out the cell size from the width. CreateViews then places the cells row by row, keeps
 * their views in the order of the input and sets the content's height, which decides how far the
 * board scrolls.
 */
#include "game_ui/board/view/BoardCellsView.h"

#include "base/Exceptions.h"
#include "economy/api/IRemoteBoolParams.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/scroll/BoardScrollGeometry.h"
#include "game_ui/board/style/IBoardStyleProvider.h"
#include "game_ui/board/view/BoardTemplates.h"
#include "game_ui/board/view/BoardView.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// No remote configuration: every switch at its default.
class DefaultRemoteParams final : public Economy::IRemoteBoolParams {
public:
    bool GetBoolValue(std::string_view, bool defaultValue) const override { return defaultValue; }
};

// Adapts a ready style provider to the creator interface that BoardView takes; each call answers
// the same provider.
class FixedStyleProviderCreator final : public IBoardStyleProviderCreator {
public:
    explicit FixedStyleProviderCreator(std::shared_ptr<IBoardStyleProvider> styles)
        : _styles(std::move(styles)) {}
    const std::shared_ptr<IBoardStyleProvider>& GetBoardStyleProvider() override { return _styles; }

private:
    std::shared_ptr<IBoardStyleProvider> _styles;
};

} // namespace

BoardCellsView::BoardCellsView(std::shared_ptr<IBoardStyleProvider> styles, const BoardSprites& sprites,
                               float width, float height) {
    // Checked before the first engine object is created, so a throw leaves no canvas behind.
    if (!styles) {
        throw Base::ArgumentNullException("styleProvider");
    }
    _canvas = Engine::GameObject::Create("BoardCanvas");
    _canvas->AddComponent<Engine::Canvas>();
    auto* scaler = _canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The given size becomes the reference resolution, so the layout is computed in these units
    // and the scaler fits it to the real screen.
    scaler->SetReferenceResolution({width, height});

    Engine::GameObject* viewport = Engine::GameObject::Create("Viewport", _canvas->transform());
    viewport->rectTransform()->Stretch();
    viewport->AddComponent<Engine::Image>()->SetColor(
        styles->Base()->GetColor(BoardStyleColorKey::GridColor));
    // Clips the cells that are scrolled beyond the viewport's edges.
    viewport->AddComponent<Engine::RectMask2D>();
    _scroll = viewport->AddComponent<Engine::ScrollRect>();
    _scroll->SetHorizontal(false);
    // Clamped movement without inertia stops the board at its ends and as soon as a drag does.
    _scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    _scroll->SetInertia(false);

    Engine::GameObject* content = Engine::GameObject::Create("Content", viewport->transform());
    _content = content->rectTransform();
    // Anchored along the viewport's top edge with the pivot at the top, the content takes the
    // viewport's width and grows downwards as its height is set.
    _content->SetAnchorMin({0, 1});
    _content->SetAnchorMax({1, 1});
    _content->SetPivot({0.5f, 1});
    _content->SetSizeDelta({0, 0});
    _scroll->SetContent(_content);
    _scroll->SetViewport(viewport->rectTransform());
    Engine::GameObject* cellsContent = Engine::GameObject::Create("Cells", content->transform());
    _cellsContent = cellsContent->rectTransform();
    // Stretched over the content, so setting the content's height in CreateViews resizes this rect
    // as well.
    _cellsContent->Stretch();

    _cellSize = BoardScrollGeometry::CellViewSize(width, Columns);
    _factory = std::make_shared<CellViewFactory>(
        BoardTemplates::Create(_canvas->transform(), sprites, _cellsContent));
    // The styles are moved away only here, after the grid colour was read from them; nothing below
    // may use the parameter.
    FixedStyleProviderCreator creator(std::move(styles));
    auto params = std::make_shared<DefaultRemoteParams>();
    const ScreenImprovementsWrapper flags(params);
    _board = std::make_unique<BoardView>(_factory, creator, flags, params, nullptr);
}

namespace {
BoardSprites CellSpriteOnly(std::shared_ptr<Engine::Sprite> cellSprite) {
    BoardSprites sprites;
    // The overlay takes its copy first, because the next line moves the pointer away.
    sprites.Overlays.Rounded = cellSprite;
    sprites.Cell = std::move(cellSprite);
    return sprites;
}
} // namespace

BoardCellsView::BoardCellsView(std::shared_ptr<IBoardStyleProvider> styles,
                               std::shared_ptr<Engine::Sprite> cellSprite, float width, float height)
    : BoardCellsView(std::move(styles), CellSpriteOnly(std::move(cellSprite)), width, height) {}

// Defined here, where BoardView is a complete type, as deleting it through the owning pointer
// requires.
BoardCellsView::~BoardCellsView() = default;

void BoardCellsView::CreateViews(const std::vector<Gameplay::BoardCellPtr>& cells) {
    std::vector<Gameplay::CellAndPos> placed;
    placed.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The place follows from the index alone: index Columns - 1 is the last cell of row 0, and
        // index Columns is the first of row 1.
        placed.push_back(
            {cells[i],
             {.Row = static_cast<std::int32_t>(i / Columns), .Col = static_cast<std::int32_t>(i % Columns)}});
    }
    _board->CreateViews(placed, _cellSize);
    // The list is rebuilt on each call, so that entry i is again the view of cells[i]. The cells
    // must not be null, as their ids are read here.
    _cells.clear();
    _cells.reserve(cells.size());
    for (const auto& [cell, pos] : placed) {
        _cells.push_back(_board->GetCellView(cell->Id()));
    }
    // Rounds up, so a partly filled last row counts in full: Columns + 1 cells need two rows,
    // exactly Columns need one, and an empty list needs none.
    const int rows = static_cast<int>((cells.size() + Columns - 1) / Columns);
    _content->SetSizeDelta({0, BoardScrollGeometry::CellsRectHeight(_cellSize, rows)});
}

void BoardCellsView::UnselectAll() {
    _board->UnselectAll(false);
}

} // namespace Corvane::Tallyrun::GameUi
