// The avatar tabs' rows: chunking into rows with the default cell first,
// the separators between rows only, the special tab's order and the small
// cells' width rule.
#include "avatars/ui/AvatarsTabRows.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Avatars {
namespace {

using Kind = AvatarsRowKind;

// Ids run from 1 to count in stored order, so a list of ids read back from the rows shows directly
// whether that order was kept.
std::vector<AvatarBasicModel> Basic(int count) {
    std::vector<AvatarBasicModel> models(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        models[static_cast<std::size_t>(i)].Id = static_cast<std::uint32_t>(i + 1);
    return models;
}

// The rows' shapes: S<height> for a space, the cell count for a row.
std::vector<std::string> Shape(const std::vector<AvatarsRowData>& rows) {
    // Each row becomes one short text, so a failed comparison prints the whole layout. The height
    // is cut to a whole number, which loses nothing for the heights of 12 and 24 used here.
    std::vector<std::string> out;
    for (const AvatarsRowData& row : rows) {
        out.push_back(row.Kind == Kind::Space ? "S" + std::to_string(static_cast<int>(row.Height))
                                              : std::to_string(row.Cells.size()));
    }
    return out;
}

TEST(AvatarsTabRowsTest, BasicRowsStartWithTheDefaultCellAndSeparateRowsOnly) {
    struct Case {
        int Models;
        std::vector<std::string> Expected;
    };
    // The default cell takes a place of its own. With 7 models there are 8 cells, two full rows of
    // 4; with 8 models there are 9 cells, so a third row holds one. With no models the default
    // cell still gets a row. The space of 12 stands before the first row and one of 24 follows
    // each row, the last included.
    for (const Case& c : std::vector<Case>{{7, {"S12", "4", "S24", "4", "S24"}},
                                           {8, {"S12", "4", "S24", "4", "S24", "1", "S24"}},
                                           {0, {"S12", "1", "S24"}},
                                           {3, {"S12", "4", "S24"}}}) {
        const auto models = Basic(c.Models);
        const auto rows = AvatarsTabRows::BuildBasic(models, std::nullopt, 4, 12, 24, 375);
        EXPECT_EQ(Shape(rows), c.Expected) << c.Models << " models";
        // Row 0 is the top space, so row 1 is the first with cells. It exists even for 0 models,
        // because of the default cell.
        EXPECT_TRUE(rows[1].Cells[0].IsDefault);
        for (std::size_t i = 1; i < rows[1].Cells.size(); ++i)
            EXPECT_FALSE(rows[1].Cells[i].IsDefault);
    }
}

TEST(AvatarsTabRowsTest, BasicCellsKeepCatalogOrderAndMarkTheAvatarInProgress) {
    const auto models = Basic(7);
    const auto rows = AvatarsTabRows::BuildBasic(models, 5u, 4, 12, 24, 375);
    std::vector<std::uint32_t> ids;
    for (const auto& row : rows) {
        for (const auto& cell : row.Cells) {
            if (!cell.IsDefault)
                ids.push_back(cell.Id);
            // The default cell must not be marked, whatever its id holds; among the others just
            // avatar 5 may be.
            EXPECT_EQ(cell.InProgress, cell.Id == 5 && !cell.IsDefault);
        }
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7}));
}

// The times 300, 300, 200, 100, 100 belong to ids 2, 4, 3, 1, 5. Ids 2 and 4 share a time and keep
// their stored order, as do 1 and 5, so the sort has to be stable.
TEST(AvatarsTabRowsTest, SpecialRowsAreNewestFirstWithEqualTimesInStoredOrder) {
    std::vector<AvatarSpecialModel> held(5);
    const std::uint32_t times[] = {100, 300, 200, 300, 100};
    for (std::size_t i = 0; i < held.size(); ++i) {
        held[i].Id = static_cast<std::uint32_t>(i + 1);
        held[i].ReceivedTimestamp = times[i];
    }
    // The pointers lead into held, which must not grow or be reordered while they are in use.
    std::vector<const AvatarSpecialModel*> pointers;
    for (const auto& model : held)
        pointers.push_back(&model);
    const auto rows = AvatarsTabRows::BuildSpecial(pointers, 4, 12, 24, 375);
    // Five models give a row of 4 and a row of 1: the special tab has no default cell to take a
    // place.
    EXPECT_EQ(Shape(rows), (std::vector<std::string>{"S12", "4", "S24", "1", "S24"}));
    std::vector<std::uint32_t> ids;
    for (const auto& row : rows) {
        for (const auto& cell : row.Cells)
            ids.push_back(cell.Id);
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 4, 3, 1, 5}));
}

TEST(AvatarsTabRowsTest, SmallCellsBelowAReferenceWidthOf360AndColumnsByDevice) {
    const auto models = Basic(2);
    // Width 359 is the last that asks for small cells and 360 the first that does not. Index 1
    // also relies on the top space being put in when its height is 0.
    EXPECT_TRUE(AvatarsTabRows::BuildBasic(models, std::nullopt, 4, 0, 0, 359)[1].NeedSmallAvatars);
    EXPECT_FALSE(AvatarsTabRows::BuildBasic(models, std::nullopt, 4, 0, 0, 360)[1].NeedSmallAvatars);
    // The second argument matters just when the first is true: the count stays 4 without it, and
    // goes from 5 to 6 with it.
    EXPECT_EQ(AvatarsTabRows::CountInRow(false, false), 4);
    EXPECT_EQ(AvatarsTabRows::CountInRow(false, true), 4);
    EXPECT_EQ(AvatarsTabRows::CountInRow(true, false), 5);
    EXPECT_EQ(AvatarsTabRows::CountInRow(true, true), 6);
}

} // namespace
} // namespace Corvane::Avatars
