/*
 * Fills a row with cells and reuses them as the row gets new awards. SetData stores the spacing
 * and SetAwards then gives each award the cell at its index, cloning the template only where no
 * live cell exists. Cells left over are emptied and hidden but stay in _cells for the next
 * SetData.
 */
#include "awards/ui/rows/AwardsRowAbstract.h"

#include "awards/ui/rows/AwardsRowLayout.h"
#include "engine/GameObject.h"

namespace Corvane::Awards::UI {

void AwardsRowAbstract::DescribeCopy(Engine::CopyDescription<AwardsRowAbstract>& d) {
    d.Base<AScrollerRowItem>()
        .Reference(&AwardsRowAbstract::_cellTemplate)
        .Reference(&AwardsRowAbstract::_contentParent)
        .Field(&AwardsRowAbstract::_height);
}

void AwardsRowAbstract::Setup(AwardsCellAbstract* cellTemplate, Engine::RectTransform* contentParent,
                              float height) {
    _cellTemplate = cellTemplate;
    _contentParent = contentParent;
    _height = height;
}

std::vector<AwardsCellAbstract*> AwardsRowAbstract::Cells() const {
    std::vector<AwardsCellAbstract*> cells;
    for (const auto& handle : _cells) {
        if (AwardsCellAbstract* cell = handle.Get()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void AwardsRowAbstract::SetData(const AwardsRowData& data, float maxWidth, float paddingLeft,
                                float paddingRight, float space) {
    // A count of zero or less is taken as one cell.
    _countInRow = std::max(1, data.CountInRow);
    _paddingLeft = paddingLeft;
    _paddingRight = paddingRight;
    _space = space;
    SetRt(nullptr);
    SetHeight(_height);
    SetAwards(data.Awards, maxWidth);
}

void AwardsRowAbstract::SetAwards(const std::vector<AwardPtr>& awards, float maxWidth) {
    const float width =
        AwardsRowLayout::CellWidth(maxWidth, _paddingLeft, _paddingRight, _space, _countInRow);
    for (std::size_t i = 0; i < awards.size(); ++i) {
        AwardsCellAbstract* cell = i < _cells.size() ? _cells[i].Get() : nullptr;
        if (cell) {
            // Hands back the old award's picture before asking for the new one.
            cell->SetNewData(awards[i]);
        } else {
            Engine::Transform* parent = _contentParent.Get() ? _contentParent->transform() : transform();
            cell = Engine::Object::Instantiate(_cellTemplate->gameObject(), parent)
                       ->GetComponent<AwardsCellAbstract>();
            cell->SetData(awards[i]);
            // A slot whose cell was destroyed is filled again in place, so index i keeps standing
            // for award i.
            if (i < _cells.size()) {
                _cells[i] = cell;
            } else {
                _cells.emplace_back(cell);
            }
        }
        Engine::RectTransform* rect = cell->rectTransform();
        // Stretched to the parent's full height, with the pivot on the left edge so that CellX
        // gives the cell's left side.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition(
            {AwardsRowLayout::CellX(_paddingLeft, _space, width, static_cast<int>(i)), 0});
        rect->SetSizeDelta({width, 0});
    }
    // With five cells and three awards, cells 3 and 4 are emptied; SetData shows them again when
    // needed.
    for (std::size_t i = awards.size(); i < _cells.size(); ++i) {
        if (AwardsCellAbstract* cell = _cells[i].Get()) {
            cell->Deactivate();
            cell->gameObject()->SetActive(false);
        }
    }
}

void AwardsRowAbstract::OnRelease() {
    AScrollerRowItem::OnRelease();
    // The handles stay, so a row used again needn't clone its cells anew.
    for (AwardsCellAbstract* cell : Cells()) {
        cell->Deactivate();
        cell->gameObject()->SetActive(false);
    }
}

} // namespace Corvane::Awards::UI
