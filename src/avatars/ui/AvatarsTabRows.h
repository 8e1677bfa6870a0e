#pragma once

#include "avatars/protocol/AvatarsDataModel.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Avatars {

enum class AvatarsRowKind : std::int32_t { Space = 0, Avatars = 1, Empty = 2, Retry = 3 };

// One cell of an avatar row. Cells name their avatar by id, so a catalog
// merge between a rebuild and a fill never leaves a dangling model.
struct AvatarsCellData {
    bool IsDefault = false;
    // The avatar the basic progress counts for now.
    bool InProgress = false;
    std::uint32_t Id = 0;
    AvatarType Type = AvatarType::Basic;
    bool operator==(const AvatarsCellData&) const = default;
};

// What a cell shows and what its tap does. The avatar being filled is in
// progress from its first point on: at 0 points it is not locked.
enum class AvatarsCellState : std::int32_t { Default = 0, Unlocked = 1, InProgress = 2, Locked = 3 };

struct AvatarsRowData {
    AvatarsRowKind Kind = AvatarsRowKind::Space;
    // Space rows only.
    float Height = 0;
    std::vector<AvatarsCellData> Cells;
    int CountInRow = 4;
    bool NeedSmallAvatars = false;
    bool operator==(const AvatarsRowData&) const = default;
};

// The rows of a list: its top space, rows of `countInRow` cells 24 apart
// (the last one may be shorter), its bottom space.
namespace AvatarsTabRows {

inline constexpr float RowSeparator = 24;
// Reference widths below this take the small cells.
inline constexpr float SmallCellsBelowWidth = 360;

// The basic tab: the default cell first, then the models in catalog order.
std::vector<AvatarsRowData> BuildBasic(std::span<const AvatarBasicModel> models,
                                       std::optional<std::uint32_t> currentId, int countInRow,
                                       float topOffset, float bottomOffset, float referenceWidth);
// The special tab: the held models newest first, equal times in stored
// order. `models` holds only those with a catalog entry.
std::vector<AvatarsRowData> BuildSpecial(std::vector<const AvatarSpecialModel*> models, int countInRow,
                                         float topOffset, float bottomOffset, float referenceWidth);
// A cell's state; `model` is the cell's basic model, null when the data has
// none. Held special avatars are always unlocked.
AvatarsCellState CellState(const AvatarsCellData& cell, const AvatarBasicModel* model);
// The cells per row: 4 on phones, 5 on tablets in portrait, 6 in landscape.
int CountInRow(bool tablet, bool landscape);

} // namespace AvatarsTabRows

} // namespace Corvane::Avatars
