// An award row filled, refilled and released through its pool.
#include "awards/records/AwardEventModel.h"
#include "awards/ui/rows/AwardsRowAbstract.h"
#include "awards/ui/scroller/Pooling.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"

#include <gtest/gtest.h>

namespace Corvane::Awards::UI::Testing {
namespace {

// Never answers: the rows only need their cells' loans counted.
class SilentPictures final : public IAwardPictures {
public:
    int Requests = 0;
    void GetThumbnail(const Award&, std::function<void(const Award&, const Picture&)>) override { ++Requests; }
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

struct AwardRow : ::testing::Test {
    AwardRow() : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* templates = Engine::GameObject::Create("Templates", canvas->transform());
        templates->SetActive(false);
        Engine::GameObject* rowObject = Engine::GameObject::Create("CupRow", templates->transform());
        Engine::GameObject* cellObject = Engine::GameObject::Create("Cell", rowObject->transform());
        auto* cell = cellObject->AddComponent<TestCell>();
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
    row->SetData({Trophies(3), 3}, 360, 16, 16, 8);
    EXPECT_FLOAT_EQ(row->Height, 148);
    EXPECT_EQ(ActiveXs(*row), (std::vector<int>{16, 128, 240}));
    EXPECT_EQ(Pictures.Requests, 3);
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

} // namespace
} // namespace Corvane::Awards::UI::Testing
