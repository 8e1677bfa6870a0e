/*
 * Turns avatar models into the flat list of rows that a scroller shows, and decides the state of
 * each cell. Both builders first make one list of cells and then hand it to Chunk, so spacing and
 * row breaks follow the same rules on either tab. Rows and cells hold ids and flags but no model
 * pointers, so the models are needed only during the call.
 */
#include "avatars/ui/AvatarsTabRows.h"

#include <algorithm>

namespace Corvane::Avatars::AvatarsTabRows {

namespace {

AvatarsRowData Space(float height) {
    return {AvatarsRowKind::Space, height, {}, 0, false};
}

// Chunks `cells` into rows of `n`, separated by spaces.
std::vector<AvatarsRowData> Chunk(const std::vector<AvatarsCellData>& cells, int n, float topOffset,
                                  float bottomOffset, float referenceWidth) {
    // A count of 0 or less becomes 1, so a row always has room for a cell.
    n = std::max(n, 1);
    std::vector<AvatarsRowData> rows{Space(topOffset)};
    AvatarsRowData pending{AvatarsRowKind::Avatars, 0, {}, n, referenceWidth < SmallCellsBelowWidth};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        pending.Cells.push_back(cells[i]);
        // The last cell closes its row without a separator, even when that row is full. With n =
        // 3, 7 cells give space, 3, separator, 3, separator, 1, space; 6 cells give space, 3,
        // separator, 3, space. No cells leave just the two outer spaces.
        if (i + 1 == cells.size()) {
            rows.push_back(pending);
        } else if (static_cast<int>(pending.Cells.size()) == n) {
            rows.push_back(pending);
            rows.push_back(Space(RowSeparator));
            pending.Cells.clear();
        }
    }
    rows.push_back(Space(bottomOffset));
    return rows;
}

} // namespace

std::vector<AvatarsRowData> BuildBasic(std::span<const AvatarBasicModel> models,
                                       std::optional<std::uint32_t> currentId, int countInRow,
                                       float topOffset, float bottomOffset, float referenceWidth) {
    std::vector<AvatarsCellData> cells{{true, false, 0, AvatarType::Basic}};
    for (const AvatarBasicModel& model : models) {
        // An empty currentId equals no id, so no cell is then marked as in progress.
        cells.push_back({false, currentId == model.Id, model.Id, AvatarType::Basic});
    }
    return Chunk(cells, countInRow, topOffset, bottomOffset, referenceWidth);
}

std::vector<AvatarsRowData> BuildSpecial(std::vector<const AvatarSpecialModel*> models, int countInRow,
                                         float topOffset, float bottomOffset, float referenceWidth) {
    std::ranges::stable_sort(models, [](const AvatarSpecialModel* a, const AvatarSpecialModel* b) {
        return a->ReceivedTimestamp > b->ReceivedTimestamp;
    });
    std::vector<AvatarsCellData> cells;
    for (const AvatarSpecialModel* model : models) {
        cells.push_back({false, false, model->Id, AvatarType::Special});
    }
    return Chunk(cells, countInRow, topOffset, bottomOffset, referenceWidth);
}

AvatarsCellState CellState(const AvatarsCellData& cell, const AvatarBasicModel* model) {
    if (cell.IsDefault)
        return AvatarsCellState::Default;
    // The model's own unlocked flag wins over InProgress. A basic cell without a model ends up
    // Locked, even if it was marked as in progress.
    if (cell.Type == AvatarType::Special || (model != nullptr && model->IsUnlocked()))
        return AvatarsCellState::Unlocked;
    return cell.InProgress && model != nullptr ? AvatarsCellState::InProgress : AvatarsCellState::Locked;
}

int CountInRow(bool tablet, bool landscape) {
    return !tablet ? 4 : landscape ? 6 : 5;
}

} // namespace Corvane::Avatars::AvatarsTabRows
