#include "game_ui/board/view/BoardCellsView.h"

#include "base/Exceptions.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/cells/CellViewTemplate.h"
#include "game_ui/board/style/IBoardStyleProvider.h"

namespace Corvane::Tallyrun::GameUi {

BoardCellsView::BoardCellsView(std::shared_ptr<IBoardStyleProvider> styles, std::shared_ptr<Engine::Sprite> cellSprite,
                               float width, float height)
    : _styles(std::move(styles)), _cellSprite(std::move(cellSprite)) {
    if (!_styles) {
        throw Base::ArgumentNullException("styleProvider");
    }
    _canvas = Engine::GameObject::Create("BoardCanvas");
    _canvas->AddComponent<Engine::Canvas>();
    auto* scaler = _canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({width, height});

    Engine::GameObject* viewport = Engine::GameObject::Create("Viewport", _canvas->transform());
    viewport->rectTransform()->Stretch();
    viewport->AddComponent<Engine::Image>()->SetColor(_styles->Base()->GetColor(BoardStyleColorKey::GridColor));
    viewport->AddComponent<Engine::RectMask2D>();
    _scroll = viewport->AddComponent<Engine::ScrollRect>();
    _scroll->SetHorizontal(false);
    _scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    _scroll->SetInertia(false);

    Engine::GameObject* content = Engine::GameObject::Create("Cells", viewport->transform());
    _content = content->rectTransform();
    _content->SetAnchorMin({0, 1});
    _content->SetAnchorMax({1, 1});
    _content->SetPivot({0.5f, 1});
    _content->SetSizeDelta({0, 0});
    _scroll->SetContent(_content);
    _scroll->SetViewport(viewport->rectTransform());

    _cellSize = (width - 4 - Margin * (Columns - 1)) / Columns;
}

BoardCellsView::~BoardCellsView() = default;

void BoardCellsView::ReleaseAll() {
    for (const auto& cell : _cells) {
        Engine::Object::Destroy(cell->View()->gameObject());
    }
    _cells.clear();
}

void BoardCellsView::CreateViews(const std::vector<Gameplay::BoardCellPtr>& cells) {
    ReleaseAll();
    _cells.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& data = cells[i];
        CellView* view = CellViewTemplate::Create(_content, _cellSprite);
        view->SetID(data ? data->Id() : 0);
        auto controller = std::make_unique<CellController>(view, Margin);
        const Gameplay::CellPos pos{.Row = static_cast<std::int32_t>(i / Columns),
                                    .Col = static_cast<std::int32_t>(i % Columns)};
        auto style = data ? _styles->GetCellStyle({data->Number(), data->Generation()}) : _styles->Base();
        controller->Initialize({data}, pos, _cellSize, std::move(style));
        _cells.push_back(std::move(controller));
    }
    const auto rows = static_cast<float>((cells.size() + Columns - 1) / Columns);
    _content->SetSizeDelta({0, 4 + rows * (_cellSize + Margin)});
}

void BoardCellsView::UnselectAll() {
    for (const auto& cell : _cells) {
        cell->UnselectAndUndrag(false, true, 0);
    }
}

} // namespace Corvane::Tallyrun::GameUi
