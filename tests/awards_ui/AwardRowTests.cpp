// An award row filled, refilled and released through its pool.
#include "awards/records/AwardEventModel.h"
#include "awards/ui/rows/AwardsRowAbstract.h"
#include "awards/ui/scroller/AwardsRowsPoolFactory.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/scroller/Pooling.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "awards/ui/tabs/AwardsTabList.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"

#include <gtest/gtest.h>

namespace Corvane::Awards::UI::Testing {
namespace {

// Never answers: the rows only need their cells' loans counted.
class SilentPictures final : public IAwardPictures {
public:
    // Counts the calls to GetThumbnail. The callbacks are dropped, so no picture is ever lent and
    // ReleaseSprite has nothing to take back.
    int Requests = 0;
    void GetThumbnail(const Award&, std::function<void(const Award&, const Picture&)>) override {
        ++Requests;
    }
    void ReleaseSprite(const Picture&) override {}
};

class TestCell : public AwardsCellAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<TestCell>& d) { d.Base<AwardsCellAbstract>(); }
};

class TestRow : public AwardsRowAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<TestRow>& d) { d.Base<AwardsRowAbstract>(); }
};

// Builds a row template with one cell template under an inactive object, so neither shows, and an
// active Content object as parent for the rows taken from the pool. Harness is declared first
// because members are made in that order and the constructor body already creates engine objects.
struct AwardRow : ::testing::Test {
    AwardRow() : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* templates = Engine::GameObject::Create("Templates", canvas->transform());
        templates->SetActive(false);
        Engine::GameObject* rowObject = Engine::GameObject::Create("CupRow", templates->transform());
        Engine::GameObject* cellObject = Engine::GameObject::Create("Cell", rowObject->transform());
        auto* cell = cellObject->AddComponent<TestCell>();
        // The two null arguments leave the cell without placeholders and without an icon image, so
        // it has to work with the picture source alone.
        cell->Setup(Pictures, nullptr, nullptr);
        Template = rowObject->AddComponent<TestRow>();
        Template->ObjectType = "CupRow";
        Template->Setup(cell, rowObject->rectTransform(), 148);
        cellObject->SetActive(false);
        Parent = Engine::GameObject::Create("Content", canvas->transform())->rectTransform();
    }
    static std::vector<AwardPtr> Trophies(int count) {
        std::vector<AwardPtr> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(std::make_shared<DataModels::AwardEventModel>());
        }
        return out;
    }
    // Reads each cell's own active flag and not its state in the hierarchy, so a cell drops out
    // only when it was itself switched off, not because its row was. The 104 checked on the way is
    // the width for three columns in 360 units, so the helper fits only rows filled with those
    // numbers.
    static std::vector<int> ActiveXs(const TestRow& row) {
        std::vector<int> xs;
        for (AwardsCellAbstract* cell : row.Cells()) {
            if (cell->gameObject()->activeSelf()) {
                xs.push_back(static_cast<int>(cell->rectTransform()->anchoredPosition().x));
                EXPECT_FLOAT_EQ(cell->rectTransform()->sizeDelta().x, 104);
            }
        }
        return xs;
    }

    Engine::HeadlessHarness Harness;
    SilentPictures Pictures;
    TestRow* Template = nullptr;
    Engine::RectTransform* Parent = nullptr;
};

TEST_F(AwardRow, CellsAreMadeOnDemandPlacedSideBySideAndDeactivatedWhenNotNeeded) {
    Pooling<AScrollerRowItem> pool;
    pool.Initialize(Template, Parent->transform());
    auto* row = static_cast<TestRow*>(pool.Collect(nullptr, std::nullopt, true));
    // Three columns in 360 units, with 16 at either edge and 8 between cells: (360 - 16 - 16 - 2 *
    // 8) / 3 = 104 for a cell. A step of 104 + 8 = 112 then puts them at 16, 128 and 240.
    row->SetData({Trophies(3), 3}, 360, 16, 16, 8);
    EXPECT_FLOAT_EQ(row->Height, 148);
    EXPECT_EQ(ActiveXs(*row), (std::vector<int>{16, 128, 240}));
    EXPECT_EQ(Pictures.Requests, 3);
    // One award in a row still laid out for three: its cell stays 104 wide instead of growing into
    // the free space. Only that cell asks for a picture, which takes the count from 3 to 4.
    row->SetData({Trophies(1), 3}, 360, 16, 16, 8);
    EXPECT_EQ(ActiveXs(*row), (std::vector<int>{16})) << "a last, shorter row";
    EXPECT_EQ(row->Cells().size(), 3u) << "the cells are kept for reuse";
    EXPECT_EQ(Pictures.Requests, 4);
    pool.Release(row);
    EXPECT_TRUE(ActiveXs(*row).empty());
    for (AwardsCellAbstract* cell : row->Cells()) {
        EXPECT_EQ(cell->Award(), nullptr);
    }
}

class PlainRow : public AScrollerRowItem {
public:
    static void DescribeCopy(Engine::CopyDescription<PlainRow>& d) { d.Base<AScrollerRowItem>(); }
};

TEST_F(AwardRow, ATabsItemsScrollAsRowsOfCellsInThePooledList) {
    Engine::GameObject* space = Engine::GameObject::Create("Space", Template->transform()->parent());
    auto* spaceRow = space->AddComponent<PlainRow>();
    spaceRow->ObjectType = "Space";
    Engine::GameObject* header = Engine::GameObject::Create("Header", Template->transform()->parent());
    auto* headerRow = header->AddComponent<PlainRow>();
    headerRow->ObjectType = "Header";
    AwardsTabList tab({spaceRow, headerRow, Template});
    // Seven awards at three to a row fill rows of 3, 3 and 1, so ten years give 30 cup rows, well
    // above the 8 the pool may hold at the end.
    for (int year = 0; year < 10; ++year) {
        AddSection(tab.Items, std::to_string(2026 - year), Trophies(7), 3, EventsSpacing);
    }
    tab.Items.emplace_back(EndSpace);
    tab.Width = 375;

    Parent->SetAnchorMin({0, 0});
    Parent->SetAnchorMax({1, 1});
    Parent->SetSizeDelta({0, 0});
    const PooledListParts parts = MakePooledList(Parent->transform());
    AwardsRowsPoolFactory factory;
    factory.InitializeFactory(tab);
    Harness.Step();
    parts.List->UpdateScroll(tab, factory);
    const int firstRequests = Pictures.Requests;
    EXPECT_GT(firstRequests, 0);
    // Each pass adds 100 units to the offset the list reports, with no engine step between, so the
    // list has to change its rows within the call itself.
    for (int i = 0; i < 40; ++i) {
        parts.List->SetContentAnchoredPosition({0, parts.List->ScrollOffset() + 100});
    }
    EXPECT_GT(parts.List->CurrentTopIndex(), 10);
    const auto* pool = factory.Pool("CupRow");
    ASSERT_NE(pool, nullptr);
    EXPECT_LE(pool->size(), 8u) << "rows are reused as the list moves";
    EXPECT_GT(Pictures.Requests, firstRequests) << "reused cells ask for their new awards' pictures";
    parts.List->Release();
    // False picks the rows not in use; after the release that must be all of them. The cast holds
    // because this pool was filled from a TestRow template.
    for (AScrollerRowItem* row : pool->GetAllWithState(false)) {
        for (AwardsCellAbstract* cell : static_cast<TestRow*>(row)->Cells()) {
            EXPECT_EQ(cell->Award(), nullptr);
        }
    }
    EXPECT_TRUE(pool->GetAllWithState(true).empty());
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
